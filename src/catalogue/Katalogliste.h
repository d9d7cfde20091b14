// The station catalogue as the catalogue window shows it: one line per record (the name padded to
// 52 characters, then both coordinates in the record's own order and minute format), the lines
// sorted, a clicked line mapped back to its record by the name, and the take-over of the chosen
// record into the input form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/Eingabeformular.h"

struct TFunkstellensatz;

// The line of one record. Numbers are written with a point, as everywhere in the program.
std::string Katalogzeile(const TFunkstellensatz& satz);

struct Listenzeile {
    std::string Text;
    int32_t Satz = 0;  // the record the line was built from
};
// The lines of records 1 to Katalog_Anzahl in ascending character order of the whole line (lines
// that are equal keep the file order).
std::vector<Listenzeile> Katalogliste();

// The record a clicked line stands for: the first record whose name, padded with blanks to 50
// characters, equals the line's first 50 characters; 0 when none does.
int32_t Katalogsatz_Zur_Zeile(const std::string& zeile);

// Fills the input form with record Katalog_Auswahl: the coordinates in the form's current order
// and minute format, both planes by their kind (a "CAT" plane opens no antenna catalogue), the run
// values only for the first station (an unknown model as the fixed-link model), then
// Koordinatenformat_Gespeichert := Minuten_Dezimal and the focus to the name. Does nothing when
// Katalog_Auswahl names no record.
void Katalogsatz_Übernehmen(Eingabeformular& form);
