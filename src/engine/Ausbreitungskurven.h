// Curve tables of the statistical model: field strength for 1 kW ERP over distance and effective height.
#pragma once

#include <cstdint>

inline constexpr int KURVEN_ENTFERNUNGEN = 39;  // distance indexes 0..38
inline constexpr int KURVEN_HÖHEN = 18;         // height indexes 0..17
inline constexpr int KURVEN_EINTRÄGE = KURVEN_ENTFERNUNGEN * KURVEN_HÖHEN;  // 702

// Entry 18 * i + j of a table: distance Kurven_Entfernungen[i] (km), curve height Kurven_Höhen[j] (m),
// in dB(uV/m) for 1 kW ERP. Written once at start-up, read-only afterwards.
struct TAusbreitungskurven {
    float Kurven_Entfernungen[KURVEN_ENTFERNUNGEN] = {};
    float Kurven_Höhen[KURVEN_HÖHEN] = {};
    float Kurve_Land_1[KURVEN_EINTRÄGE] = {};
    float Kurve_Land_10[KURVEN_EINTRÄGE] = {};
    float Kurve_Land_50[KURVEN_EINTRÄGE] = {};
    float Kurve_See_1[KURVEN_EINTRÄGE] = {};
    float Kurve_See_10[KURVEN_EINTRÄGE] = {};
    float Kurve_See_50[KURVEN_EINTRÄGE] = {};
    float Kurve_Stadt[KURVEN_EINTRÄGE] = {};  // urban paths, every time percentage
};
inline TAusbreitungskurven Ausbreitungskurven;

// The three parts that fill the tables; start-up calls them once each, in this order.
// The first writes the two axes, Kurve_Land_1 and Kurve_Land_10, the second Kurve_Land_50 and the three sea
// tables, the third Kurve_Stadt. Together they write every element exactly once.
void Ausbreitungskurven_Laden_1();
void Ausbreitungskurven_Laden_2();
void Ausbreitungskurven_Laden_3();

// Bracket of a path distance d (km) on the distance axis (of `kurven`, or of Ausbreitungskurven): the first axis value above d is iHi and
// the one before it iLo (an exact hit k gives (k, k + 1)); from 2000 km on iLo = iHi = 38.
// Below 0.1 km iLo is -1, which the model treats as an index outside its bounds.
void Entfernungsintervall(float d, int16_t& iLo, int16_t& iHi);
void Entfernungsintervall(const TAusbreitungskurven& kurven, float d, int16_t& iLo, int16_t& iHi);

// Bracket of a curve height hc (m) on the height axis (as above), compared in single precision: an exact hit
// gives one index twice, below 1.5 m (0, 0), above 80000 m (17, 17).
void Höhenintervall(double hc, int16_t& jLo, int16_t& jHi);
void Höhenintervall(const TAusbreitungskurven& kurven, double hc, int16_t& jLo, int16_t& jHi);
