// Path profile from the transmitter to a cell, the lookup in the area grids and the great-circle
// distance (sphere, 111.2 km per degree of arc).
#pragma once

#include <cstdint>

// Rebuilds Entfernung, Azimut, Profil_Ende, Profil_Höhen and Profil_Morpho of Pfadprofil for the
// path from the transmitter to the receiver, sampled every Pfadprofil.Schrittweite km from the
// loaded Geländeraster. The arguments are not changed.
void Profil_Erstellen(const double& sender_breite, const double& sender_länge,
                      const double& empfänger_breite, const double& empfänger_länge);

// True when the profile just built by Profil_Erstellen was too long to be sampled (more than
// 25000 steps): Profil_Ende and the points then still are those of the path built before it.
// A pass with workers does not rely on such paths being absent: it carries the profile of the
// cell before in the walk. A worker gives back a row whose first cell would keep another thread's
// profile (Selbst_Rechnen in run/Zeilenrechner.h), and the window thread computes that row itself
// after rebuilding the profile of the last committed cell that had one of its own.
#include "engine/Pfadprofil.h"
inline bool Profil_Behält_Vorgänger(const TPfadprofil& P) { return P.Entfernung / P.Schrittweite > 25000; }

// Bilinear height (rounded to whole metres) and the class of the nearest grid point, from the
// loaded Geländeraster. Latitudes outside -90..90 give 0 and 0.
void Höhe_Morpho_Punkt(const double& breite, const double& länge, int16_t& höhe, int16_t& klasse);

// Great-circle distance in km.
void Entfernung_Berechnen(const double& breite1, const double& länge1, const double& breite2,
                          const double& länge2, double& km);
