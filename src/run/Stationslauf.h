// The computing side of a station pass, without any window: the area frame of a one-station run,
// the result grids, the walk over the cells, one cell's value and its files, and the colour class.
// The map window's timer drives these and paints the classes (run/ui/Einzellauf.h).
#pragma once

#include <cstdint>
#include <string>

#include "engine/RiFu.h"
#include "run/Durchgangskontext.h"

// Largest extent of an area in either direction, km.
inline constexpr double GRÖSSTE_GEBIETSSEITE = 2000;

// Whether the model name is one the pass can compute ("Tervold Modell" or "RiFu Modell").
bool Modell_Bekannt(const std::string& modellname);

// Re-dimensions the result grids for `stationen` stations over the cells 0..Bildbreite x
// 0..Bildhöhe, all zero. False when the memory cannot be had; the grids are then empty.
bool Ergebnisraster_Anlegen(int32_t stationen);

// Frame of a one-station run from station p's pixel (Sender_X, Sender_Y) and position and the
// side length S in km: km_pro_Pixel, Randabstand, the four edges, Mitte_Länge and the four
// corners of Kartengebiet. The map is S wide and Bildhöhe x S / Bildbreite high.
void Einzelgebiet_Berechnen(int16_t p, double seitenlänge);
// True when the area of side length S on the current map would be wider or higher than 2000 km.
bool Einzelgebiet_Zu_Groß(double seitenlänge);

// After the terrain is loaded: the profile step (S / W, at least 0.1 km), Grad_pro_Pixel and the
// half side of the shapefile squares.
void Rasterschritte_Setzen(double seitenlänge);

// The run cursor before the first cell: with step 1 column -1 of row 0, with step 3 column -2 of
// row 1, so that the first advance lands on the first cell.
void Laufzeiger_Setzen();

// Cells computed per timer tick: the map width over the step, halves to even.
int32_t Stapelgröße();

// Moves the cursor to the next cell of the walk (row by row from the north edge, west to east).
// False when the walk has passed the last row.
bool Lauf_Weiter();

// Latitude and longitude of the cursor's cell: computed (and stored in Pixelkoordinaten) in the
// pass of station 0, read back from Pixelkoordinaten in the later passes of the run.
void Zellenposition(double& breite, double& länge);
// The same for cell `ort` of the pass of context k (k.Funkstelle 0 computes and stores).
void Zellenposition_Von(const TDurchgangskontext& k, const TZellort& ort, double& breite, double& länge);

// Prepares the pass of station Laufparameter.Aktuelle_Funkstelle: its catalogue patterns become
// the current ones, the pass's context (Durchgangskontext) is taken, and the model error counts
// start from 0.
void Stationslauf_Beginnen();

// One cell of a station pass of context k: position, profile, site height, antenna, the model
// value into Feldstärkewerte(k.Funkstelle, cell), its class. Reads only k, the records that do not
// change during a pass and the calling thread's Pfadprofil, and writes only that profile, the
// calling thread's error counts and the cell's own places in the result grids, so the cells of
// one pass may be computed on several threads at once.
void Stationszelle(const TDurchgangskontext& k, const TZellort& ort, TZellergebnis& z);

// One cell step of a station pass without workers (Durchgangsschritt, run/Zeilenrechner.h):
// advance, the cell built (position, profile, antenna, model value into the result grid) and
// committed (values-file line, shapefile square). Returns the cell's colour class 1..4, or 0 when
// the walk is finished (nothing is computed then). The cursor's Lauf_X, Lauf_Y name the cell's
// pixel afterwards (Lauf_Spalte has moved on to the next column).
int16_t Zellschritt();

// The model value of the current cell at (breite, länge) into Feldstärkewerte(p, Lauf_Spalte,
// Lauf_Zeile): profile, site height, antenna attenuation, then the model. A cell whose model
// computation fails keeps the value it had, and is counted.
void Zellwert_Rechnen(double breite, double länge);

// At the end of a pass: one message per model that failed at some cells, with the count (text
// 457, a blank, the model's name and the count in parentheses); then both counts are 0.
void Modellfehler_Melden();

// Overlay switches after a finished run, by the side length S in km, as the overlay group table
// gives them (Overlaygruppen in common/Records.h).
void Anzeigeoptionen_Vorgeben(double seitenlänge);

// Picture path of the pass of station p in the results folder with the given extension
// ("BMP" or "JPG"): Quor_NN_values.<ext>, and the one of the last pass, Quor_only_values.<ext>.
std::string Wertebild_Datei(int16_t p, const char* endung);
std::string Letztes_Wertebild_Datei(const char* endung);
