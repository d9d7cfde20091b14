#include "engine/Ausbreitungskurven.h"
#include "engine/Pfadprofil.h"
#include "engine/Tervoldmodell.h"
#include "platform/Meldungen.h"
#include "run/Stationslauf.h"
#include "common/Records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

// Expected values come from tests/engine/tervold_reference.py, a separate double-precision
// transcription of the model's formulas, or are worked out by hand in the comments.

namespace {

struct Pfad {
    double d = 100, s = 1;
    std::vector<int> höhen;    // points 0..n
    std::vector<int> klassen;  // same length
    double P = 30, hT = 150, hR = 10;
    int f = 600, Z = 1;
};

Pfad Eben(double d, double s, int n, int klasse = 0) {
    Pfad p;
    p.d = d;
    p.s = s;
    p.höhen.assign(n + 1, 0);
    p.klassen.assign(n + 1, klasse);
    return p;
}

// 0, 30, 60, 90, 0, 30 ... m along the path
Pfad Sägezahn(double d) {
    Pfad p = Eben(d, 1, static_cast<int>(d));
    for (size_t k = 0; k < p.höhen.size(); ++k) p.höhen[k] = static_cast<int>(k % 4) * 30;
    p.Z = 50;
    p.hT = 100;
    return p;
}

void Setzen(const Pfad& p) {
    Pfadprofil = {};
    Pfadprofil.Entfernung = p.d;
    Pfadprofil.Schrittweite = p.s;
    Pfadprofil.Profil_Ende = static_cast<int16_t>(p.höhen.size() - 1);
    for (size_t k = 0; k < p.höhen.size(); ++k) {
        Pfadprofil.Profil_Höhen[k] = static_cast<int16_t>(p.höhen[k]);
        Pfadprofil.Profil_Morpho[k] = static_cast<int16_t>(p.klassen[k]);
    }
    Pfadprofil.ERP_Richtung = p.P;
    Laufparameter = {};
    Laufparameter.Aktuelle_Funkstelle = 3;
    Laufparameter.Empfangsantennenhöhe = p.hR;
    Laufparameter.Zeitprozent = static_cast<int16_t>(p.Z);
    Funkstelle.Sendeantennenhöhe[3] = p.hT;
    Funkstelle.Frequenz_MHz[3] = p.f;
}

float Rechnen(const Pfad& p) {
    Setzen(p);
    float E = -12345.0f;
    Feldstärke_Tervold(E);
    return E;
}

class Tervold : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Ausbreitungskurven_Laden_1();
        Ausbreitungskurven_Laden_2();
        Ausbreitungskurven_Laden_3();
    }
    void SetUp() override {
        Tervold_Fehler = {};
        Sprachtexte[457] = "Laufzeitfehler im Berechnungsmodell";
        Sprachtexte[54] = "Tervold Modell";
    }
    void TearDown() override { Tervold_Fehler = {}; }
};

}  // namespace

TEST_F(Tervold, Rechenbeispiele) {
    // Land: table entry 30.0, KDelta -10.395, Efs 67.0, F 0.988537: 67 - (67 - 40.395) F = 40.700
    EXPECT_NEAR(Rechnen(Eben(100, 1, 100)), 40.6999, 0.01);
    // Sea: table entry 44.0, Efs 57.4576: 57.4576 - 13.4576 F = 44.154
    EXPECT_NEAR(Rechnen(Eben(300, 1, 300, 1)), 44.1543, 0.01);
    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 0);
}

TEST_F(Tervold, StandortUndKurzePfade) {
    Pfad p = Eben(0, 0.1, 1);
    EXPECT_FLOAT_EQ(Rechnen(p), 999.9f);
    p.d = 0.001;
    EXPECT_FLOAT_EQ(Rechnen(p), 999.9f);
    // d below the step: free space P + 77 - 20 lg d = 30 + 77 + 59.1721 (d 0.0011) and + 26.0206 (d 0.05)
    p.d = 0.0011;
    EXPECT_NEAR(Rechnen(p), 166.1721, 1e-3);
    p.d = 0.05;
    EXPECT_NEAR(Rechnen(p), 133.0206, 1e-3);
    // 0.1 km in double lies just below the axis value 0.1 in single precision; bracketed in single
    // precision it is the exact hit (0, 1), and the value is the 0.1 km entry (127.0)
    Pfad q = Eben(0.1, 0.1, 1);
    q.hT = 20;
    q.hR = 2;
    EXPECT_NEAR(Rechnen(q), 127.0, 0.01);
    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 0);
}

