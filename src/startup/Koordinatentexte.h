// Text forms of geographic positions.
#pragma once

#include <string>

// The current station's position as it was entered, for the map window's side panel; empty in the
// strongest-value (-1) and interference (-2) views.
std::string Funkstelle_Koordinaten_Text();
