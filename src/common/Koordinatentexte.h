// Text forms of a geographic position, following the coordinate order and minute format of
// Programmeinstellungen (Länge_Zuerst, Minuten_Dezimal).
#pragma once

#include <string>

// Display form of a computed point (pointer values, corner file), for example
// 52° 30' 00.0" N  013° 15' 00.0" E   or, in decimal minutes,   52° 30.000' N  013° 15.000' E
void Koordinaten_Text(double breite, double länge, std::string& text);
// The shorter form of the shapefile attribute (at most 33 characters), for example
// 52N 30' 00.0''   013E 15' 00.0''    (ending in a blank)
void Koordinaten_Text_Dbf(double breite, double länge, std::string& text);
// The current station's position as the user entered it (Funkstelle texts of
// Laufparameter.Aktuelle_Funkstelle); empty for the strongest-value and interference views.
std::string Funkstelle_Koordinaten_Text();
