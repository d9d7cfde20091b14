// The entry points of the runs: starting one, its timer ticks, and the painting and picture saving
// of its passes.
// Each is implemented by the window's own file; the windows of the subsystems above the runs
// include this header, never the window's own.
#pragma once

#include <string>

class Bildfeld;
class QColor;

// One-station run from station 0 at its pixel Sender_X(0), Sender_Y(0). Begins with
// Kartenmenüs_Lauf_Beginnt(); returning without a run (model unknown, area too large, result grids
// not to be had, terrain not loaded) it calls Kartenmenüs_Lauf_Beendet(), so the display can be
// left again.
void Berechnung_Starten();
// Several-station run from stations 0 .. Anzahl_Funkstellen - 1 with Aktuelle_Funkstelle 0, on one
// area around them all widened by the margin in Seitenlänge_Text; the same rule for the menus. An
// unknown model or an area over 2000 km ends the program after its message.
void Mehrfachberechnung_Starten();
// Stops the pass timers and closes the values file and the shapefile of a pass that is under way,
// so neither is left with an unfinished header when the program ends in the middle of a run.
// Does nothing without a run.
void Laufdateien_Schliessen();
// Tick handlers of the map window's pass timers: a station pass, the strongest-value pass and the
// interference pass.
void Stationslauf_Takt();
void Maximum_Takt();
void Störung_Takt();
// The painting and the picture saving of the passes (run/ui/Einzellauf.cpp), which the
// recolouring of a finished map (display/ui/Wertebild.h) shares.
//
// Paints the cell at pixel (x, y) of the walk: the pixel itself at step 1; at step 3 the 3 x 3
// block around it, cut off at the map's last row H (a centre on row H paints rows H - 1 and H).
void Zelle_Malen(Bildfeld& bild, int x, int y, const QColor& farbe);
// Saves the map picture under the BMP name and, in the JPEG format, converts it. A failed save is
// reported (texts 146, 147 and 148 on three lines) and gives false.
bool Durchgangsbild_Ablegen(const std::string& bmp, const std::string& jpg);
// The JPEG step of a picture just saved as BMP (run/ui/Jpeg.h): converts at quality 100 and
// deletes the BMP once the JPEG is written; otherwise the picture message, and false.
bool Bmp_In_Jpeg_Umwandeln(const std::string& bmp_pfad, const std::string& jpg_pfad);
