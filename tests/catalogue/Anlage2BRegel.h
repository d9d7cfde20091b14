// The pattern table of HCM Annex 2B points as the rule reads, walked over all points for every
// tenth of a degree: the last point in line order at or below i and the first one above it,
// straight lines between. Shared by the tests and the fuzz driver as their own reading of the rule.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "catalogue/Anlage2B.h"

#ifndef ANLAGE2B_REGEL_ATTRIBUT
#define ANLAGE2B_REGEL_ATTRIBUT
#endif

ANLAGE2B_REGEL_ATTRIBUT inline Diagrammtabelle Anlage2B_Tabelle_Nach_Regel(const std::vector<Diagrammpunkt>& punkte) {
    Diagrammtabelle h{};
    std::vector<int32_t> t;
    for (const Diagrammpunkt& p : punkte) t.push_back(static_cast<int32_t>(std::nearbyint(double(p.Winkel * 10.0f))));
    const bool halb = punkte.empty() || punkte.back().Winkel <= 180.0f;
    const int32_t E = halb ? 1800 : 3600;
    for (int32_t i = 1; i <= (halb ? 1800 : 3599); ++i) {
        int32_t L = 0, U = E;
        float Lv = 0, Uv = 0;
        for (size_t p = 0; p < t.size(); ++p)
            if (t[p] <= i) L = t[p], Lv = punkte[p].Dämpfung;
        for (size_t p = 0; p < t.size(); ++p)
            if (t[p] > i) {
                U = t[p], Uv = punkte[p].Dämpfung;
                break;
            }
        h[size_t(i)] = i == L ? Lv : i == U ? Uv : Lv + (Uv - Lv) * static_cast<float>(i - L) / static_cast<float>(U - L);
    }
    if (halb)
        for (size_t k = 1801; k <= 3599; ++k) h[k] = h[3600 - k];
    return h;
}
