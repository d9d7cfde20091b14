// Fixed-link model on profiles filled by hand. Expected values come from tests/engine/erwartung_rifu.py,
// an independent Python version of the model's formulas, and from ITU-R P.525 / P.676 as outside references.
#include "engine/RiFu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>

#include "engine/Pfadprofil.h"
#include "common/Records.h"

namespace {

class RiFu : public ::testing::Test {
protected:
    void SetUp() override {
        Funkstelle = {};
        Laufparameter = {};
        Pfadprofil = {};
        Laufparameter.Aktuelle_Funkstelle = 0;
    }
    // n steps of s km over flat ground at 0 m, all points of one class, the receiver at d km.
    void Flach(int n, double s, double d, int32_t fMHz, double sendeHöhe, double empfangsHöhe, int16_t klasse = 0,
               double breite = 50) {
        Pfadprofil.Profil_Ende = static_cast<int16_t>(n);
        Pfadprofil.Schrittweite = s;
        Pfadprofil.Entfernung = d;
        for (int j = 0; j <= n; ++j) {
            Pfadprofil.Profil_Höhen[j] = 0;
            Pfadprofil.Profil_Morpho[j] = klasse;
        }
        Funkstelle.Frequenz_MHz[0] = fMHz;
        Funkstelle.Sendeantennenhöhe[0] = sendeHöhe;
        Funkstelle.Breite_Dezimal[0] = breite;
        Laufparameter.Empfangsantennenhöhe = empfangsHöhe;
    }
    void Hügel(std::initializer_list<std::pair<int, int16_t>> punkte) {
        for (auto [j, h] : punkte) Pfadprofil.Profil_Höhen[j] = h;
    }
    struct Analyse {
        std::string_view typ;
        double omega = -1, dlm = -1, dtm = -1, theta = 0, dlt = 0, dlr = 0;
        float hts = 0, hrs = 0;
    };
    Analyse Analysieren() {
        Analyse a;
        Pfad_Analyse(a.typ, a.omega, a.dlm, a.dtm, a.hts, a.hrs, a.theta, a.dlt, a.dlr);
        return a;
    }
    double Lb(double rxLat = 50) {
        double l = 0;
        Grunddämpfung_RiFu(l, rxLat);
        return l;
    }
    float Pfd(double rxLat = 50) {
        float p = 0;
        Leistungsflussdichte_RiFu(p, rxLat);
        return p;
    }
};

}  // namespace

TEST_F(RiFu, Gasdämpfungsraten) {
    // f GHz, dry air, water vapour at 7.5 and 3 g/m^3 (dB/km)
    struct Fall { double f, o, w75, w3; } fälle[] = {
        {1, 0.0053835888, 0.0000409590, 0.0000141291},
        {10, 0.0075837171, 0.0053888755, 0.0019301002},
        {22.235, 0.0103266306, 0.1615530053, 0.0635065881},
        {40, 0.0484432614, 0.0748344571, 0.0263265829},
        {57, 9.9939495426, 0.1338736142, 0.0462245752},
    };
    for (auto& f : fälle) {
        EXPECT_NEAR(Dämpfungsrate_Trockenluft(f.f), f.o, 1e-9) << f.f;
        EXPECT_NEAR(Dämpfungsrate_Wasserdampf(f.f, 7.5), f.w75, 1e-9) << f.f;
        EXPECT_NEAR(Dämpfungsrate_Wasserdampf(f.f, 3), f.w3, 1e-9) << f.f;
    }
    // the water-vapour line at 22.235 GHz and the oxygen complex at 57 GHz are local peaks
    EXPECT_GT(Dämpfungsrate_Wasserdampf(22.235, 7.5), Dämpfungsrate_Wasserdampf(21, 7.5));
    EXPECT_GT(Dämpfungsrate_Wasserdampf(22.235, 7.5), Dämpfungsrate_Wasserdampf(23.5, 7.5));
    EXPECT_GT(Dämpfungsrate_Trockenluft(57), Dämpfungsrate_Trockenluft(56));
    EXPECT_GT(Dämpfungsrate_Trockenluft(57), Dämpfungsrate_Trockenluft(58));
}

