// The class of a cell in the picture of a view, for repainting a finished run's picture with new
// thresholds or colours. The rules are the passes' own (run/Ergebnisdateien.h, run/Mehrfachlauf.h),
// so a repainted picture is the one the passes would have painted.
#pragma once

#include <cstdint>
#include <string>

// Colour row of cell (spalte, zeile) in view p: a station view (p >= 0) and the strongest-value
// view (-1) by the thresholds (1..4), the interference view (-2) by the interference rule with the
// best station found afresh for the cell (1, 11, 12). 0 for any other view, which paints nothing.
int16_t Ansichtsklasse(int16_t p, int16_t spalte, int16_t zeile);

// The picture of view p in the results folder with the extension ("BMP" or "JPG"), under which
// the pass saved it and from which the display reloads it; empty for any other view.
std::string Ansichtsbild_Datei(int16_t p, const char* endung);
