// The unit converter's arithmetic: a level at a 50 ohm receiver input (a voltage in uV or a power
// in dBm) at a frequency becomes the field strength and the power flux density that produce it,
// at an isotropic radiator and at a half-wave dipole (2.1 dB lower).
#pragma once

#include <string>

struct TUmrechnung {
    std::string Feldstärke;           // dBuV/m, isotropic radiator ("#####0.0")
    std::string Leistungsflussdichte; // dBW/m^2, isotropic radiator ("####0.0")
    std::string Feldstärke_Dipol;     // dBuV/m, half-wave dipole
    std::string Leistungsflussdichte_Dipol;
};

// frequenz in MHz; pegel in uV, or in dBm when `leistung` is true. False, with all four texts
// empty, when the inputs have no finite result (a frequency or voltage of 0, a power whose value
// in W overflows).
bool Pegel_Umrechnen(double frequenz, double pegel, bool leistung, TUmrechnung& ergebnis);