// 10 km at 10 GHz, 50 m masts on flat ground: line of sight,
// Lb = 92.5 + 20 lg 10 + 20 lg 10 + (0.0075837 + 0.0053889) x 10 + 1.03 (e^-1 - 1) = 132.62973 - 0.65108.
TEST_F(RiFu, Sichtverbindung) {
    Flach(10, 1, 10, 10000, 50, 50);
    auto a = Analysieren();
    EXPECT_EQ(a.typ, PFAD_SICHT);
    EXPECT_EQ(a.omega, 0);  // sections and water are not computed for a line-of-sight path
    EXPECT_EQ(a.dlm, -1);   // and the sections are not written
    EXPECT_EQ(a.dtm, -1);
    EXPECT_EQ(a.hts, 50);
    EXPECT_EQ(a.hrs, 50);
    EXPECT_NEAR(Lb(), 131.97864175030497, 1e-6);
    Pfadprofil.ERP_Richtung = 30;
    EXPECT_NEAR(Pfd(), -60.578641750304975, 1e-4);  // 30 - Lb + 20 lg 10000 - 38.6

    // water along the path does not count for a line-of-sight path: omega 0, rho 7.5
    for (int j = 0; j <= 10; ++j) Pfadprofil.Profil_Morpho[j] = 1;
    EXPECT_EQ(Analysieren().omega, 0);
    EXPECT_NEAR(Lb(), 131.97864175030497, 1e-6);
}

// Free space with gaseous absorption against ITU-R P.525 (20 lg(4 pi d f / c)) plus ITU-R P.676 Annex 2
// (standard atmosphere, 7.5 g/m^3) on line-of-sight paths. The multipath term 1.03 (e^(-d/10) - 1) is
// the model's own and is taken off the result.
TEST_F(RiFu, FreiraumMitGasdämpfungWieITU) {
    struct Fall { int32_t f; int d; double mast; double itu; } fälle[] = {
        {2000, 50, 150, 132.7489}, {6000, 40, 100, 140.3929}, {11000, 30, 80, 143.2882},
        {18000, 10, 30, 138.1432}, {23000, 3, 20, 129.8087}, {38000, 5, 20, 138.6359},
    };
    for (auto& f : fälle) {
        Flach(f.d, 1, f.d, f.f, f.mast, f.mast);
        ASSERT_EQ(Analysieren().typ, PFAD_SICHT) << f.f;
        const double freiraum = Lb() - 1.03 * (std::exp(-f.d / 10.0) - 1);
        EXPECT_NEAR(freiraum, f.itu, 0.1) << f.f << " MHz, " << f.d << " km";
    }
}

// 10 km at 10 GHz, 30 m masts, a 25 m ridge at 5 km: below the line of sight, but inside the Fresnel
// zone. Lb = Lbd = Lbfsg + Esp + Ld50 + Fi (Ldbeta - Ld50), with the edge at point 5 in both
// constructions (nu -0.587862 and -0.710075), tau 0.100486, mu1 0.742074, beta0 6.2744 %, Fi 0.549092.
TEST_F(RiFu, TeilwegBeugung) {
    Flach(10, 1, 10, 10000, 30, 30);
    Hügel({{5, 25}});
    auto a = Analysieren();
    EXPECT_EQ(a.typ, PFAD_TEILBEUGUNG);
    EXPECT_DOUBLE_EQ(a.dlt, 5);
    EXPECT_DOUBLE_EQ(a.dlr, 5);
    EXPECT_NEAR(a.theta, -1.439424, 1e-6);
    EXPECT_DOUBLE_EQ(a.dtm, 10);
    EXPECT_DOUBLE_EQ(a.dlm, 10);
    EXPECT_NEAR(Lb(), 134.0212386207747, 1e-6);
    Pfadprofil.ERP_Richtung = 30;
    EXPECT_NEAR(Pfd(), -62.62123862077471, 1e-4);

    // The same ridge at sea at the equator: beta0 = 46.77 % lies above the 20 % of the model, so the
    // beta0 radius is taken in full (Fi = 1; the unclamped Fi would be 10.42): Ld = Ldbeta = 1.123103.
    Flach(10, 1, 10, 10000, 30, 30, 1, 0);
    Hügel({{5, 25}});
    EXPECT_NEAR(Lb(0), 133.12388275788845, 1e-6);
}

