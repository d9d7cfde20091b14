// Attenuation of the current station's transmitting antenna towards the receiver of the current
// path profile, from its horizontal and vertical patterns ("ND", "HCM" or "CAT").
#pragma once

#include "startup/Records.h"

// dB, 0 or more. Needs the profile of the cell (Pfadprofil) and, for "CAT" planes, the station's
// tables in Antennendiagramme.
void Antennendämpfung_Punkt(double& dämpfung);

// Linear interpolation in a catalogue table (0.1 degree steps) across 359.9 to 0.0 degrees.
// Any angle is brought into 0..360 first.
double Katalogwert(const Diagrammtabelle& tabelle, double winkel);
