// HCM Annex 2A data files (land mobile service): fixed records of 219 bytes without separators,
// read whole; the valid records are offered for a choice, and one record fills the input form.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "input/Eingabeformular.h"

inline constexpr size_t ANLAGE2A_SATZLÄNGE = 219;
// The choice list holds at most this many lines.
inline constexpr size_t ANLAGE2A_HÖCHSTE_SATZZAHL = 32767;

inline std::string Anlage2A_Pfad;                 // the file chosen in the picker
inline std::vector<std::string> Anlage2A_Sätze;   // every record of the file last read, in file order
inline std::string Anlage2A_Auswahl;              // the record to be taken over

// Positions von..bis (counted from 1) of a record as they stand.
std::string Anlage2A_Feld(const std::string& satz, int von, int bis);
// A field of blanks only.
bool Anlage2A_Leer(const std::string& satz, int von, int bis);

// Whether every number field of the record is blank or a number; a record with letters in one
// of them would otherwise be taken over as zeros.
bool Anlage2A_Zahlfelder_Gültig(const std::string& satz);
// A record of the choice list: frequency and unit given, number fields numbers.
bool Anlage2A_Gültig(const std::string& satz);

// What the reading leads to.
enum class Anlage2A_Ergebnis {
    Nichts,       // a message was shown; nothing offered
    Übernehmen,   // the file's only record is in Anlage2A_Auswahl and goes into the form at once
    Auswahl,      // two or more records, the valid ones in `liste` for the choice window
};

// Reads the file Anlage2A_Pfad into Anlage2A_Sätze. Messages: text 267 and the path when it
// cannot be opened, text 462 when its length is not a positive multiple of 219, text 268 and the
// path when it cannot be read or holds more records than the list can take, text 463 for an only
// record without frequency and unit, text 464 when no record is valid.
Anlage2A_Ergebnis Anlage2A_Datei_Lesen(std::vector<std::string>& liste);

// Fills the form from Anlage2A_Auswahl for station Aktuelle_Funkstelle: name, coordinates in the
// form's order and minute format, heights, frequency in MHz, power in dBW, gain reference, HCM
// codes with azimuth and elevation, and for the first station the model and its run values.
// The form's checks run on every text set. A missing degrees field ends it after its message.
void Anlage2A_Übernehmen(Eingabeformular& form);