// 100 km at 2 GHz, 10 m masts, inland: beyond the horizon (13 km from each end). The power sum of
// troposcatter Lbs = 188.909396 and diffraction Lbd = 194.470542 (principal edge at 50 km, auxiliary
// edges at 28 and 72 km for the median radius, 31 and 69 km for the beta0 radius).
TEST_F(RiFu, JenseitsDesHorizontsMitTroposcatter) {
    Flach(100, 1, 100, 2000, 10, 10);
    auto a = Analysieren();
    EXPECT_EQ(a.typ, PFAD_TRANSHORIZONT);
    EXPECT_DOUBLE_EQ(a.dlt, 13);
    EXPECT_DOUBLE_EQ(a.dlr, 13);
    EXPECT_NEAR(a.theta, 8.215558, 1e-6);
    EXPECT_NEAR(Lb(50.5), 188.74785889508271, 1e-6);
    EXPECT_LT(Lb(50.5), 188.909396);  // below the smaller of the two
    Pfadprofil.ERP_Richtung = 30;
    EXPECT_NEAR(Pfd(50.5), -131.32725898180308, 1e-4);

    // all sea at the equator: omega 1, rho 10, Fi limited to 1
    Flach(100, 1, 100, 2000, 10, 10, 1, 0);
    EXPECT_DOUBLE_EQ(Analysieren().omega, 1);
    EXPECT_NEAR(Lb(0), 184.35198583606424, 1e-6);
}

// Beyond 200 km only troposcatter counts: Lbs = 135.95 + Lf + 20 lg 250 + 0.573 x 25.032832 + 0.051 + Ag.
TEST_F(RiFu, Über200KilometernNurTroposcatter) {
    Flach(250, 1, 250, 2000, 10, 10);
    auto a = Analysieren();
    EXPECT_EQ(a.typ, PFAD_TRANSHORIZONT);
    EXPECT_EQ(a.dlm, -1);  // sections are neither computed nor written beyond 200 km
    EXPECT_EQ(a.dtm, -1);
    EXPECT_EQ(a.omega, 0);
    EXPECT_NEAR(a.theta, 25.032832, 1e-6);
    EXPECT_NEAR(Lb(), 207.51719078058332, 1e-6);
}

TEST_F(RiFu, Nahbereich) {
    Flach(10, 1, 10, 2000, 10, 10);
    Pfadprofil.ERP_Richtung = 30;
    Pfadprofil.Entfernung = 0;
    EXPECT_FLOAT_EQ(Pfd(), 999.9f);
    Pfadprofil.Entfernung = 0.001;
    EXPECT_FLOAT_EQ(Pfd(), 999.9f);
    // within the first step: 30 - 20 lg 0.5 - 68.8 = -32.7794
    Pfadprofil.Entfernung = 0.5;
    EXPECT_NEAR(Pfd(), -32.77940008672037, 1e-5);
    // two profile steps, whatever the terrain: 30 - 20 lg 1.5 - 68.8
    Flach(2, 1, 1.5, 2000, 10, 10);
    Hügel({{1, 3000}});
    Pfadprofil.ERP_Richtung = 30;
    EXPECT_NEAR(Pfd(), -42.321825181113624, 1e-5);
    // three steps leave the near range
    Flach(3, 1, 2.5, 2000, 10, 10);
    Pfadprofil.ERP_Richtung = 30;
    EXPECT_LT(Pfd(), 30 - 20 * std::log10(2.5) - 68.8 - 1);
}

// Sections worked by hand (s = 1 km, d = 10 km), classes of points 0..10:
//   coast, inland x3, sea x2, coast, inland x2, inland water, inland
// Land run from the transmitter: points 0..3 = 3 km, then 6..10 = 4 km; inland 1..3 = 2 km, 7..10 = 3 km.
// Water: points 4, 5 (sea) and 9 (inland water): omega = 3 x 1 / 10.
TEST_F(RiFu, LandUndWasserabschnitte) {
    Flach(10, 1, 10, 2000, 10, 10);
    Hügel({{2, 50}});  // a hill makes the path transhorizon, so the sections are computed
    const int16_t klassen[] = {4, 0, 0, 0, 1, 1, 4, 0, 0, 2, 0};
    for (int j = 0; j <= 10; ++j) Pfadprofil.Profil_Morpho[j] = klassen[j];
    auto a = Analysieren();
    ASSERT_EQ(a.typ, PFAD_TRANSHORIZONT);
    EXPECT_DOUBLE_EQ(a.dtm, 4);
    EXPECT_DOUBLE_EQ(a.dlm, 3);
    EXPECT_DOUBLE_EQ(a.omega, 0.3);
    // coast with the sea bit counts as coast, not as sea
    Pfadprofil.Profil_Morpho[6] = 5;
    a = Analysieren();
    EXPECT_DOUBLE_EQ(a.dtm, 4);
    EXPECT_DOUBLE_EQ(a.omega, 0.3);
}

