#include "engine/RiFu.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/Pfadprofil.h"
#include "platform/Zahlen.h"
#include "common/Helfer.h"
#include "common/Records.h"

namespace {

// Every constant keeps the type of the literal it replaces: the results depend on it.
constexpr double START_MAXIMUM = -999.9;   // start value of every maximum search
constexpr double ZWEI_AE = 17838.8;        // 2 x median effective earth radius, km, for elevation angles
constexpr double LICHTGESCHWINDIGKEIT = 299.776;  // wavelength in m = 299.776 / f(MHz)
constexpr double FRESNEL_FAKTOR = 17.392;
// Multipath correction for 20 % of the time: 2.6 lg(50 / 20) of ITU-R P.452 §4.1 (Esp).
constexpr double MEHRWEGE_20 = 1.03;
constexpr double I_20 = 0.841456789476176; // inverse normal tail at 20 %, the same approximation as below
constexpr double STATIONSNÄHE_KM = 0.001;  // a cell this close to the transmitter gets the mark
constexpr float STATIONSWERT = 999.9f;
constexpr double NAHBEREICH = 68.8;        // near-range law EIRP - 20 lg d - 68.8
constexpr int16_t KLEINSTES_PROFIL_ENDE = 2;  // up to two profile steps: the near-range law
constexpr double PFD_KONSTANTE = 38.6;     // flux density EIRP - Lb + 20 lg f - 38.6, f in MHz
constexpr double FREIRAUM = 92.5;          // free-space loss 92.5 + 20 lg fGHz + 20 lg dkm (ITU-R P.525)
// Water-vapour density rho = 7.5 + 2.5 omega g/m^3 on the path, 3 g/m^3 for the troposcatter
// absorption (ITU-R P.452 §4.1 and §4.3).
constexpr double WASSERDAMPF_LAND = 7.5, WASSERDAMPF_WASSERANTEIL = 2.5, WASSERDAMPF_TROPO = 3;
// Troposcatter of ITU-R P.452 §4.3: 135.95 = 190 - 0.15 x 325 - 10.1 x (-lg(20/50))^0.7 for a
// sea-level refractivity of 325 and 20 % of the time; 0.573 theta; the coupling loss with zero gains.
constexpr double TROPO_KONSTANTE = 135.95;
constexpr double TROPO_WINKEL = 0.573;
constexpr double KOPPLUNGSVERLUST = 0.051;
constexpr double TROPO_GRENZE = 200;       // km beyond which only troposcatter counts

// Knife-edge loss of one edge (dB), 0 for nu <= -0.78 (the approximation of ITU-R P.526).
double J(double nu) {
    if (nu <= -0.78) return 0;
    const double x = nu - 0.1;
    return 6.9 + 20 * Log10(std::sqrt(x * x + 1) + x);
}

// Inverse of the upper tail of the normal distribution (rational approximation), 0 < x < 0.5.
double I_Normal(double x) {
    const double t = std::sqrt(-2 * std::log(x));
    return t - (2.515516698 + 0.802853 * t + 0.010328 * t * t) /
                   (1 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
}

bool Küste(int16_t klasse) { return (klasse & 4) != 0; }
bool See(int16_t klasse) { return !Küste(klasse) && (klasse & 1) != 0; }
bool Wasser(int16_t klasse) { return See(klasse) || (klasse & 2) != 0; }

}  // namespace

TRiFu_Eingaben RiFu_Eingaben_Von(int16_t p) {
    TRiFu_Eingaben e;
    if (p >= 0 && p < MAX_FUNKSTELLEN) {
        e.Frequenz_MHz = Funkstelle.Frequenz_MHz[p];
        e.Sendeantennenhöhe_m = Funkstelle.Sendeantennenhöhe[p];
        e.Breite_Dezimal_Grad = Funkstelle.Breite_Dezimal[p];
    }
    e.Empfangsantennenhöhe_m = Laufparameter.Empfangsantennenhöhe;
    return e;
}

namespace {

TRiFu_Eingaben Aktuelle_Eingaben() { return RiFu_Eingaben_Von(Laufparameter.Aktuelle_Funkstelle); }

}  // namespace

void Pfad_Analyse(std::string_view& pfadtyp, double& omega, double& dlm, double& dtm, float& hts, float& hrs,
                  double& theta, double& dlt, double& dlr) {
    Pfad_Analyse(Aktuelle_Eingaben(), Pfadprofil, pfadtyp, omega, dlm, dtm, hts, hrs, theta, dlt, dlr);
}

void Pfad_Analyse(const TRiFu_Eingaben& e, const TPfadprofil& P, std::string_view& pfadtyp, double& omega,
                  double& dlm, double& dtm, float& hts, float& hrs, double& theta, double& dlt, double& dlr) {
    const int n = P.Profil_Ende;
    const double s = P.Schrittweite;
    const double d = P.Entfernung;
    const double f = e.Frequenz_MHz;
    const int16_t* h = P.Profil_Höhen;

    pfadtyp = {};
    hts = static_cast<float>(h[0] + e.Sendeantennenhöhe_m);
    hrs = static_cast<float>(h[n] + e.Empfangsantennenhöhe_m);
    const double ht = hts, hr = hrs;

    // Horizon of the transmitter (elevation angles in mrad, earth curvature with 2 ae).
    double thetaT = START_MAXIMUM;
    dlt = 0;
    for (int j = 1; j <= n - 1; ++j) {
        const double dj = j * s;
        const double w = (h[j] - ht) / dj - 1000 * dj / ZWEI_AE;
        if (w > thetaT) {
            thetaT = w;
            dlt = dj;
        }
    }
    const double thetaTd = (hr - ht) / d - 1000 * d / ZWEI_AE;

    double thetaR = START_MAXIMUM, m = 0;
    for (int j = 1; j <= n - 1; ++j) {
        const double dj = j * s;
        const double w = (h[j] - hr) / (d - dj) - 1000 * (d - dj) / ZWEI_AE;
        if (w > thetaR) {
            thetaR = w;
            m = dj;
        }
    }
    dlr = d - m;
    theta = 1000 * d / ERDRADIUS_MEDIAN + thetaT + thetaR;

    if (thetaT > thetaTd) {
        pfadtyp = PFAD_TRANSHORIZONT;
    } else {
        // The first Fresnel zone (17.392 x sqrt(d1 d2 / (d fGHz)) m) added to the terrain.
        double thetaF = START_MAXIMUM;
        for (int j = 1; j <= n - 1; ++j) {
            const double dj = j * s;
            const double w = (h[j] + FRESNEL_FAKTOR * std::sqrt(dj * (d - dj) / (d * f / 1000)) - ht) / dj -
                             1000 * dj / ZWEI_AE;
            thetaF = std::max(thetaF, w);
        }
        pfadtyp = thetaF > thetaTd ? PFAD_TEILBEUGUNG : PFAD_SICHT;
    }

    int wasser = 0;
    if ((pfadtyp == PFAD_TRANSHORIZONT && d <= TROPO_GRENZE) || pfadtyp == PFAD_TEILBEUGUNG) {
        const int16_t* k = P.Profil_Morpho;
        dtm = 0;
        dlm = 0;
        double L = 0, N = 0;
        bool landLäuft = !See(k[0]);
        bool inlandLäuft = !See(k[0]) && !Küste(k[0]);
        for (int j = 1; j <= n; ++j) {
            if (See(k[j])) {
                dtm = std::max(dtm, L);
                dlm = std::max(dlm, N);
                L = 0;
                N = 0;
                landLäuft = inlandLäuft = false;
            } else if (Küste(k[j])) {
                dlm = std::max(dlm, N);
                N = 0;
                inlandLäuft = false;
                if (landLäuft) L += s; else landLäuft = true;
            } else {
                if (landLäuft) L += s; else landLäuft = true;
                if (inlandLäuft) N += s; else inlandLäuft = true;
            }
            if (Wasser(k[j])) ++wasser;
        }
        if (landLäuft) dtm = std::max(dtm, L);
        if (inlandLäuft) dlm = std::max(dlm, N);
        dtm = std::min(dtm, d);
        dlm = std::min(dlm, d);
    }
    omega = std::min(wasser * s / d, 1.0);
}

namespace {

// The terms of the main-edge search over one range of the current profile that do not depend on
// the earth radius: per point the height of the straight line from a to b over it and the square
// root of its Q. The diffraction loss searches the same profile with two radii, mostly over the
// same ranges, and the second search takes them from here, the same numbers computed once.
struct Kantenbereich {
    int a = -1, b = -1;
    std::vector<double> linie, wurzel;  // index j - a
};
constexpr double NICHT_BERECHNET = -1, KEIN_Q = -2;  // wurzel's marks; a root is never negative

// The slots of one path (three searches per radius); emptied before its first search.
struct Kantenspeicher {
    Kantenbereich bereiche[6];
    int belegt = 0;
    // The slot of range (a, b), a fresh one when it has none yet (nullptr when all are taken).
    Kantenbereich* Für(int a, int b, int16_t profil_ende, bool& neu) {
        for (int i = 0; i < belegt; ++i)
            if (bereiche[i].a == a && bereiche[i].b == b) {
                neu = false;
                return &bereiche[i];
            }
        if (belegt == 6) return nullptr;
        // every slot holds a whole profile, and all grow at once: only with the longest path the
        // thread has met
        const size_t n = static_cast<size_t>(profil_ende) + 1;
        if (bereiche[belegt].linie.size() < n)
            for (Kantenbereich& k : bereiche) {
                k.linie.resize(n);
                k.wurzel.resize(n);
            }
        Kantenbereich& k = bereiche[belegt++];
        k.a = a;
        k.b = b;
        neu = true;
        return &k;
    }
};
thread_local Kantenspeicher Kanten;

// Hauptkante_Suchen with the slots of the current path (none: speicher nullptr). A point whose
// height over the line is not above 0 cannot beat a maximum that is at least 0 (its nu is a root
// times that height, or 0): its Q is then not needed.
void Kante_Suchen(const TRiFu_Eingaben& e, const TPfadprofil& P, double& nu, int a, float hts, int b, float hrs,
                  double ae, int16_t& kante, Kantenspeicher* speicher) {
    const int n = P.Profil_Ende;
    const double s = P.Schrittweite;
    const double d = P.Entfernung;
    const double lambda = LICHTGESCHWINDIGKEIT / e.Frequenz_MHz;

    const double ha = a == 0 ? CInt(hts) : P.Profil_Höhen[a];
    const double hb = b == n ? CInt(hrs) : P.Profil_Höhen[b];
    const double D = (a == 0 && b == n) ? d : (b - a) * s;

    bool neu = true;
    Kantenbereich* k = speicher && b - a >= 2 ? speicher->Für(a, b, P.Profil_Ende, neu) : nullptr;
    double* linie = k ? k->linie.data() - a : nullptr;
    double* wurzel = k ? k->wurzel.data() - a : nullptr;

    nu = START_MAXIMUM;
    for (int j = a + 1; j <= b - 1; ++j) {
        const double d1 = (j - a) * s;
        const double d2 = b == n ? d - j * s : (b - j) * s;
        double über;  // the height of the line from a to b over point j
        if (k && !neu) {
            über = linie[j];
        } else {
            über = (ha * d2 + hb * d1) / D;
            if (k) {
                linie[j] = über;
                wurzel[j] = NICHT_BERECHNET;
            }
        }
        // earth bulge plus terrain above the straight line from a to b, m
        const double h = d1 * d2 / (2 * ae) * 1000 + P.Profil_Höhen[j] - über;
        if (h <= 0 && nu >= 0) continue;
        double w = k ? wurzel[j] : NICHT_BERECHNET;
        if (w == NICHT_BERECHNET) {
            const double Q = 2 * D / (lambda * 1000 * d1 * d2);
            w = Q > 0 ? std::sqrt(Q) : KEIN_Q;
            if (k) wurzel[j] = w;
        }
        const double nuj = w != KEIN_Q ? w * h : 0;
        if (nuj > nu) {
            nu = nuj;
            kante = static_cast<int16_t>(j);
        }
    }
}

void Deygout(const TRiFu_Eingaben& e, const TPfadprofil& P, double& L, float hts, float hrs, double ae,
             Kantenspeicher* speicher) {
    const int16_t n = P.Profil_Ende;
    if (n <= 1) {
        L = 0;
        return;
    }
    double nuP, nuT, nuR;
    // p stays 0 when no point beats the start value: then Jp = 0 and so L = 0
    int16_t p = 0, kT = 0, kR = 0;
    Kante_Suchen(e, P, nuP, 0, hts, n, hrs, ae, p, speicher);
    const double Jp = J(nuP);

    double Jt = 0;
    if (p != 1) {
        Kante_Suchen(e, P, nuT, 0, hts, p, hrs, ae, kT, speicher);
        Jt = J(nuT);
    }
    Kante_Suchen(e, P, nuR, p, hts, n, hrs, ae, kR, speicher);  // empty for p = n - 1: nu = -999.9, J = 0
    const double Jr = J(nuR);

    const double C = 8 + 0.04 * P.Entfernung;  // the correction of ITU-R P.452's Deygout construction
    const double T = Jp <= 6 ? Jp / 6 : 1;
    L = Jp + T * (Jt + Jr + C);
}

}  // namespace

void Hauptkante_Suchen(double& nu, const int16_t& start, const float& hts, const int16_t& ende, const float& hrs,
                       const double& ae, int16_t& kante) {
    Kante_Suchen(Aktuelle_Eingaben(), Pfadprofil, nu, start, hts, ende, hrs, ae, kante, nullptr);
}

void Deygout_Dämpfung(double& L, const float& hts, const float& hrs, const double& ae) {
    Deygout(Aktuelle_Eingaben(), Pfadprofil, L, hts, hrs, ae, nullptr);
}

void Beugungsdämpfung(const double& dlm, const double& dtm, const double& rxLat, const float& hts, const float& hrs,
                      double& Lbd, const double& Lbfsg, const double& dlt, const double& dlr) {
    Beugungsdämpfung(Aktuelle_Eingaben(), Pfadprofil, dlm, dtm, rxLat, hts, hrs, Lbd, Lbfsg, dlt, dlr);
}

// beta0 and its factors tau, mu1 and mu4 are those of ITU-R P.452.
void Beugungsdämpfung(const TRiFu_Eingaben& e, const TPfadprofil& P, double dlm, double dtm, double rxLat,
                      float hts, float hrs, double& Lbd, double Lbfsg, double dlt, double dlr) {
    const double tau = 1 - std::exp(-0.000412 * std::pow(dlm, 2.41));
    double mu1 = std::pow(std::pow(10.0, -dtm / (16 - 6.6 * tau)) + std::pow(std::pow(10.0, -(0.496 + 0.354 * tau)), 5),
                          0.2);
    if (mu1 > 1) mu1 = 1;
    const double phiM = (std::fabs(e.Breite_Dezimal_Grad) + std::fabs(rxLat)) / 2;
    const double mu4 = std::pow(10.0, (0.0176 * phiM - 0.935) * Log10(mu1));
    const double beta0 = std::pow(10.0, 1.67 - 0.015 * phiM) * mu1 * mu4;  // percent

    const double Esp = -MEHRWEGE_20 * (1 - std::exp(-(dlt + dlr) / 10));
    double Ld50, LdBeta;
    // the two searches of this one path share what does not depend on the radius
    Kanten.belegt = 0;
    Deygout(e, P, Ld50, hts, hrs, ERDRADIUS_MEDIAN, &Kanten);
    Deygout(e, P, LdBeta, hts, hrs, ERDRADIUS_BETA, &Kanten);

    // From beta0 = 20 % on, the time percentage is within beta0: the beta0 radius applies in full,
    // as in ITU-R P.452, instead of extrapolating beyond it.
    const double Fi = beta0 >= 20 ? 1.0 : I_20 / I_Normal(beta0 / 100);
    const double Ld = Ld50 + Fi * (LdBeta - Ld50);
    Lbd = Lbfsg + Esp + Ld;
}

// The simplified rates of ITU-R P.676 Annex 2.
double Dämpfungsrate_Trockenluft(double fG) {
    return (7.27 / (fG * fG + 0.351) + 7.5 / ((fG - 57) * (fG - 57) + 2.44)) * fG * fG * 0.001;
}

double Dämpfungsrate_Wasserdampf(double fG, double rho) {
    auto q = [](double x) { return x * x; };
    return (0.0327 + 0.00167 * rho + 0.00077 * std::sqrt(fG) + 3.79 / (q(fG - 22.235) + 9.81) +
            11.73 / (q(fG - 183.31) + 11.85) + 4.01 / (q(fG - 325.153) + 10.44)) *
           fG * fG * rho * 0.0001;
}

void Grunddämpfung_RiFu(double& Lb, const double& rxLat) { Grunddämpfung_RiFu(Aktuelle_Eingaben(), Pfadprofil, Lb, rxLat); }

void Grunddämpfung_RiFu(const TRiFu_Eingaben& e, const TPfadprofil& P, double& Lb, double rxLat) {
    std::string_view pfadtyp;
    double omega = 0, dlm = 0, dtm = 0, theta = 0, dlt = 0, dlr = 0;
    float hts = 0, hrs = 0;
    Pfad_Analyse(e, P, pfadtyp, omega, dlm, dtm, hts, hrs, theta, dlt, dlr);

    const double d = P.Entfernung;
    const double fG = e.Frequenz_MHz / 1000.0;
    const double gammaO = Dämpfungsrate_Trockenluft(fG);
    const double rho = WASSERDAMPF_LAND + WASSERDAMPF_WASSERANTEIL * omega;
    const double Lbfsg = FREIRAUM + 20 * Log10(fG) + 20 * Log10(d) + (gammaO + Dämpfungsrate_Wasserdampf(fG, rho)) * d;

    if (pfadtyp == PFAD_SICHT) {
        Lb = Lbfsg + MEHRWEGE_20 * (std::exp(-d / 10) - 1);
        return;
    }
    double Lbd = 0;
    if (d <= TROPO_GRENZE) {
        Beugungsdämpfung(e, P, dlm, dtm, rxLat, hts, hrs, Lbd, Lbfsg, dlt, dlr);
        if (pfadtyp == PFAD_TEILBEUGUNG) {
            Lb = Lbd;
            return;
        }
    }
    const double lg2 = Log10(fG / 2);
    const double Lf = 25 * Log10(fG) - 2.5 * lg2 * lg2;
    const double Ag = (gammaO + Dämpfungsrate_Wasserdampf(fG, WASSERDAMPF_TROPO)) * d;
    const double Lbs = TROPO_KONSTANTE + Lf + 20 * Log10(d) + TROPO_WINKEL * theta + KOPPLUNGSVERLUST + Ag;
    if (d > TROPO_GRENZE)
        Lb = Lbs;
    else
        Lb = -5 * Log10(std::pow(10.0, -0.2 * Lbs) + std::pow(10.0, -0.2 * Lbd));
}

namespace {

// The flux density, written whatever it is.
float Flussdichte(const TRiFu_Eingaben& e, const TPfadprofil& P, double rxLat) {
    const double d = P.Entfernung;
    if (d <= STATIONSNÄHE_KM) return STATIONSWERT;
    const double nah = P.ERP_Richtung - 20 * Log10(d) - NAHBEREICH;
    if (d < P.Schrittweite || P.Profil_Ende <= KLEINSTES_PROFIL_ENDE) return static_cast<float>(nah);
    double Lb;
    Grunddämpfung_RiFu(e, P, Lb, rxLat);
    return static_cast<float>(P.ERP_Richtung - Lb + 20 * Log10(e.Frequenz_MHz) - PFD_KONSTANTE);
}

}  // namespace

void Leistungsflussdichte_RiFu(float& pfd, const double& rxLat) { pfd = Flussdichte(Aktuelle_Eingaben(), Pfadprofil, rxLat); }

Zellfehler Leistungsflussdichte_RiFu_Kern(const TRiFu_Eingaben& e, const TPfadprofil& pfad, double rxLat,
                                           float& pfd) {
    float wert;
    try {
        wert = Flussdichte(e, pfad, rxLat);
    } catch (const std::exception&) {  // the edge slots' memory
        return Zellfehler::Laufzeitfehler;
    }
    if (!std::isfinite(wert)) return Zellfehler::Laufzeitfehler;
    pfd = wert;
    return Zellfehler::Keiner;
}
