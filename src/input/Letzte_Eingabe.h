// The last-input file Station_data/Last_Input.dat: the station committed last with the run
// values and its catalogue patterns, written at every commit and read back into the form.
//
// One item a line: the 32 texts of the station and the run (quoted), the coordinate order and the
// minute format they were written in (whole numbers), then 3600 values of the horizontal catalogue
// pattern when its kind is "CAT" and 3600 of the vertical one when its kind is "CAT".
#pragma once

#include <array>
#include <string>

#include "input/Eingabeformular.h"

// The 32 text items of station i in the file's order; items 11 and 27 to 32 are run values.
// The run file on the command line holds the same items.
std::array<std::string*, 32> Eingabesatz_Felder(int i);

// Station_data/Last_Input.dat in the current folder.
std::string Letzte_Eingabe_Pfad();

// A pattern value as the file holds it: a plain decimal number (no exponent form) with the fewest
// digits that read back to the same Single.
std::string Musterwert_Text(float wert);

// Writes entry Aktuelle_Funkstelle, the run values, the two settings and the catalogue patterns
// of its "CAT" planes. The old file stays whole until the new one is complete. A double quote in
// a text is left out (the item reader could not read it back). A folder that is missing shows
// text 162, a file that cannot be written text 322; either way nothing else changes.
void Letzte_Eingabe_Schreiben();

// LetzteB: reads the file into entry Aktuelle_Funkstelle, the run values and the pattern tables
// and fills the form with it in the current coordinate order and minute format (the run boxes
// only for the first station). A missing file shows texts 162 and 163, a short or damaged one
// text 164; the form is then not filled.
void Letzte_Eingabe_Lesen(Eingabeformular& form);