// Flat and shaped profiles against the reference transcription.
TEST_F(Tervold, FälleGegenDieReferenz) {
    auto mit = [](Pfad p, std::function<void(Pfad&)> ändern) { ändern(p); return p; };
    struct Fall { const char* name; Pfad pfad; double erwartet; } fälle[] = {
        // n = 1: effective heights are hT and hR, no averaging; far interpolation at 0.15 km
        {"n = 1, 0.15 km", mit(Eben(0.15, 0.1, 1), [](Pfad& p) { p.hT = 20; p.hR = 2; }), 120.6150},
        // frequency correction F: 0.812284 at 100 MHz, 1.110713 at 1000 MHz on the land example
        {"100 MHz", mit(Eben(100, 1, 100), [](Pfad& p) { p.f = 100; }), 45.3891},
        {"1000 MHz", mit(Eben(100, 1, 100), [](Pfad& p) { p.f = 1000; }), 37.4494},
        // land value above free space (89.5 at 15 km, 1200 m) capped at 107 - 20 lg 15 = 83.478
        {"Landwert begrenzt", mit(Eben(15, 1, 15), [](Pfad& p) { p.hT = 1200; }), 83.4782},
        {"heff1 1.5: keine Korrektur", mit(Eben(100, 1, 100), [](Pfad& p) { p.hT = 1.5; }), 30.8145},
        {"See, 10 %", mit(Eben(50, 1, 50, 1), [](Pfad& p) { p.Z = 10; }), 57.4802},
        {"Stadt, 10 %", mit(Eben(50, 1, 50, 8), [](Pfad& p) { p.Z = 10; }), 33.5576},
        {"Land, 10 %", mit(Eben(50, 1, 50, 0), [](Pfad& p) { p.Z = 10; }), 51.2474},
        // 20 land, 20 sea and 11 urban points, in the two weightings
        {"gemischt, 10 %", mit(Eben(50, 1, 50), [](Pfad& p) {
             for (int k = 20; k < 40; ++k) p.klassen[k] = 1;
             for (int k = 40; k <= 50; ++k) p.klassen[k] = 8;
             p.Z = 10; }), 49.8762},
        {"gemischt, 1 %", mit(Eben(50, 1, 50), [](Pfad& p) {
             for (int k = 20; k < 40; ++k) p.klassen[k] = 1;
             for (int k = 40; k <= 50; ++k) p.klassen[k] = 8; }), 54.2535},
        // terrain irregularity with its distance ramp (0 at 10 and 400 km) and the clearance angles
        {"Sägezahn 10 km", Sägezahn(10), 75.3556},
        {"Sägezahn 30 km", Sägezahn(30), 46.3784},
        {"Sägezahn 75 km", Sägezahn(75), 27.9005},
        {"Sägezahn 150 km", Sägezahn(150), -0.0398},
        {"Sägezahn 250 km", Sägezahn(250), -13.2816},
        {"Sägezahn 350 km", Sägezahn(350), -24.1430},
        {"Sägezahn 400 km", Sägezahn(400), -47.7937},
        // a 60 m ridge 1 km before the receiver: KR -11.31 dB; an 80 m ridge 1 km after the station: KT -16.88 dB
        {"Kante vor Empfänger", mit(Eben(40, 1, 40), [](Pfad& p) { p.höhen[39] = 60; p.Z = 50; p.hT = 100; }), 38.2713},
        {"Kante nach Sender", mit(Eben(40, 1, 40), [](Pfad& p) { p.höhen[1] = 80; p.Z = 50; p.hT = 20; }), 21.0536},
    };
    for (auto& f : fälle) EXPECT_NEAR(Rechnen(f.pfad), f.erwartet, 0.01) << f.name;
    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 0);
}

