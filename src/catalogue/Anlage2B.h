// HCM Annex 2B data files (fixed service): text lines of fields separated by ";"; the transmitter
// lines ("TX" or "Tx" in the first field) are offered for a choice, and one line fills the input
// form and both catalogue pattern tables.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "input/Eingabeformular.h"
#include "common/Records.h"

// A file of more lines is not read.
inline constexpr size_t ANLAGE2B_HÖCHSTE_ZEILENZAHL = 32766;
// Fields of a transmitter line: the point count and the first point's angle.
inline constexpr size_t ANLAGE2B_FELD_PUNKTZAHL = 50;
inline constexpr size_t ANLAGE2B_FELD_ERSTER_PUNKT = 51;
// A pattern's points lie from 0 to 360 degrees; more points than its 3600 tenths of a degree
// cannot all be used.
inline constexpr int32_t ANLAGE2B_HÖCHSTER_WINKEL = 360;
inline constexpr size_t ANLAGE2B_HÖCHSTE_PUNKTZAHL = 3600;

// The fixed message of a file whose header has a line without ";".
inline const std::string ANLAGE2B_UNGÜLTIG = "Keine gültige Anlage 2B Datei!";

struct Diagrammpunkt {
    float Winkel = 0;     // degrees
    float Dämpfung = 0;   // dB
};

inline std::string Anlage2B_Pfad;                        // the file chosen in the picker
inline std::vector<std::string> Anlage2B_Zeilen;         // every line of the file last read
inline std::string Anlage2B_Auswahl;                     // the line to be taken over
inline std::vector<Diagrammpunkt> Anlage2B_Diagrammpunkte;  // the points of the line taken over

// The pieces between the ";" of a line, empty pieces kept; one field for a line without ";".
std::vector<std::string> Anlage2B_Felder(const std::string& zeile);
bool Anlage2B_Senderzeile(const std::string& zeile);

// Reads Anlage2B_Pfad into Anlage2B_Zeilen and gives its transmitter lines in file order.
// Messages: text 267 and the path when it cannot be opened, text 268 and the path for more lines
// than it may hold, the fixed text when a line before the first transmitter line has no ";",
// text 464 when there is no transmitter line. False (nothing to offer) after a message.
bool Anlage2B_Datei_Lesen(std::vector<std::string>& senderzeilen);

// The pattern table of the points: 0 dB at 0°, straight lines between the points in 0.1° steps,
// and back to 0 dB at 180° (mirrored onto 180° to 360°) when the last point lies at most at
// 180°, else at 360°. The angles lie from 0° to 360° (the take-over refuses others).
void Anlage2B_Diagramm_Bilden(const std::vector<Diagrammpunkt>& punkte, Diagrammtabelle& tabelle);

// Fills the form from Anlage2B_Auswahl for station Aktuelle_Funkstelle, and both catalogue
// pattern tables from its points (Diagramme_Geladen then -1). A line that is too short for its
// point count, of more than ANLAGE2B_HÖCHSTE_PUNKTZAHL points, with an angle off 0 to 360 degrees,
// whose antenna name cannot name a catalogue file, or whose pattern Singles cannot hold (a point
// beyond their range, or a table value that leaves it) is refused with text 268 and
// the path before anything but the first station's model values is set.
void Anlage2B_Übernehmen(Eingabeformular& form);
