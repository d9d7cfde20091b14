// What the map window's small dialogs decide, as functions of their texts and the shared records,
// without any window: the number boxes, the new thresholds, the service-circle radius, the view
// choice of a several-station run and the lines of the region list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A change of a number box of these dialogs: an empty box is left alone; otherwise the number
// filter decides. A valid text gets its normalised form (comma to point) with the caret at its end;
// an invalid one shows text 276 and empties the box.
struct TZahlenfeldänderung {
    bool Gültig = true;           // false: message 276, the box emptied (and given the focus)
    bool Ändern = false;          // the box gets Neuer_Text
    std::string Neuer_Text;
    bool Caret_Ans_Ende = false;
};
TZahlenfeldänderung Zahlenfeld_Ändern(const std::string& text);

// The three threshold boxes checked together. Empty boxes take the model's defaults ("10", "20",
// "30" for the Tervold model, "-120", "-110", "-100" otherwise), which also go into the boxes. Each
// value must lie from -20 to 100 (Tervold) or -170 to -90 (otherwise), bounds included (text 310 or
// 311, the box emptied and focused); then the second must be above the first (319, focus on the
// first box) and the third above the second (320, focus on the second). Only when every check
// passes are the thresholds to change.
struct TSchwellenprüfung {
    bool Gültig = false;
    int Meldung = 0;                  // language text of the refusal
    int Fokus = -1;                   // box (0..2) that gets the focus after a refusal
    int Leeren = -1;                  // box (0..2) that is emptied after a refusal
    std::array<std::string, 3> Texte; // the boxes' texts with the defaults put in
    std::array<float, 3> Werte{};
};
TSchwellenprüfung Schwellen_Prüfen(const std::array<std::string, 3>& texte, const std::string& modellname);

// The unit of values and thresholds of the model: "dBµV/m" (Tervold) or "dBW/m²".
std::string Schwelleneinheit(const std::string& modellname);

// A service-circle radius text: from 0 to half the side length Seitenlänge_Text, compared in
// single precision, bounds included.
bool Radius_Zulässig(const std::string& text);

// A change of the station-number box of the view choice with `anzahl` stations: at most two
// digits, the number not above the count. Meldung is the text of the box to show (empty: none);
// the box then gets Neuer_Text (which raises the change again).
struct TBildwahländerung {
    std::string Meldung;
    bool Ändern = false;
    std::string Neuer_Text;
    bool Caret_Ans_Ende = false;
};
TBildwahländerung Bildwahl_Text_Ändern(const std::string& text, int16_t anzahl);

// The view of the station number in the box: true and the station index (number - 1) for a number
// from 1 to `anzahl`; false for an empty box, 0 or any other number (the window's text 388).
bool Bildwahl_Station(const std::string& text, int16_t anzahl, int16_t& ansicht);

// The line of region i (1..Regionen_Anzahl) in the region list: the mark ("x" or " "), two blanks,
// the number in at least two digits, two blanks, the name.
std::string Regionszeile(int i);
// A click on row `zeile` (0 the first line) of the list: the region of that row changes its mark.
// Rows outside the list change nothing.
void Region_Umschalten(int zeile);
