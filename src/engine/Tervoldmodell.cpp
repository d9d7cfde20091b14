#include "engine/Tervoldmodell.h"

#include "engine/Ausbreitungskurven.h"
#include "engine/Pfadprofil.h"
#include "platform/Meldungen.h"
#include "common/Helfer.h"
#include "common/Records.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Int(x): the largest whole number not above x, as a profile index; beyond the Integer range it is
// an overflow.
int32_t Int(double x) {
    const double f = std::floor(x);
    if (!(f >= -32768.0 && f <= 32767.0)) throw std::overflow_error("Int");
    return static_cast<int32_t>(f);
}

void Index_Prüfen(int32_t k, int32_t grenze) {
    if (k < 0 || k > grenze) throw std::out_of_range("Index");
}

// J(v) = v + sqrt(v^2 + 1), in double: far below the line v is large and negative, and J is then
// a small difference that single precision would lose.
double J(double v) { return v + std::sqrt(v * v + 1.0); }

// Low-height correction (dB, <= 0 for heights below 1.5 m) with the side's constant.
float Niedrighöhe(float heff, double konstante) {
    if (!(heff < 1.5f)) return 0.0f;
    return static_cast<float>(21.3 - 20.0 * Log10(J(konstante - 0.552 * heff)));
}

float Freiraum_Land(double d) { return static_cast<float>(107.0 - 20.0 * Log10(d)); }

struct Klammern {
    int16_t iLo, iHi, jLo, jHi;
    double hc;
    double d;
    float df;  // d in single precision, for the comparisons with d1 and d2
    float d1, d2;
};

// Interpolated table value of one class (near value in log distance and log height, far value
// linear in distance and in the square root of the height, blended between d1 and d2).
float Klassenwert(const float* T, const Klammern& k) {
    const float* D = Ausbreitungskurven.Kurven_Entfernungen;
    const float* H = Ausbreitungskurven.Kurven_Höhen;
    const int i0 = 18 * k.iLo, i1 = 18 * k.iHi;
    Index_Prüfen(i0 + k.jLo, KURVEN_EINTRÄGE - 1);
    Index_Prüfen(i1 + k.jHi, KURVEN_EINTRÄGE - 1);
    const float E11 = T[i0 + k.jLo], E12 = T[i0 + k.jHi];
    const float E21 = T[i1 + k.jLo], E22 = T[i1 + k.jHi];

    float nah = 0.0f, fern = 0.0f;
    if (k.df < k.d2) {
        float A = E11, B = E21;
        if (k.jLo != k.jHi) {
            const float t = static_cast<float>(Log10(k.hc / H[k.jLo]) / Log10(static_cast<double>(H[k.jHi]) / H[k.jLo]));
            A = E11 + (E12 - E11) * t;
            B = E21 + (E22 - E21) * t;
        }
        nah = A;
        if (k.iLo != k.iHi) {
            const float u = static_cast<float>(Log10(k.d / D[k.iLo]) / Log10(static_cast<double>(D[k.iHi]) / D[k.iLo]));
            nah = A + (B - A) * u;
        }
    }
    if (k.df > k.d1) {
        float A = E11, B = E21;
        if (k.jLo != k.jHi) {
            const float t = static_cast<float>((std::sqrt(k.hc) - std::sqrt(static_cast<double>(H[k.jLo]))) /
                                               (std::sqrt(static_cast<double>(H[k.jHi])) - std::sqrt(static_cast<double>(H[k.jLo]))));
            A = E11 + (E12 - E11) * t;
            B = E21 + (E22 - E21) * t;
        }
        fern = A;
        if (k.iLo != k.iHi) {
            const float u = static_cast<float>((k.d - D[k.iLo]) / (static_cast<double>(D[k.iHi]) - D[k.iLo]));
            fern = A + (B - A) * u;
        }
    }
    if (k.df <= k.d1) return nah;
    if (k.df >= k.d2) return fern;
    return static_cast<float>(((k.d2 - k.d) * nah + (k.d - k.d1) * fern) / (static_cast<double>(k.d2) - k.d1));
}

