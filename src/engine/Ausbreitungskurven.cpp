/*
 * Copies the constant curves into the shared tables and finds the two axis entries around a
 * distance or height. Both searches walk upwards and rely on ascending axes. The forms without a
 * table argument read the shared axes, so Ausbreitungskurven_Laden_1 must have run before.
 */
#include "engine/Ausbreitungskurven.h"

#include "engine/Ausbreitungskurven_Werte.h"

namespace {

// Writes every element of one member once from its constant table; the extents must agree.
template <int N>
void Füllen(float (&ziel)[N], const float (&werte)[N]) {
    // N is deduced from both arrays, so tables of different length do not compile.
    for (int k = 0; k < N; ++k) ziel[k] = werte[k];
}

}  // namespace

void Ausbreitungskurven_Laden_1() {
    auto& a = Ausbreitungskurven;
    Füllen(a.Kurven_Entfernungen, Kurven_Entfernungen_Werte);
    Füllen(a.Kurven_Höhen, Kurven_Höhen_Werte);
    Füllen(a.Kurve_Land_1, Kurve_Land_1_Werte);
    Füllen(a.Kurve_Land_10, Kurve_Land_10_Werte);
}

void Ausbreitungskurven_Laden_2() {
    auto& a = Ausbreitungskurven;
    Füllen(a.Kurve_Land_50, Kurve_Land_50_Werte);
    Füllen(a.Kurve_See_1, Kurve_See_1_Werte);
    Füllen(a.Kurve_See_10, Kurve_See_10_Werte);
    Füllen(a.Kurve_See_50, Kurve_See_50_Werte);
}

void Ausbreitungskurven_Laden_3() {
    Füllen(Ausbreitungskurven.Kurve_Stadt, Kurve_Stadt_Werte);
}

void Entfernungsintervall(float d, int16_t& iLo, int16_t& iHi) { Entfernungsintervall(Ausbreitungskurven, d, iLo, iHi); }

void Entfernungsintervall(const TAusbreitungskurven& kurven, float d, int16_t& iLo, int16_t& iHi) {
    const float* D = kurven.Kurven_Entfernungen;
    for (int16_t i = 0; i < KURVEN_ENTFERNUNGEN; ++i) {
        // Strictly less: a distance equal to an axis value belongs to the interval that starts
        // there.
        if (d < D[i]) {
            iLo = static_cast<int16_t>(i - 1);
            iHi = i;
            return;
        }
    }
    iLo = iHi = KURVEN_ENTFERNUNGEN - 1;
}

void Höhenintervall(double hc, int16_t& jLo, int16_t& jHi) { Höhenintervall(Ausbreitungskurven, hc, jLo, jHi); }

void Höhenintervall(const TAusbreitungskurven& kurven, double hc, int16_t& jLo, int16_t& jHi) {
    // Narrowed to the type of the axis, so that an exact hit can be found with ==.
    const float h = static_cast<float>(hc);
    const float* H = kurven.Kurven_Höhen;
    // Stays in force when the loop runs out, for heights above the last entry.
    jLo = jHi = KURVEN_HÖHEN - 1;
    for (int16_t j = 0; j < KURVEN_HÖHEN; ++j) {
        if (h > H[j]) continue;
        // j == 0 keeps jLo from becoming -1 below the first height, unlike in the distance search.
        if (h == H[j] || j == 0) {
            jLo = jHi = j;
        } else {
            jLo = static_cast<int16_t>(j - 1);
            jHi = j;
        }
        return;
    }
}
