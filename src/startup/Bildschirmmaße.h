// Screen measures, font sizes and the map rectangle, from the screen size in pixels.
#pragma once

#include <cstdint>

// Font sizes from the smaller screen dimension m (general size, larger size).
void Schriftgrößen_Wählen(int m, int16_t& schrift, int16_t& schrift_groß);

// Bildschirmbreite, Bildschirmhöhe (96 % of the screen height) and the two font sizes.
void Bildschirm_Messen(int breite_px, int höhe_px);

// Map rectangle on the map window: edges at 6 % and 70 % of the width, 10 % and 90 % of the usable
// height, and its width and height.
void Kartenrechteck_Berechnen();
