#include "catalogue/Antennenbild.h"

#include <algorithm>
#include <cmath>

#include "platform/Zahlen.h"
#include "startup/Helfer.h"

namespace {

int32_t Gerundet(double x) { return static_cast<int32_t>(std::nearbyint(x)); }  // halves to even
int32_t Abgerundet(double x) { return static_cast<int32_t>(std::floor(x)); }

}  // namespace

Diagrammmaße Diagramm_Maße(double W, double H) {
    Diagrammmaße m;
    m.Mx = Gerundet(W / 2);
    m.My = Gerundet(0.45 * H);
    m.R = Gerundet(0.3 * W);
    if (0.37 * H < m.R) m.R = Gerundet(0.37 * H);
    return m;
}

float Diagramm_Maximum(const std::array<float, 3600>& A) {
    float amax = 0;
    for (float a : A)
        if (a > amax) amax = a;
    return amax;
}

int16_t Skalenende(float Amax) {
    if (Amax < 44) return 43;
    if (Amax < 54) return 53;
    if (Amax < 64) return 63;
    if (Amax < 74) return 73;
    return 83;
}

double Ringradius(const Diagrammmaße& m, int16_t S, double a) { return m.R * (S - a) / S; }

double Gezeichnete_Dämpfung(float wert, int16_t S) {
    const double a = std::isnan(wert) ? 0.0 : static_cast<double>(wert);
    return std::clamp(a, -19.0 * S, S - 1.0);
}

void Diagrammpunkte(const std::array<float, 3600>& A, const Diagrammmaße& m, int16_t S,
                    std::array<Diagrammpunkt, 3600>& P) {
    const double R = m.R;
    P[0] = {m.Mx, Gerundet(m.My - (S - Gezeichnete_Dämpfung(A[0], S)) * (R / S))};
    for (int i = 1; i < 3600; ++i) {
        const double theta = i / 10.0;
        const double a = Gezeichnete_Dämpfung(A[i], S);
        P[i] = {m.Mx + Abgerundet(Sin_Grad(theta) * R / S * (S - a)), m.My - Abgerundet(R * Cos_Grad(theta) / S * (S - a))};
    }
}
