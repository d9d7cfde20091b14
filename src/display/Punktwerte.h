// What the point-value window shows for the pointer at a pixel of the finished map, and the limit
// of the user markers, computed from the shared records without any window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TPunktwerte {
    std::string Koordinaten;         // LabKoo: the display form of the position
    std::string Höhe;                // LabHö: terrain height "###0" and " m"
    std::array<std::string, 6> Werte; // LabWert(0..5); every line a run does not fill is empty
};

// The position under map pixel (x, y) (along the great circle from the centre meridian at the
// pointer row), its terrain height from the loaded area grids, and the value of the cell whose
// block holds the pixel: with one station the value of the current view, with several the names
// and values of the three strongest stations (of equal values the lower index first).
TPunktwerte Punktwerte_Berechnen(int16_t x, int16_t y);

// Markers that may be set at most.
inline constexpr int16_t MARKEN_HÖCHSTZAHL = 100;
// True while another marker may be set (Marken_Index below 99).
bool Marke_Möglich();
