// The path profile from the transmitter to the current cell, rebuilt for every cell.
// One per thread: the worker threads of a pass each build the profiles of their own cells; the
// window thread's is the one the pointer values and a pass without workers use. A new thread's
// profile starts empty, with no step: whoever starts one sets Schrittweite first.
#pragma once

#include <cstdint>

inline constexpr int PROFIL_PUNKTE = 25002;  // indices 0..25001

struct TPfadprofil {
    int16_t Profil_Höhen[PROFIL_PUNKTE] = {};   // m; point i at i x Schrittweite km, point Profil_Ende the receiver
    int16_t Profil_Morpho[PROFIL_PUNKTE] = {};  // land-use class (bit 0 sea, 1 inland water, 2 coast, >= 8 urban)
    double Schrittweite = 0;   // km, the pixel size, at least 0.1
    double Entfernung = 0;     // km
    double Azimut = 0;         // degrees 0..360 clockwise from north
    int16_t Profil_Ende = 0;   // index of the receiver point
    double ERP_Richtung = 0;   // dBW radiated towards the receiver
};
inline thread_local TPfadprofil Pfadprofil;
