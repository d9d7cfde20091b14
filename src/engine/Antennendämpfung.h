// Attenuation of the current station's transmitting antenna towards the receiver of the current
// path profile, from its horizontal and vertical patterns ("ND", "HCM" or "CAT").
#pragma once

#include "common/Records.h"

// The entered texts of station i that the attenuation needs, as numbers. A pass takes them once,
// not at every cell.
struct TAntennenangaben {
    double Azimut = 0;                 // Antennen_Azimut_Text
    double Elevation = 0;              // Antennen_Elevation_Text
    bool Standorthöhe_Eingegeben = false;
    int16_t Standorthöhe = 0;          // Standorthöhe_Text rounded, when entered
};
TAntennenangaben Antennenangaben_Von(int station);

// dB, 0 or more. Needs the profile of the cell (Pfadprofil) and, for "CAT" planes, the station's
// tables in Antennendiagramme. The first form takes the station's texts anew.
void Antennendämpfung_Punkt(double& dämpfung);
void Antennendämpfung_Punkt(double& dämpfung, const TAntennenangaben& angaben);

// Linear interpolation in a catalogue table (0.1 degree steps) across 359.9 to 0.0 degrees.
// Any angle is brought into 0..360 first.
double Katalogwert(const Diagrammtabelle& tabelle, double winkel);