// The computation; throws on a run-time error, returns the result otherwise.
float Tervold_Rechnen() {
    const auto& pp = Pfadprofil;
    const int p = Laufparameter.Aktuelle_Funkstelle;
    Index_Prüfen(p, MAX_FUNKSTELLEN - 1);
    const double d = pp.Entfernung;
    const double s = pp.Schrittweite;
    const int32_t n = pp.Profil_Ende;
    Index_Prüfen(n, PROFIL_PUNKTE - 1);
    const int16_t* h = pp.Profil_Höhen;
    const int16_t* c = pp.Profil_Morpho;
    const double P = pp.ERP_Richtung;
    const double hT = Funkstelle.Sendeantennenhöhe[p];
    const double hR = Laufparameter.Empfangsantennenhöhe;
    const int32_t f = Funkstelle.Frequenz_MHz[p];
    const int Z = Laufparameter.Zeitprozent;

    // 1. Station point and short paths
    if (d <= 0.001) return 999.9f;
    const float Efs = static_cast<float>(P + 77.0 - 20.0 * Log10(d));
    if (d < s) return Efs;

    // 2. Averaging ranges and mean terrain heights near both ends
    int32_t a = 0, b = 0;
    float M1, M2, delta = 0.0f;
    if (n > 1) {
        if (d >= 30) {
            b = Int(3.0 / s + 0.5);
            a = Int(15.0 / s + 0.5);
        } else {
            b = Int(0.1 * d / s + 0.5);
            a = Int(0.5 * d / s + 0.5);
            if (a == n - 1) a = n - 2;
            if ((a + b) * s == d) b = b - 1;
            if (b < 0) b = 0;
        }
        int32_t N = a - b + 1;
        if (N < 1) N = 1;
        int32_t summe1 = 0, summe2 = 0;
        for (int32_t k = b; k <= a; ++k) {
            Index_Prüfen(k, n);
            summe1 += h[k];
        }
        for (int32_t k = n - a; k <= n - b; ++k) {
            Index_Prüfen(k, n);
            summe2 += h[k];
        }
        M1 = static_cast<float>(summe1) / N;
        M2 = static_cast<float>(summe2) / N;
        delta = static_cast<float>((static_cast<double>(M1) - M2) * (a + b) / (2.0 * (d / s - (a + b))));
    } else {
        M1 = h[0];
        M2 = h[n];
    }

    // 3. Reference line through both means, effective heights
    const float hA = M1 + delta;
    const float hB = M2 - delta;
    auto L = [&](double x) { return static_cast<float>(hA - (x / d) * (static_cast<double>(hA) - hB)); };
    const float heff1 = static_cast<float>(h[0] + hT - hA);
    const float heff2 = static_cast<float>(h[n] + hR - hB);
    const float h1 = heff1 < 1.5f ? 1.5f : heff1;
    const float h2 = heff2 < 1.5f ? 1.5f : heff2;

    // 4. Curve height, moved towards the square of the summed root heights beyond d1
    Klammern k{};
    k.d = d;
    k.df = static_cast<float>(d);
    k.hc = static_cast<double>(h1) * h2 / 10.0;
    if (d > 15) {
        const float lambda = static_cast<float>(Log10(k.hc));
        k.d1 = static_cast<float>(std::pow(10.0, -0.01653 * lambda * lambda + 0.3189 * lambda + 1.175));
        const float sigma = static_cast<float>(std::sqrt(static_cast<double>(h2)) + std::sqrt(static_cast<double>(h1)) - 3.1622777);
        k.d2 = static_cast<float>(3.869 * sigma + 88.93);
        const float sigma2 = sigma * sigma;
        if (k.df > k.d1) {
            if (k.d2 == k.d1) k.d1 = static_cast<float>(d - 0.1);
            if (k.df >= k.d2) k.hc = sigma2;
            else k.hc = ((d - k.d1) * sigma2 + (k.d2 - d) * k.hc) / (static_cast<double>(k.d2) - k.d1);
        }
    } else {
        k.d1 = 0.0f;
        k.d2 = 0.0f;
    }

    // 5. Shares of water, urban and other land points
    int32_t wasser = 0, stadt = 0;
    for (int32_t i = 0; i <= n; ++i) {
        int r = c[i];
        if (r >= 8) r -= 8;
        if (r >= 4) r -= 4;
        if (r >= 1) ++wasser;
        if (c[i] >= 8) ++stadt;
    }
    const float fS = static_cast<float>(wasser) / static_cast<float>(n + 1);
    const float fU = static_cast<float>(stadt) / static_cast<float>(n + 1);
    float fL = 1.0f - fU - fS;
    if (fL < 0.0f) fL = 0.0f;

    // 6. Terrain irregularity from the points above the reference line (land value only)
    float KDelta = 0.0f;
    if (fL > 0.0f && k.hc < 9600 && d >= 10 && d <= 400) {
        const int32_t i1 = Int(0.2 * d / s + 0.5);
        int32_t i2 = Int(0.8 * d / s + 0.5);
        if (i2 > n - 1) i2 = n - 1;
        float dh;
        if (i1 == i2) {
            dh = 10.0f;
        } else {
            float Q = 0.0f;
            for (int32_t i = i1; i <= i2; ++i) {
                Index_Prüfen(i, n);
                const float Li = L(i * s);
                if (h[i] > Li) {
                    const float dz = h[i] - Li;
                    Q += dz * dz;
                }
            }
            dh = static_cast<float>(2.564 * std::sqrt(static_cast<double>(Q / static_cast<float>(i2 - i1 + 1))) + 10.0);
        }
        KDelta = static_cast<float>((dh / 390.0 + 1.0) * 14.5 * Log10(dh / 50.0));
        if (d <= 50) KDelta = static_cast<float>(KDelta * (d - 10.0) / 40.0);
        else if (d <= 100) {}
        else if (d <= 200) KDelta = static_cast<float>(KDelta * (300.0 - d) / 200.0);
        else if (d <= 300) KDelta = KDelta / 2.0f;
        else KDelta = static_cast<float>(KDelta * (400.0 - d) / 200.0);
    }

    // 7. Antennas below 1.5 m effective height
    const float CT = Niedrighöhe(heff1, 6.579);
    const float CR = Niedrighöhe(heff2, 6.679);

    // 8. Terrain clearance angles over the first b steps from each end
    float KT = 0.0f, KR = 0.0f;
    if (n > 1) {
        float theta = -999.9f;
        float hx = heff1 < 30.0f ? 30.0f : heff1;
        for (int32_t l = 1; l <= b; ++l) {
            Index_Prüfen(l, n);
            const double x = l * s;
            const float e = x > 1.614 ? static_cast<float>((x - 1.614) * (30.0 - hx) / 1.614) : 0.0f;
            const float t = static_cast<float>((h[l] - static_cast<double>(L(x)) - heff1 + e) / (1000.0 * x));
            if (t > theta) theta = t;
        }
        float v = static_cast<float>(93.1 * theta - 0.1);
        float vref = static_cast<float>(93.1 * (30.0 - heff1) / 1614.0 - 0.1);
        KT = static_cast<float>(-20.0 * Log10(J(v) / J(vref)));
        if (KT > 0.0f) KT = 0.0f;

        theta = -999.9f;
        hx = heff2 < 30.0f ? 30.0f : heff2;
        for (int32_t i = n - b; i <= n - 1; ++i) {
            Index_Prüfen(i, n);
            const double x = d - i * s;
            const float e = x > 1.614 ? static_cast<float>((x - 1.614) * (30.0 - hx) / 1.614) : 0.0f;
            if (x > 0) {
                const float t = static_cast<float>((h[i] - static_cast<double>(L(i * s)) - heff2 + e) / (1000.0 * x));
                if (t > theta) theta = t;
            }
        }
        v = static_cast<float>(93.1 * theta - 0.1);
        vref = static_cast<float>(93.1 * (30.0 - heff2) / 1614.0 - 0.1);
        KR = static_cast<float>(-20.0 * Log10(J(v) / J(vref)));
        if (KR > 0.0f) KR = 0.0f;
    }

    // 9. Brackets on both axes
    Entfernungsintervall(k.df, k.iLo, k.iHi);
    Höhenintervall(k.hc, k.jLo, k.jHi);
    Index_Prüfen(k.iLo, KURVEN_ENTFERNUNGEN - 1);

    // 10. Class values
    const float *landT, *seeT;
    switch (Z) {
        case 1: landT = Ausbreitungskurven.Kurve_Land_1; seeT = Ausbreitungskurven.Kurve_See_1; break;
        case 10: landT = Ausbreitungskurven.Kurve_Land_10; seeT = Ausbreitungskurven.Kurve_See_10; break;
        case 50: landT = Ausbreitungskurven.Kurve_Land_50; seeT = Ausbreitungskurven.Kurve_See_50; break;
        default: throw std::invalid_argument("Zeitprozent");  // no table for this time percentage
    }
    float EL = 0.0f, ES = 0.0f, EU = 0.0f;
    if (fL > 0.0f) {
        EL = Klassenwert(landT, k) - KDelta;
        const float grenze = Freiraum_Land(d);
        if (EL > grenze) EL = grenze;
    }
    if (fS > 0.0f) ES = Klassenwert(seeT, k);
    if (fU > 0.0f) EU = Klassenwert(Ausbreitungskurven.Kurve_Stadt, k);

    // 11. Power and corrections; 12. frequency
    const float F = static_cast<float>(0.0003 * f + 0.814 - 3.3 / (f + 4.05));
    auto korrigieren = [&](float wert) {
        wert = static_cast<float>(wert - 30.0 + P + CT + CR + KT + KR);
        return Efs - (Efs - wert) * F;
    };
    EL = korrigieren(EL);
    ES = korrigieren(ES);
    EU = korrigieren(EU);

    // 13. Weights by the shares
    float wL, wS, wU;
    if (Z == 1) {
        wS = 0.27f * fS * fS * fS * fS + 0.05f * fS * fS + 0.68f * fS;
        if (fS == 1.0f) {
            wL = 0.0f;
            wU = 0.0f;
        } else {
            wL = (1.0f - wS) * fL / (1.0f - fS);
            wU = (1.0f - wS) * fU / (1.0f - fS);
        }
    } else {
        wL = fL;
        wS = fS;
        wU = fU;
    }
    // A point may be water and urban at once; the shares then exceed the path and so would the
    // weights. Scale them to sum 1; paths without such overlap are left exactly as they are.
    if (wasser + stadt > n + 1) {
        const float summe = wL + wS + wU;
        if (summe > 1.0f) {
            wL /= summe;
            wS /= summe;
            wU /= summe;
        }
    }
    return wL * EL + wS * ES + wU * EU;
}

}  // namespace

void Feldstärke_Tervold(float& E) {
    float wert;
    try {
        wert = Tervold_Rechnen();
    } catch (const std::exception&) {
        ++Tervold_Fehler.Anzahl_Zellen;
        return;
    }
    if (!std::isfinite(wert)) {
        ++Tervold_Fehler.Anzahl_Zellen;
        return;
    }
    E = wert;
}

void Tervold_Fehler_Melden() {
    if (Tervold_Fehler.Anzahl_Zellen <= 0) return;
    Meldung(Sprachtexte[457] + " " + Sprachtexte[54] + " (" + std::to_string(Tervold_Fehler.Anzahl_Zellen) + ")");
    Tervold_Fehler = {};
}
