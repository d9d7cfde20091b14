// Antenna patterns given as seven-character HCM antenna type codes.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int16_t HCM_CODE_UNGÜLTIG = 1038;

// Pattern attenuation in dB (0..40) of the code towards an angle in degrees off the main
// direction. fehler is 0 for an accepted code and 1038 for a refused one (attenuation then 0).
// "..ND.." in characters 4-5 is omnidirectional and accepted whatever the other characters are.
void HCM_Dämpfung(const std::string& code, const double& winkel, double& dämpfung, int16_t& fehler);
