// The terrain heights and land-use classes of the current run's area in memory, and their loader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr int RASTER_ZEILEN = 2501;   // rows 0..2500 (latitude)
inline constexpr int RASTER_SPALTEN = 5001;  // columns 0..5000 (longitude)

// Element (row, column) at row + 2501 x column. Both grids are allocated once, here, and
// overwritten by every load; elements beyond the loaded area keep older contents.
struct TGeländeraster {
    std::vector<int16_t> Höhenraster = std::vector<int16_t>(size_t(RASTER_ZEILEN) * RASTER_SPALTEN);
    std::vector<int16_t> Morphoraster = std::vector<int16_t>(size_t(RASTER_ZEILEN) * RASTER_SPALTEN);
    int16_t Rasterschritt_Länge = 0;   // seconds of arc: 3, 6, 12, 30 or 60
    int16_t Rasterschritt_Breite = 0;  // seconds of arc: 3, 6, 12 or 30
    double Rasterursprung_Breite = 0;  // latitude of row 0, degrees
    double Rasterursprung_Länge = 0;   // longitude of column 0, degrees 0..360

    static size_t Stelle(int zeile, int spalte) { return size_t(zeile) + size_t(RASTER_ZEILEN) * size_t(spalte); }
    int16_t& Höhe(int zeile, int spalte) { return Höhenraster[Stelle(zeile, spalte)]; }
    int16_t& Morpho(int zeile, int spalte) { return Morphoraster[Stelle(zeile, spalte)]; }
};
inline TGeländeraster Geländeraster;

// Loads the heights and classes of the area of Kartengebiet (and writes its bounding box).
// fehlgeschlagen: 0 the grids hold the area; 1 a message was shown and the run must not start.
void Geländedaten_Einlesen(int16_t& fehlgeschlagen);
