// Terrain height of one point straight from the terrain tiles, before any area grid exists.
#pragma once

#include <cstdint>

// Bilinear height in whole metres at (breite, länge), decimal degrees, south and west negative.
// höhe is written only when fehler is 0. fehler: 600 no data folder, 300 latitude outside
// -90..90, 350 longitude outside -180..180, 36 tile cannot be opened, 700 tile of a wrong length,
// 220 block cannot be read, 400 a no-data sample (-9999) among the four, 500 any other failure.
// The last tile stays open and its last block in memory between calls.
void Geländehöhe_Punkt(double& breite, double& länge, int16_t& höhe, int16_t& fehler);