// All inland: every one of the n intervals after point 0 adds s, so the section is n x s, limited to d
// (not (n - 1) x s). Here n = 10, s = 1 and d = 9.99995 km.
TEST_F(RiFu, AllesInlandIstDieGanzeStrecke) {
    Flach(10, 1, 9.99995, 2000, 10, 10);
    Hügel({{2, 50}});
    auto a = Analysieren();
    ASSERT_EQ(a.typ, PFAD_TRANSHORIZONT);
    EXPECT_DOUBLE_EQ(a.dtm, 9.99995);
    EXPECT_DOUBLE_EQ(a.dlm, 9.99995);
    EXPECT_EQ(a.omega, 0);
    // all sea: no land, omega = 10 x 1 / 9.99995 limited to 1
    for (int j = 0; j <= 10; ++j) Pfadprofil.Profil_Morpho[j] = 1;
    a = Analysieren();
    EXPECT_EQ(a.dtm, 0);
    EXPECT_EQ(a.dlm, 0);
    EXPECT_EQ(a.omega, 1);
}

// Deygout on 60 km at 1 GHz with 10 m masts over flat ground: the principal edge first, then the edge
// with the largest nu on each side of it. L = Jp + T (Jt + Jr + 8 + 0.04 d), T = 1 for Jp > 6.
class Deygout : public RiFu {
protected:
    void SetUp() override {
        RiFu::SetUp();
        Flach(60, 1, 60, 1000, 10, 10);
    }
    int16_t Kante(int16_t a, int16_t b, double ae, double* nu = nullptr) {
        double v;
        int16_t k = -1;
        Hauptkante_Suchen(v, a, 10.0f, b, 10.0f, ae, k);
        if (nu) *nu = v;
        return k;
    }
    double L(double ae) {
        double l;
        Deygout_Dämpfung(l, 10.0f, 10.0f, ae);
        return l;
    }
};

TEST_F(Deygout, EineSchneide) {
    Hügel({{30, 150}});
    double nu;
    EXPECT_EQ(Kante(0, 60, 8919.4, &nu), 30);
    EXPECT_NEAR(nu, 4.016577, 1e-6);
    // both sides are flat ground far below the lines to the edge: J = 0 there
    EXPECT_NEAR(L(8919.4), 35.316953, 1e-5);  // 24.916953 + 8 + 2.4
    EXPECT_NEAR(L(19133), 34.005305, 1e-5);
}

TEST_F(Deygout, ZweiSchneiden) {
    Hügel({{20, 150}, {40, 120}});
    EXPECT_EQ(Kante(0, 60, 8919.4), 20);
    EXPECT_EQ(Kante(20, 60, 8919.4), 40);  // the second edge on the receiver side
    EXPECT_NEAR(L(8919.4), 52.904465, 1e-5);  // 25.167512 + 0 + 17.336953 + 10.4
    EXPECT_NEAR(L(19133), 50.114709, 1e-5);
}

TEST_F(Deygout, DreiSchneiden) {
    Hügel({{15, 120}, {30, 200}, {45, 130}});
    EXPECT_EQ(Kante(0, 60, 8919.4), 30);
    EXPECT_EQ(Kante(0, 30, 8919.4), 15);
    EXPECT_EQ(Kante(30, 60, 8919.4), 45);
    EXPECT_NEAR(L(8919.4), 64.760715, 1e-5);  // 26.936154 + 12.735757 + 14.688804 + 10.4
    EXPECT_NEAR(L(19133), 60.966912, 1e-5);
}

TEST_F(Deygout, HauptkanteNebenSenderOderEmpfänger) {
    // next to the transmitter (p = 1): Jt = 0 by rule, although the search from 0 to 1 is empty anyway
    Hügel({{1, 60}});
    EXPECT_EQ(Kante(0, 60, 8919.4), 1);
    EXPECT_NEAR(L(8919.4), 45.362226, 1e-5);
    EXPECT_NEAR(L(19133), 40.686089, 1e-5);
    // next to the receiver (p = n - 1): the search from 59 to 60 is empty, Jr = 0
    Flach(60, 1, 60, 1000, 10, 10);
    Hügel({{59, 60}});
    EXPECT_EQ(Kante(0, 60, 8919.4), 59);
    EXPECT_NEAR(L(8919.4), 45.362226, 1e-5);
}

