// The checks of the station input form's entry boxes as functions of their text: what a change of
// the text, leaving the box and the station-count box do, without any window. The form applies
// the result to its boxes; the station commit checks the boxes again on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Modelle.h"

// The entry boxes of the input form that check themselves.
enum class Feld {
    Fst_Name, Deg1, NSEW1, Min1, Sec1, Deg2, NSEW2, Min2, Sec2,
    TxAh, RxAh, MSL, TxF, TxLstg, TxLD, KaDä, AntGW, BezA,
    TimeI, ErsteE, ZweiteE, DritteE, SetLE,
    HCMH, HCMV, AziE, EleE,
};

// What decides a check besides the text: the settings, the model and the number of stations.
struct Prüfkontext {
    int16_t Länge_Zuerst = 0;     // 0: the first coordinate group holds the latitude
    int16_t Minuten_Dezimal = 0;  // 1: decimal minutes, no seconds
    const TModell* Modell = &MODELL_STATISTISCH;  // Modellname's model; nullptr: a name no model has
    int16_t Anzahl_Funkstellen = 1;
};
// The context as the shared settings and run parameters give it now.
Prüfkontext Aktueller_Prüfkontext();

// One run of a check, up to the first thing it writes into its box. Writing the box runs the change
// check of that box again on the new text, which finishes the work; so a rejected text is
// reported once.
struct Prüfergebnis {
    std::vector<int> Meldung;     // language texts of one message box, joined by CR LF; -1 an empty line
    bool Ändern = false;          // the box gets Neuer_Text
    std::string Neuer_Text;
    bool Caret_Ans_Ende = false;  // the caret goes behind the text (after writing, or a text written back unchanged)
    bool Fokus_Zurück = false;    // the box takes the focus back (when it can)
};

// Change check (text changed by typing, pasting or code).
Prüfergebnis Änderung_Prüfen(Feld feld, const std::string& text, const Prüfkontext& k);
// Default that an empty box gets when the focus leaves it; "" when it stays empty.
std::string Vorgabe_Beim_Verlassen(Feld feld, const Prüfkontext& k);
// Leave check on the text as it stands after the default.
Prüfergebnis Verlassen_Prüfen(Feld feld, const std::string& text, const Prüfkontext& k);

// A change check followed to its end, as the box sees it: every message in order and the text it
// is left with, and whether the focus was asked back.
struct Prüfverlauf {
    std::vector<std::vector<int>> Meldungen;
    std::string Text;
    bool Fokus_Zurück = false;
};
Prüfverlauf Änderung_Durchlaufen(Feld feld, const std::string& text, const Prüfkontext& k);
// Leaving a box: default, its change check, then the leave check with the change checks that its
// writing raises.
Prüfverlauf Verlassen_Durchlaufen(Feld feld, const std::string& text, const Prüfkontext& k);

// Digit check of the station-count box (one or two digits).
Prüfergebnis Anzahl_Prüfen(const std::string& text);
Prüfverlauf Anzahl_Durchlaufen(const std::string& text);

// Case fixing of a typed power unit: "w"→"W", "K"→"k", "D"→"d", "b"→"B", "P"→"p" in this order.
std::string Einheit_Schreibweise(const std::string& text);

// A display threshold after a change to model `nach`: a value written in the other unit (above
// -40 a field strength, below it a power flux density) is moved by the models' offset (145.8 dB
// between dBµV/m and dBW/m²), written "###0.0"; an empty text and a value in the unit of `nach`
// (or exactly -40) stay as they are.
std::string Schwelle_Umrechnen(const std::string& text, const TModell& nach);

// The text of a message box from language texts, lines joined by CR LF (-1 an empty line).
std::string Meldungstext(const std::vector<int>& texte);
