// The graticule of the map window: ticks outside the left, bottom and top edge of the map
// rectangle and their degree and minute labels, for the corners of the current area.
#pragma once

// Requires the map window loaded (it hides the 48 labels when it loads) and Kartengebiet set.
void Gitternetz_Beschriften();