TEST_F(Tervold, KorrekturenFlacherPfade) {
    const double F = 0.988537;  // 600 MHz
    // Flat land: no clearance-angle correction, terrain irregularity 10 m, so
    // KDelta = (10/390 + 1) 14.5 lg(10/50) = -10.3953 dB in full at 100 km; table entry 30.0.
    EXPECT_NEAR(Rechnen(Eben(100, 1, 100)), 67 - (67 - (30.0 + 10.3953)) * F, 1e-3);
    // Low antennas: only CT (CR) differs between an effective height below 1.5 m and 1.5 m, since
    // the curve height takes the 1.5 m floor either way; the difference is F x C, with
    // C = 21.3 - 20 lg J(6.579 - 0.552 heff) at the station, 6.679 at the receiver.
    struct Fall { double hT, hR, C; } fälle[] = {
        {1.0, 10, -0.381795}, {0.0, 10, -1.133537}, {150, 1.0, -0.522832}, {150, 0.0, -1.263102}};
    for (auto& f : fälle) {
        Pfad a = Eben(100, 1, 100), b = a;
        a.hT = f.hT;
        a.hR = f.hR;
        b.hT = f.hT < 1.5 ? 1.5 : f.hT;
        b.hR = f.hR < 1.5 ? 1.5 : f.hR;
        EXPECT_NEAR(Rechnen(a) - Rechnen(b), F * f.C, 1e-3) << f.hT << " " << f.hR;
    }
}

// Water and urban at one point (class 9): the weights are scaled to sum 1; paths without such
// points keep the plain weights. Expected values from tests/engine/tervold_reference.py.
TEST_F(Tervold, GewichteÜberEinsWerdenSkaliert) {
    struct Fall { const char* name; int Z; int wasser_stadt, see, stadt; double E; } fälle[] = {
        // 51 points: first the water-and-urban ones, then land, sea and urban as given
        {"alles Wasser und Stadt", 1, 51, 0, 0, 69.5404},
        {"alles Wasser und Stadt", 10, 51, 0, 0, 45.5189},
        {"alles Wasser und Stadt", 50, 51, 0, 0, 44.2832},
        {"26 Wasser und Stadt, 25 Stadt", 1, 26, 0, 25, 41.8138},
        {"26 Wasser und Stadt, 25 Stadt", 10, 26, 0, 25, 41.6354},
        {"26 Wasser und Stadt, 25 Stadt", 50, 26, 0, 25, 40.8009},
        {"20 Land, 20 See, 11 Stadt", 1, 0, 20, 11, 54.2535},
        {"20 Land, 20 See, 11 Stadt", 10, 0, 20, 11, 49.8762},
        {"20 Land, 20 See, 11 Stadt", 50, 0, 20, 11, 48.3256},
    };
    for (const Fall& f : fälle) {
        Pfad p = Eben(50, 1, 50);
        const int land = 51 - f.wasser_stadt - f.see - f.stadt;
        size_t k = 0;
        for (int i = 0; i < f.wasser_stadt; ++i) p.klassen[k++] = 9;
        for (int i = 0; i < land; ++i) p.klassen[k++] = 0;
        for (int i = 0; i < f.see; ++i) p.klassen[k++] = 1;
        for (int i = 0; i < f.stadt; ++i) p.klassen[k++] = 8;
        p.Z = f.Z;
        EXPECT_NEAR(Rechnen(p), f.E, 1e-3) << f.name << ", Z " << f.Z;
    }
}

