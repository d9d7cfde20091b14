// Number items of the program's own files (Quor.ini, Stations.dat).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Items.h"

// True when the item as a whole is a number: blanks around it, an optional sign, digits with at
// most one point and an optional exponent, nothing else. An empty item, a letter or "12a" is no
// number, so a file with such an item fails to read instead of giving 0 silently.
bool Ist_Zahlitem(std::string_view item);

// An item's text as a whole number of the given range (halves to even); false when it is no
// number or its value lies outside min..max.
bool Ganzzahltext(std::string_view item, int32_t min, int32_t max, int32_t& wert);

// Next item as a whole number of the given range (halves to even); false when the file ends, the
// item is no number, or its value lies outside min..max.
bool Ganzzahlitem_Lesen(ItemLeser& leser, int32_t min, int32_t max, int32_t& wert);
