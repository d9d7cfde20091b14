// Text forms of a geographic position, following the two coordinate settings
// (Programmeinstellungen.Länge_Zuerst, Programmeinstellungen.Minuten_Dezimal).
#pragma once

#include <string>

// Display form, e.g. 52° 30' 00.0" N  013° 15' 00.0" E (corner file, pointer values).
void Koordinaten_Text(double lat, double lon, std::string& text);
// Attribute form of the result shapefiles, e.g. 52N 30' 00.0''   013E 15' 00.0'' (at most 33 characters).
void Koordinaten_Text_Dbf(double lat, double lon, std::string& text);