TEST_F(Deygout, LeererSuchbereich) {
    double nu = 0;
    EXPECT_EQ(Kante(59, 60, 8919.4, &nu), -1);  // no point in the range: the edge is not written
    EXPECT_DOUBLE_EQ(nu, -999.9);
    Pfadprofil.Profil_Ende = 1;
    EXPECT_EQ(L(8919.4), 0);
}

// A point that beats no start value (a no-data hole of -9999 m under a high frequency) leaves no
// principal edge: the construction gives 0 dB instead of reading an undefined point.
TEST_F(Deygout, KeinPunktÜberDemStartwert) {
    Flach(3, 1, 3, 100000, 10, 10);
    Hügel({{1, -9999}, {2, -9999}});
    double nu;
    EXPECT_EQ(Kante(0, 3, 8919.4, &nu), -1);
    EXPECT_DOUBLE_EQ(nu, -999.9);
    EXPECT_EQ(L(8919.4), 0);
}

namespace {

// The core on a record of the station's and the run's values and a path of its own gives, bit for
// bit, what the entry point gives on the shared records, also after every record has changed; a
// value that is not a finite number is returned as a failure and leaves the cell's value.
TEST_F(RiFu, KernRechnetNurAusSeinenEingaben) {
    struct Fall {
        const char* name;
        int n;
        double s, d;
        int32_t f;
        double sendeHöhe, empfangsHöhe;
        int16_t klasse;
        double breite;
        int hügel_j;
        int16_t hügel_h;
        double rxLat;
    } fälle[] = {
        {"Sicht", 10, 1, 10, 10000, 50, 50, 0, 50, 0, 0, 50},
        {"Teilwegbeugung", 10, 1, 10, 10000, 30, 30, 0, 50, 5, 25, 50},
        {"Teilwegbeugung See Äquator", 10, 1, 10, 10000, 30, 30, 1, 0, 5, 25, 0},
        {"jenseits des Horizonts", 100, 1, 100, 2000, 10, 10, 0, 50, 0, 0, 50.5},
        {"jenseits des Horizonts See", 100, 1, 100, 2000, 10, 10, 1, 0, 0, 0, -3},
        {"über 200 km", 250, 1, 250, 2000, 10, 10, 0, 50, 0, 0, 50},
        {"Nahbereich", 10, 1, 0.5, 2000, 10, 10, 0, 50, 0, 0, 50},
        {"zwei Schritte", 2, 1, 1.5, 2000, 10, 10, 0, 50, 1, 3000, 50},
        {"Station", 10, 1, 0, 2000, 10, 10, 0, 50, 0, 0, 50},
    };
    auto pfad = std::make_unique<TPfadprofil>();
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Laufparameter.Aktuelle_Funkstelle = 2;
        Flach(f.n, f.s, f.d, 0, 0, f.empfangsHöhe, f.klasse);
        Funkstelle.Frequenz_MHz[2] = f.f;
        Funkstelle.Sendeantennenhöhe[2] = f.sendeHöhe;
        Funkstelle.Breite_Dezimal[2] = f.breite;
        if (f.hügel_j > 0) Hügel({{f.hügel_j, f.hügel_h}});
        Pfadprofil.ERP_Richtung = 30;
        const float einstieg = Pfd(f.rxLat);
        const TRiFu_Eingaben e = RiFu_Eingaben_Von(2);
        *pfad = Pfadprofil;
        // everything the entry point read is something else now
        Pfadprofil = {};
        Funkstelle = {};
        Laufparameter = {};
        float pfd = 1.0f;
        EXPECT_EQ(Leistungsflussdichte_RiFu_Kern(e, *pfad, f.rxLat, pfd), Zellfehler::Keiner);
        EXPECT_EQ(std::memcmp(&pfd, &einstieg, sizeof pfd), 0) << pfd << " " << einstieg;
    }

    Flach(100, 1, 100, 2000, 10, 10);
    Pfadprofil.ERP_Richtung = std::numeric_limits<double>::infinity();
    float pfd = -7.5f;
    EXPECT_EQ(Leistungsflussdichte_RiFu_Kern(RiFu_Eingaben_Von(0), Pfadprofil, 50, pfd), Zellfehler::Laufzeitfehler);
    EXPECT_EQ(pfd, -7.5f);
}

}  // namespace
