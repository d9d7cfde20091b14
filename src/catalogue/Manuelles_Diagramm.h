// Manual pattern entry: the entry state shared by the entry window, the completion and the name
// window, the rules for the next angle and for changing the step, the completion by linear
// interpolation (with the mirror of a symmetric pattern), and the save as a catalogue file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Index: the angle in tenths of a degree, 0 to 3600; -1 marks an angle not (yet) entered. Index
// 0 (0.0°) and 3600 (360.0°) hold 0 dB and are never asked.
inline std::array<float, 3601> Manuelles_Diagramm{};
inline int32_t Winkelposition = 1;  // the angle asked next, tenths of a degree (1 to 3599)
inline int32_t Winkelschritt = 1;   // 1, 2, 3, 5, 10, 20, 30, 50, 100, 200 or 300
inline int16_t Diagramm_Symmetrisch = 0;  // -1: only 0° to 180° are asked

// The reset at each activation of the entry window: nothing entered, 0.1° next, step 0.1°, not
// symmetric.
void Manuelle_Eingabe_Zurücksetzen();

// Enter on the value box with `wert` (>= 0): stores it at the current angle and moves to the next.
// True when the entry is complete (the pattern has then been completed by Diagramm_Vervollständigen
// and is ready to be named), false when the next angle is asked.
bool Manuellen_Wert_Eingeben(float wert);

// A step option chosen: `schritt` in tenths of a degree. For any step but 0.1° the angle moves up
// to the next multiple of the step (360.0° would become 360.0° less one step); 0.1° moves the
// angle on by 0.1°, not beyond 359.9°.
void Winkelschritt_Wählen(int32_t schritt);

// The angle shown: Winkelposition / 10 as "##0.0", a blank and the unit text (text 27).
std::string Winkelposition_Text();

// Fills every angle not entered by linear interpolation in dB between its entered (or fixed 0 dB)
// neighbours and, for a symmetric pattern, mirrors 0°–180° onto 180°–360°.
void Diagramm_Vervollständigen();

enum class Diagrammsicherung {
    Gespeichert,      // the catalogue file exists; the name went to the catalogue list
    Name_Fehlt,       // text 274; the name window stays, focus to the name
    Name_Ungültig,    // a name that cannot be a file name there (KATALOGNAME_UNZULÄSSIG, text 211); as Name_Fehlt
    Vorhanden,        // texts 209, 210, 211; as Name_Fehlt
    Nicht_Anlegbar,   // text 267, the file name in quotes; the name window closes, nothing saved
    Schreibfehler,    // text 275, the file name in quotes; the name window closes
};
// Saves indexes 0 to 3599 of the completed pattern as Antenna_data/<name>.dat (never over an
// existing file) and hands the name to Antennenliste_Anfügen; shows the message of a failure.
Diagrammsicherung Manuelles_Diagramm_Speichern(const std::string& name);