// A run-time error in one cell leaves the cell as it was and is counted; the pass shows one message
// for all of them.
TEST_F(Tervold, LaufzeitfehlerWerdenGezähltUndEinmalGemeldet) {
    Meldungsrekorder rekorder;
    std::vector<Pfad> fehlerhaft;
    Pfad p = Eben(100, 1, 100);
    p.P = std::numeric_limits<double>::quiet_NaN();  // result not a finite number
    fehlerhaft.push_back(p);
    p = Eben(100, 1, 100);
    p.P = std::numeric_limits<double>::infinity();
    fehlerhaft.push_back(p);
    p = Eben(0.06, 0.01, 6);  // 0.06 km lies below the distance axis: index -1
    fehlerhaft.push_back(p);
    p = Eben(100, 1, 100);
    p.Z = 5;  // no table for 5 % of the time
    fehlerhaft.push_back(p);

    for (auto& f : fehlerhaft) {
        Setzen(f);
        float E = 12.5f;
        Feldstärke_Tervold(E);
        EXPECT_EQ(E, 12.5f);
    }
    // profile end beyond the profile arrays
    Setzen(Eben(100, 1, 100));
    Pfadprofil.Profil_Ende = 30000;
    float E = 7.0f;
    Feldstärke_Tervold(E);
    EXPECT_EQ(E, 7.0f);

    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 5);
    EXPECT_TRUE(rekorder.Texte.empty());
    // a good cell in between is written and not counted
    EXPECT_NEAR(Rechnen(Eben(100, 1, 100)), 40.6999, 0.01);
    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 5);

    Modellfehler_Melden();
    ASSERT_EQ(rekorder.Texte.size(), 1u);
    EXPECT_EQ(rekorder.Texte[0], "Laufzeitfehler im Berechnungsmodell Tervold Modell (5)");
    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 0);
    Modellfehler_Melden();
    EXPECT_EQ(rekorder.Texte.size(), 1u);
}

// The core on a record of the station's and the run's values and a path of its own gives, bit for
// bit, what the entry point gives on the shared records, also after every record has changed; a
// failure is returned, leaves the value and counts nothing.
TEST_F(Tervold, KernRechnetNurAusSeinenEingaben) {
    Pfad kante = Eben(40, 1, 40);
    kante.höhen[39] = 60;
    kante.Z = 50;
    kante.hT = 100;
    Pfad gemischt = Eben(50, 1, 50);
    for (int k = 20; k < 40; ++k) gemischt.klassen[k] = 1;
    for (int k = 40; k <= 50; ++k) gemischt.klassen[k] = 8;
    Pfad niedrig = Eben(100, 1, 100);
    niedrig.hT = 1.0;
    niedrig.hR = 0.0;
    niedrig.f = 1000;
    const Pfad fälle[] = {Eben(100, 1, 100), Eben(300, 1, 300, 1), Eben(0.05, 0.1, 1), Sägezahn(30), Sägezahn(250),
                          kante, gemischt, niedrig};
    auto pfad = std::make_unique<TPfadprofil>();
    for (const Pfad& f : fälle) {
        SCOPED_TRACE(f.d);
        const float einstieg = Rechnen(f);
        const TTervold_Eingaben e = Tervold_Eingaben_Von(Laufparameter.Aktuelle_Funkstelle);
        *pfad = Pfadprofil;
        // everything the entry point read is something else now
        Pfadprofil = {};
        Funkstelle.Sendeantennenhöhe[3] = 7;
        Funkstelle.Frequenz_MHz[3] = 47;
        Laufparameter.Empfangsantennenhöhe = 3;
        Laufparameter.Zeitprozent = 5;
        Laufparameter.Aktuelle_Funkstelle = 0;
        float E = -1.0f;
        EXPECT_EQ(Feldstärke_Tervold_Kern(e, *pfad, E), Zellfehler::Keiner);
        EXPECT_EQ(std::memcmp(&E, &einstieg, sizeof E), 0) << E << " " << einstieg;
    }

    Setzen(Eben(100, 1, 100));
    TTervold_Eingaben e = Tervold_Eingaben_Von(3);
    e.Zeitprozent = 5;  // no table
    float E = 12.5f;
    EXPECT_EQ(Feldstärke_Tervold_Kern(e, Pfadprofil, E), Zellfehler::Laufzeitfehler);
    e.Zeitprozent = 1;
    Pfadprofil.ERP_Richtung = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Feldstärke_Tervold_Kern(e, Pfadprofil, E), Zellfehler::Laufzeitfehler);
    EXPECT_EQ(E, 12.5f);
    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 0);
}
