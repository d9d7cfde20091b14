// The coordinates of an HCM Annex record, 15 characters by position in both annexes: longitude
// degrees (3), "E"/"W", minutes (2), seconds (2), latitude degrees (2), "N"/"S", minutes (2),
// seconds (2).
#pragma once

#include <string>

#include "input/Eingabeformular.h"

// Writes both coordinates into the form's two groups of boxes in its coordinate order and minute
// format (decimal minutes "00.00" from minutes and seconds); Koordinatenformat_Gespeichert then
// states that format. Blank degrees: text 465 (latitude) or 466 (longitude) and false; the boxes
// set before stay set. `text` is UTF-8, its positions are characters, and a character outside ASCII
// is written as '?'; a shorter text counts as blank where it ends.
bool Anlagekoordinaten_Füllen(Eingabeformular& form, const std::string& text);
