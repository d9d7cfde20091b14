#include "engine/Tervoldmodell.h"

#include "common/Helfer.h"
#include "common/Records.h"

#include <cmath>
#include <stdexcept>

// The curves and corrections follow the statistical method of ITU-R P.370 and its successor
// P.1546; a value from a Recommendation names it below. Every constant keeps the type of the
// literal it replaces: single and double precision are part of the results.
namespace {

// ---------------------------------------------------------------- constants

// A receiver this close to the station gets the station mark instead of a value.
constexpr double STATIONSNÄHE_KM = 0.001;
constexpr float STATIONSWERT = 999.9f;
// Free-space field strength P + 77 - 20 lg d for P in dBW (1 kW: 107 dB(uV/m) at 1 km, ITU-R
// P.1546 Annex 5 §2 gives 106.9); the land value is capped at the 1 kW value.
constexpr double FREIRAUM_DBW = 77.0;
constexpr double FREIRAUM_1KW = 107.0;
// The curves are for 1 kW ERP, 30 dBW (ITU-R P.1546 Annex 1 §1).
constexpr double KURVEN_ERP_DBW = 30.0;
// The lowest effective height of the curves, m; below it the low-height correction applies.
constexpr float KLEINSTE_HÖHE_M = 1.5f;

// Averaging ranges: from 30 km on the points nearest 3 km and 15 km from each end (the effective
// height of ITU-R P.1546 Annex 5 §3.2), on shorter paths 10 % and 50 % of the path.
constexpr double VOLLE_MITTELUNG_AB_KM = 30;
constexpr double MITTELUNG_ANFANG_KM = 3.0, MITTELUNG_ENDE_KM = 15.0;
constexpr double MITTELUNG_ANFANG_ANTEIL = 0.1, MITTELUNG_ENDE_ANTEIL = 0.5;

// Curve height hc = h1 h2 / 10 for the curves' 10 m receiving antenna; beyond d1 (from 15 km on)
// it moves towards sigma^2, sigma = sqrt h2 + sqrt h1 - sqrt 10.
constexpr double BEZUGSEMPFANGSHÖHE_M = 10.0;
constexpr double WURZEL_BEZUGSEMPFANGSHÖHE = 3.1622777;
constexpr double KURVENHÖHE_VERSCHIEBEN_AB_KM = 15;
constexpr double D1_QUADRATISCH = -0.01653, D1_LINEAR = 0.3189, D1_KONSTANT = 1.175;  // lg d1 over lg hc
constexpr double D2_FAKTOR = 3.869, D2_KONSTANT_KM = 88.93;                         // d2 over sigma
constexpr double D1_ERSATZABSTAND_KM = 0.1;  // d1 := d - 0.1 when d1 and d2 coincide

// Terrain irregularity: Delta h over 20 % .. 80 % of the path, for 10 .. 400 km and curve heights
// below 9600 m; the land curves are for Delta h = 50 m (ITU-R P.370).
constexpr double UNREGELMÄSSIGKEIT_BIS_HC_M = 9600;
constexpr double UNREGELMÄSSIGKEIT_VON_KM = 10, UNREGELMÄSSIGKEIT_BIS_KM = 400;
constexpr double DELTA_H_ANFANG_ANTEIL = 0.2, DELTA_H_ENDE_ANTEIL = 0.8;
constexpr double DELTA_H_FAKTOR = 2.564, DELTA_H_SOCKEL_M = 10.0;
constexpr double DELTA_H_BEZUG_M = 50.0;
constexpr double KDELTA_HÖHENMASS_M = 390.0, KDELTA_FAKTOR = 14.5;
// Distance ramp of KDelta: rising to full at 50 km, full to 100 km, falling to half at 200 km,
// half to 300 km, falling to 0 at 400 km.
constexpr double RAMPE_VOLL_AB_KM = 50, RAMPE_VOLL_BIS_KM = 100, RAMPE_HALB_AB_KM = 200, RAMPE_HALB_BIS_KM = 300;

// Low-height correction 21.3 - 20 lg J(k - 0.552 heff) below 1.5 m effective height.
constexpr double NIEDRIGHÖHE_KONSTANT = 21.3, NIEDRIGHÖHE_STEIGUNG = 0.552;
constexpr double NIEDRIGHÖHE_SENDER = 6.579, NIEDRIGHÖHE_EMPFÄNGER = 6.679;

// Clearance angles over the first b steps from each end, against the angle of a 30 m antenna at
// 1.614 km; nu = 93.1 theta enters the knife-edge approximation of ITU-R P.526 (J with nu - 0.1).
constexpr float FREIWINKEL_START = -999.9f;
constexpr double FREIWINKEL_BEZUGSHÖHE_M = 30.0, FREIWINKEL_BEZUGSABSTAND_KM = 1.614;
constexpr double FREIWINKEL_FAKTOR = 93.1, SCHNEIDEN_VERSATZ = 0.1;
constexpr double M_PRO_KM = 1000.0;

// Frequency factor F = 0.0003 f + 0.814 - 3.3 / (f + 4.05), f in MHz.
constexpr double F_LINEAR = 0.0003, F_KONSTANT = 0.814, F_ZÄHLER = 3.3, F_VERSATZ_MHZ = 4.05;

// Sea weight for 1 % of the time: 0.27 fS^4 + 0.05 fS^2 + 0.68 fS.
constexpr float SEE_1_HOCH4 = 0.27f, SEE_1_QUADRAT = 0.05f, SEE_1_LINEAR = 0.68f;

// ---------------------------------------------------------------- helpers

// Int(x): the largest whole number not above x, as a profile index; beyond the Integer range it is
// an overflow.
int32_t Int(double x) {
    const double f = std::floor(x);
    if (!(f >= -32768.0 && f <= 32767.0)) throw std::overflow_error("Int");
    return static_cast<int32_t>(f);
}

// The index of the profile point nearest `km` from the station.
int32_t Nächster_Punkt(double km, double s) { return Int(km / s + 0.5); }

void Index_Prüfen(int32_t k, int32_t grenze) {
    if (k < 0 || k > grenze) throw std::out_of_range("Index");
}

// J(v) = v + sqrt(v^2 + 1), in double: far below the line v is large and negative, and J is then
// a small difference that single precision would lose.
double J(double v) { return v + std::sqrt(v * v + 1.0); }

// The path as the steps read it.
struct Pfad {
    double d;          // km
    double s;          // km
    int32_t n;         // index of the receiver point
    const int16_t* h;  // m
    const int16_t* c;  // land-use class
    double P;          // dBW towards the receiver
};

// ---------------------------------------------------------------- step 2: averaging ranges

struct Mittelung {
    int32_t a = 0, b = 0;  // the ranges are points b..a from each end
    float M1 = 0, M2 = 0;  // mean heights near the station and near the receiver, m
    float delta = 0;       // slope term, m
};

Mittelung Mittlere_Höhen(const Pfad& p) {
    Mittelung m;
    if (p.n <= 1) {
        m.M1 = p.h[0];
        m.M2 = p.h[p.n];
        return m;
    }
    const double d = p.d, s = p.s;
    const int32_t n = p.n;
    int32_t a, b;
    if (d >= VOLLE_MITTELUNG_AB_KM) {
        b = Nächster_Punkt(MITTELUNG_ANFANG_KM, s);
        a = Nächster_Punkt(MITTELUNG_ENDE_KM, s);
    } else {
        b = Nächster_Punkt(MITTELUNG_ANFANG_ANTEIL * d, s);
        a = Nächster_Punkt(MITTELUNG_ENDE_ANTEIL * d, s);
        if (a == n - 1) a = n - 2;
        if ((a + b) * s == d) b = b - 1;
        if (b < 0) b = 0;
    }
    int32_t N = a - b + 1;
    if (N < 1) N = 1;
    int32_t summe1 = 0, summe2 = 0;
    for (int32_t k = b; k <= a; ++k) {
        Index_Prüfen(k, n);
        summe1 += p.h[k];
    }
    for (int32_t k = n - a; k <= n - b; ++k) {
        Index_Prüfen(k, n);
        summe2 += p.h[k];
    }
    m.a = a;
    m.b = b;
    m.M1 = static_cast<float>(summe1) / N;
    m.M2 = static_cast<float>(summe2) / N;
    m.delta = static_cast<float>((static_cast<double>(m.M1) - m.M2) * (a + b) / (2.0 * (d / s - (a + b))));
    return m;
}

// ---------------------------------------------------------------- step 3: reference line

struct Bezugslinie {
    float hA, hB;          // line heights at the station and at the receiver, m
    double d;              // km
    float heff1, heff2;    // effective heights, may be negative
    float h1, h2;          // the same, at least 1.5 m
    // L(x): the line's height x km from the station
    float L(double x) const { return static_cast<float>(hA - (x / d) * (static_cast<double>(hA) - hB)); }
};

Bezugslinie Bezugslinie_Von(const Pfad& p, const Mittelung& m, const TTervold_Eingaben& e) {
    Bezugslinie l;
    l.hA = m.M1 + m.delta;
    l.hB = m.M2 - m.delta;
    l.d = p.d;
    l.heff1 = static_cast<float>(p.h[0] + e.Sendeantennenhöhe_m - l.hA);
    l.heff2 = static_cast<float>(p.h[p.n] + e.Empfangsantennenhöhe_m - l.hB);
    l.h1 = l.heff1 < KLEINSTE_HÖHE_M ? KLEINSTE_HÖHE_M : l.heff1;
    l.h2 = l.heff2 < KLEINSTE_HÖHE_M ? KLEINSTE_HÖHE_M : l.heff2;
    return l;
}

// ---------------------------------------------------------------- step 4: curve height

// The curve height, the blend limits d1 and d2 and the brackets of step 9 on both table axes.
struct Klammern {
    int16_t iLo, iHi, jLo, jHi;
    double hc;
    double d;
    float df;  // d in single precision, for the comparisons with d1 and d2
    float d1, d2;
};

Klammern Kurvenhöhe(const Pfad& p, const Bezugslinie& l) {
    const double d = p.d;
    const float h1 = l.h1, h2 = l.h2;
    Klammern k{};
    k.d = d;
    k.df = static_cast<float>(d);
    k.hc = static_cast<double>(h1) * h2 / BEZUGSEMPFANGSHÖHE_M;
    if (d > KURVENHÖHE_VERSCHIEBEN_AB_KM) {
        const float lambda = static_cast<float>(Log10(k.hc));
        k.d1 = static_cast<float>(std::pow(10.0, D1_QUADRATISCH * lambda * lambda + D1_LINEAR * lambda + D1_KONSTANT));
        const float sigma = static_cast<float>(std::sqrt(static_cast<double>(h2)) + std::sqrt(static_cast<double>(h1)) -
                                               WURZEL_BEZUGSEMPFANGSHÖHE);
        k.d2 = static_cast<float>(D2_FAKTOR * sigma + D2_KONSTANT_KM);
        const float sigma2 = sigma * sigma;
        if (k.df > k.d1) {
            if (k.d2 == k.d1) k.d1 = static_cast<float>(d - D1_ERSATZABSTAND_KM);
            if (k.df >= k.d2) k.hc = sigma2;
            else k.hc = ((d - k.d1) * sigma2 + (k.d2 - d) * k.hc) / (static_cast<double>(k.d2) - k.d1);
        }
    } else {
        k.d1 = 0.0f;
        k.d2 = 0.0f;
    }
    return k;
}

// ---------------------------------------------------------------- step 5: path shares

struct Anteile {
    int32_t wasser = 0, stadt = 0;  // points; one point may be both
    float fS, fU, fL;
};

Anteile Pfadanteile(const Pfad& p) {
    Anteile a;
    for (int32_t i = 0; i <= p.n; ++i) {
        int r = p.c[i];
        if (r >= 8) r -= 8;
        if (r >= 4) r -= 4;
        if (r >= 1) ++a.wasser;
        if (p.c[i] >= 8) ++a.stadt;
    }
    a.fS = static_cast<float>(a.wasser) / static_cast<float>(p.n + 1);
    a.fU = static_cast<float>(a.stadt) / static_cast<float>(p.n + 1);
    a.fL = 1.0f - a.fU - a.fS;
    if (a.fL < 0.0f) a.fL = 0.0f;
    return a;
}

// ---------------------------------------------------------------- step 6: terrain irregularity

// Delta h, m: from the points above the reference line over 20 % .. 80 % of the path.
float Delta_h(const Pfad& p, const Bezugslinie& l) {
    const double d = p.d, s = p.s;
    const int32_t i1 = Nächster_Punkt(DELTA_H_ANFANG_ANTEIL * d, s);
    int32_t i2 = Nächster_Punkt(DELTA_H_ENDE_ANTEIL * d, s);
    if (i2 > p.n - 1) i2 = p.n - 1;
    if (i1 == i2) return static_cast<float>(DELTA_H_SOCKEL_M);
    float Q = 0.0f;
    for (int32_t i = i1; i <= i2; ++i) {
        Index_Prüfen(i, p.n);
        const float Li = l.L(i * s);
        if (p.h[i] > Li) {
            const float dz = p.h[i] - Li;
            Q += dz * dz;
        }
    }
    return static_cast<float>(DELTA_H_FAKTOR * std::sqrt(static_cast<double>(Q / static_cast<float>(i2 - i1 + 1))) +
                              DELTA_H_SOCKEL_M);
}

// KDelta with its distance ramp (dB, land value only); 0 outside 10 .. 400 km.
float Unregelmäßigkeitskorrektur(const Pfad& p, const Bezugslinie& l, const Klammern& k, const Anteile& a) {
    const double d = p.d;
    if (!(a.fL > 0.0f && k.hc < UNREGELMÄSSIGKEIT_BIS_HC_M && d >= UNREGELMÄSSIGKEIT_VON_KM &&
          d <= UNREGELMÄSSIGKEIT_BIS_KM))
        return 0.0f;
    const float dh = Delta_h(p, l);
    float KDelta = static_cast<float>((dh / KDELTA_HÖHENMASS_M + 1.0) * KDELTA_FAKTOR * Log10(dh / DELTA_H_BEZUG_M));
    if (d <= RAMPE_VOLL_AB_KM)
        KDelta = static_cast<float>(KDelta * (d - UNREGELMÄSSIGKEIT_VON_KM) / (RAMPE_VOLL_AB_KM - UNREGELMÄSSIGKEIT_VON_KM));
    else if (d <= RAMPE_VOLL_BIS_KM) {}
    else if (d <= RAMPE_HALB_AB_KM)
        KDelta = static_cast<float>(KDelta * (RAMPE_HALB_BIS_KM - d) / (2 * (RAMPE_HALB_AB_KM - RAMPE_VOLL_BIS_KM)));
    else if (d <= RAMPE_HALB_BIS_KM)
        KDelta = KDelta / 2.0f;
    else
        KDelta = static_cast<float>(KDelta * (UNREGELMÄSSIGKEIT_BIS_KM - d) / (2 * (UNREGELMÄSSIGKEIT_BIS_KM - RAMPE_HALB_BIS_KM)));
    return KDelta;
}

// ---------------------------------------------------------------- step 7: low antennas

// Low-height correction (dB, <= 0 for heights below 1.5 m) with the side's constant.
float Niedrighöhe(float heff, double konstante) {
    if (!(heff < KLEINSTE_HÖHE_M)) return 0.0f;
    return static_cast<float>(NIEDRIGHÖHE_KONSTANT - 20.0 * Log10(J(konstante - NIEDRIGHÖHE_STEIGUNG * heff)));
}

// ---------------------------------------------------------------- step 8: clearance angles

// The clearance-angle part of one point x km from its end, m: e of the Part's step.
float Freiwinkel_Anhebung(double x, float hx) {
    return x > FREIWINKEL_BEZUGSABSTAND_KM
               ? static_cast<float>((x - FREIWINKEL_BEZUGSABSTAND_KM) * (FREIWINKEL_BEZUGSHÖHE_M - hx) / FREIWINKEL_BEZUGSABSTAND_KM)
               : 0.0f;
}

// The correction of the largest angle theta of one side against that of a 30 m antenna (dB, <= 0).
float Freiwinkelkorrektur(float theta, float heff) {
    const float v = static_cast<float>(FREIWINKEL_FAKTOR * theta - SCHNEIDEN_VERSATZ);
    const float vref = static_cast<float>(
        FREIWINKEL_FAKTOR * (FREIWINKEL_BEZUGSHÖHE_M - heff) / (M_PRO_KM * FREIWINKEL_BEZUGSABSTAND_KM) - SCHNEIDEN_VERSATZ);
    float K = static_cast<float>(-20.0 * Log10(J(v) / J(vref)));
    if (K > 0.0f) K = 0.0f;
    return K;
}

// KT: over the first b steps from the station.
float Freiwinkel_Sender(const Pfad& p, const Bezugslinie& l, int32_t b) {
    float theta = FREIWINKEL_START;
    const float hx = l.heff1 < static_cast<float>(FREIWINKEL_BEZUGSHÖHE_M) ? static_cast<float>(FREIWINKEL_BEZUGSHÖHE_M) : l.heff1;
    for (int32_t i = 1; i <= b; ++i) {
        Index_Prüfen(i, p.n);
        const double x = i * p.s;
        const float e = Freiwinkel_Anhebung(x, hx);
        const float t = static_cast<float>((p.h[i] - static_cast<double>(l.L(x)) - l.heff1 + e) / (M_PRO_KM * x));
        if (t > theta) theta = t;
    }
    return Freiwinkelkorrektur(theta, l.heff1);
}

// KR: over the first b steps from the receiver.
float Freiwinkel_Empfänger(const Pfad& p, const Bezugslinie& l, int32_t b) {
    float theta = FREIWINKEL_START;
    const float hx = l.heff2 < static_cast<float>(FREIWINKEL_BEZUGSHÖHE_M) ? static_cast<float>(FREIWINKEL_BEZUGSHÖHE_M) : l.heff2;
    for (int32_t i = p.n - b; i <= p.n - 1; ++i) {
        Index_Prüfen(i, p.n);
        const double x = p.d - i * p.s;
        const float e = Freiwinkel_Anhebung(x, hx);
        if (x > 0) {
            const float t = static_cast<float>((p.h[i] - static_cast<double>(l.L(i * p.s)) - l.heff2 + e) / (M_PRO_KM * x));
            if (t > theta) theta = t;
        }
    }
    return Freiwinkelkorrektur(theta, l.heff2);
}

// ---------------------------------------------------------------- step 10: class values

// Interpolated table value of one class (near value in log distance and log height, far value
// linear in distance and in the square root of the height, blended between d1 and d2; the
// logarithmic distance interpolation of ITU-R P.1546 Annex 5 §5).
float Klassenwert(const TAusbreitungskurven& kurven, const float* T, const Klammern& k) {
    const float* D = kurven.Kurven_Entfernungen;
    const float* H = kurven.Kurven_Höhen;
    const int i0 = KURVEN_HÖHEN * k.iLo, i1 = KURVEN_HÖHEN * k.iHi;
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

struct Klassen {
    float EL = 0.0f, ES = 0.0f, EU = 0.0f;  // land, sea, urban; 0 for a class with no share
};

Klassen Klassenwerte(const TTervold_Eingaben& e, const Pfad& p, const Klammern& k, const Anteile& a, float KDelta) {
    const TAusbreitungskurven& K = *e.Kurven;
    const float *landT, *seeT;
    switch (e.Zeitprozent) {
        case 1: landT = K.Kurve_Land_1; seeT = K.Kurve_See_1; break;
        case 10: landT = K.Kurve_Land_10; seeT = K.Kurve_See_10; break;
        case 50: landT = K.Kurve_Land_50; seeT = K.Kurve_See_50; break;
        default: throw std::invalid_argument("Zeitprozent");  // no table for this time percentage
    }
    Klassen w;
    if (a.fL > 0.0f) {
        w.EL = Klassenwert(K, landT, k) - KDelta;
        const float grenze = static_cast<float>(FREIRAUM_1KW - 20.0 * Log10(p.d));
        if (w.EL > grenze) w.EL = grenze;
    }
    if (a.fS > 0.0f) w.ES = Klassenwert(K, seeT, k);
    if (a.fU > 0.0f) w.EU = Klassenwert(K, K.Kurve_Stadt, k);
    return w;
}

// ---------------------------------------------------------------- steps 11 and 12

// A class value for the power towards the receiver and the corrections (dB), moved towards free
// space Efs by the frequency factor F.
struct Korrektur {
    double P;
    float CT, CR, KT, KR;
    float Efs, F;
    float Anwenden(float wert) const {
        wert = static_cast<float>(wert - KURVEN_ERP_DBW + P + CT + CR + KT + KR);
        return Efs - (Efs - wert) * F;
    }
};

float Frequenzfaktor(int32_t f) { return static_cast<float>(F_LINEAR * f + F_KONSTANT - F_ZÄHLER / (f + F_VERSATZ_MHZ)); }

// ---------------------------------------------------------------- step 13: weights

float Gewichtet(const TTervold_Eingaben& e, const Pfad& p, const Anteile& a, const Klassen& w) {
    const float fS = a.fS, fU = a.fU, fL = a.fL;
    float wL, wS, wU;
    if (e.Zeitprozent == 1) {
        wS = SEE_1_HOCH4 * fS * fS * fS * fS + SEE_1_QUADRAT * fS * fS + SEE_1_LINEAR * fS;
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
    if (a.wasser + a.stadt > p.n + 1) {
        const float summe = wL + wS + wU;
        if (summe > 1.0f) {
            wL /= summe;
            wS /= summe;
            wU /= summe;
        }
    }
    return wL * w.EL + wS * w.ES + wU * w.EU;
}

// ---------------------------------------------------------------- the steps in order

// The computation; throws on a run-time error, returns the result otherwise.
float Tervold_Rechnen(const TTervold_Eingaben& e, const TPfadprofil& pp) {
    const Pfad p{pp.Entfernung, pp.Schrittweite, pp.Profil_Ende, pp.Profil_Höhen, pp.Profil_Morpho, pp.ERP_Richtung};
    Index_Prüfen(p.n, PROFIL_PUNKTE - 1);

    // 1. Station point and short paths
    if (p.d <= STATIONSNÄHE_KM) return STATIONSWERT;
    const float Efs = static_cast<float>(p.P + FREIRAUM_DBW - 20.0 * Log10(p.d));
    if (p.d < p.s) return Efs;

    const Mittelung m = Mittlere_Höhen(p);                   // 2.
    const Bezugslinie l = Bezugslinie_Von(p, m, e);          // 3.
    Klammern k = Kurvenhöhe(p, l);                           // 4.
    const Anteile a = Pfadanteile(p);                        // 5.
    const float KDelta = Unregelmäßigkeitskorrektur(p, l, k, a);  // 6.
    const float CT = Niedrighöhe(l.heff1, NIEDRIGHÖHE_SENDER);     // 7.
    const float CR = Niedrighöhe(l.heff2, NIEDRIGHÖHE_EMPFÄNGER);
    float KT = 0.0f, KR = 0.0f;                              // 8.
    if (p.n > 1) {
        KT = Freiwinkel_Sender(p, l, m.b);
        KR = Freiwinkel_Empfänger(p, l, m.b);
    }

    // 9. Brackets on both axes
    Entfernungsintervall(*e.Kurven, k.df, k.iLo, k.iHi);
    Höhenintervall(*e.Kurven, k.hc, k.jLo, k.jHi);
    Index_Prüfen(k.iLo, KURVEN_ENTFERNUNGEN - 1);

    Klassen w = Klassenwerte(e, p, k, a, KDelta);            // 10.

    const Korrektur korrektur{p.P, CT, CR, KT, KR, Efs, Frequenzfaktor(e.Frequenz_MHz)};  // 11., 12.
    w.EL = korrektur.Anwenden(w.EL);
    w.ES = korrektur.Anwenden(w.ES);
    w.EU = korrektur.Anwenden(w.EU);

    return Gewichtet(e, p, a, w);                            // 13.
}

}  // namespace

TTervold_Eingaben Tervold_Eingaben_Von(int16_t p) {
    TTervold_Eingaben e;
    if (p >= 0 && p < MAX_FUNKSTELLEN) {
        e.Sendeantennenhöhe_m = Funkstelle.Sendeantennenhöhe[p];
        e.Frequenz_MHz = Funkstelle.Frequenz_MHz[p];
    }
    e.Empfangsantennenhöhe_m = Laufparameter.Empfangsantennenhöhe;
    e.Zeitprozent = Laufparameter.Zeitprozent;
    e.Kurven = &Ausbreitungskurven;
    return e;
}

Zellfehler Feldstärke_Tervold_Kern(const TTervold_Eingaben& e, const TPfadprofil& pfad, float& E) {
    float wert;
    try {
        wert = Tervold_Rechnen(e, pfad);
    } catch (const std::exception&) {
        return Zellfehler::Laufzeitfehler;
    }
    if (!std::isfinite(wert)) return Zellfehler::Laufzeitfehler;
    E = wert;
    return Zellfehler::Keiner;
}

void Feldstärke_Tervold(float& E) {
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    // a station outside the records is an index outside its bounds, as the computation's own
    if (p < 0 || p >= MAX_FUNKSTELLEN) {
        ++Tervold_Fehler.Anzahl_Zellen;
        return;
    }
    if (Feldstärke_Tervold_Kern(Tervold_Eingaben_Von(p), Pfadprofil, E) != Zellfehler::Keiner)
        ++Tervold_Fehler.Anzahl_Zellen;
}
