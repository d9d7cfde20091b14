// The computing side of a several-station run, without any window: the common area around all
// stations, each station's pixel on it, and the cells of the strongest-value and interference
// passes, which combine the station grids that the station passes filled.
// The map window's timers drive the passes and paint the classes (run/ui/Durchgangskette.h).
#pragma once

#include <cstdint>
#include <string>

#include "run/Durchgangskontext.h"

// Frame of a several-station run: the smallest box around stations 0 .. Anzahl_Funkstellen - 1,
// widened on every side by the margin M (km), on one pixel size for both directions.
// Sets km_pro_Pixel first; when the map would then be wider or higher than 2000 km it returns
// false and changes nothing else. Otherwise it writes Seitenlänge_Text (the map width in whole km,
// at least two digits), Mitte_Länge, Süd_Breite, Nord_Breite and the four corners, and returns true.
bool Mehrfachgebiet_Berechnen(double rand);

// Pixel of station i on the map of the run (needs Grad_pro_Pixel): the pixel whose position is
// nearest the station, searched over the half of the map on the station's side of the central
// meridian; a station on the central meridian gets the middle column and the nearest row. On equal
// distances the first pixel (x rising, then y rising) is kept. Writes Sender_X(i), Sender_Y(i).
void Senderpixel_Suchen(int16_t i);

// Largest value of all stations at cell (spalte, zeile), starting from -9999.9.
float Stärkster_Wert(int16_t spalte, int16_t zeile);

// The interference situation of one cell. The best server is found anew for every cell; a cell
// where no station exceeds -999.9 has none and is not served.
struct TStörungszelle {
    int16_t Klasse = 1;     // 1 not served, 11 served without interference, 12 served and interfered
    int16_t Bester = -1;    // best server (the first station with the largest value), -1 none
    float Bestwert = -999.9f;
    // Smallest difference in dB between the best server and another station on its whole-MHz
    // frequency, the figure the protection ratio is held against; NaN when there is no such
    // station (or no best server).
    float Abstand = 0;
};
TStörungszelle Störung_Bewerten(int16_t spalte, int16_t zeile);

// One cell step of the strongest-value pass and of the interference pass without workers
// (Durchgangsschritt, run/Zeilenrechner.h): advance, the cell's position from Pixelkoordinaten,
// its value and class, the shapefile square. Return the class
// (1..4, resp. 1, 11, 12), or 0 when the walk is finished. As in the station pass, Lauf_X and
// Lauf_Y name the cell's pixel afterwards.
int16_t Maximumschritt();
int16_t Störungsschritt();
// The cell `ort` of these passes without the files: position, value for the third field, class.
// They only read the result grids, so the cells may be computed on several threads at once.
void Maximumzelle(const TZellort& ort, TZellergebnis& z);
void Störungszelle(const TZellort& ort, TZellergebnis& z);

// Picture paths of the strongest-value and the interference pass in the results folder, with the
// given extension ("BMP" or "JPG").
std::string Maximumbild_Datei(const char* endung);
std::string Störungsbild_Datei(const char* endung);
