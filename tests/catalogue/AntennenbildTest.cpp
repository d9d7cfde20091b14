// The polar diagram's geometry: scale end, radii, and where the curve's points lie.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../Testumgebung.h"
#include "catalogue/Anlage2B.h"
#include "catalogue/Antennenbild.h"

namespace {

// One row pairs a pattern's largest attenuation with the scale end expected for it. The label
// becomes part of the test's name, where googletest takes no decimal point, hence D43_9 for 43.9.
struct Skalenfall {
    const char* bezeichnung;
    float amax;
    int16_t S;
};

class Skala : public ::testing::TestWithParam<Skalenfall> {};

TEST_P(Skala, Skalenende) { EXPECT_EQ(Skalenende(GetParam().amax), GetParam().S); }

INSTANTIATE_TEST_SUITE_P(Grenzen, Skala,
                         ::testing::Values(Skalenfall{"Null", 0, 43}, Skalenfall{"D43_9", 43.9f, 43},
                                           Skalenfall{"D44", 44, 53}, Skalenfall{"D53_99", 53.99f, 53},
                                           Skalenfall{"D54", 54, 63}, Skalenfall{"D64", 64, 73},
                                           Skalenfall{"D73_9", 73.9f, 73}, Skalenfall{"D74", 74, 83},
                                           Skalenfall{"D500", 500, 83}),
                         [](const ::testing::TestParamInfo<Skalenfall>& i) { return std::string(i.param.bezeichnung); });

// The search has 0 as its floor, so a pattern of nothing but -5 still yields 0 and with it the
// smallest scale; a positive value anywhere in the table wins.
TEST(Antennenbild, MaximumIstMindestensNull) {
    std::array<float, 3600> A{};
    A.fill(-5);
    EXPECT_EQ(Diagramm_Maximum(A), 0.0f);
    A[1234] = 61.5f;
    EXPECT_EQ(Diagramm_Maximum(A), 61.5f);
}

TEST(Antennenbild, MaßeAusDemBildschirm) {
    // 1024 × 768 pixels at 15 twips: 0.37 H = 4262.4 is smaller than 0.3 W = 4608
    const Diagrammmaße m = Diagramm_Maße(1024 * 15.0, 768 * 15.0);
    // The centre lies at half the width and 0.45 of the height: 15360 / 2 = 7680 and 0.45 × 11520
    // = 5184.
    EXPECT_EQ(m.Mx, 7680);
    EXPECT_EQ(m.My, 5184);
    EXPECT_EQ(m.R, 4262);
    // a tall screen keeps 0.3 W
    const Diagrammmaße hoch = Diagramm_Maße(1000, 3000);
    EXPECT_EQ(hoch.R, 300);
    // halves to even: 0.45 × 10 = 4.5 → 4, W / 2 = 2.5 → 2
    const Diagrammmaße halb = Diagramm_Maße(5, 10);
    EXPECT_EQ(halb.Mx, 2);
    EXPECT_EQ(halb.My, 4);
}

// Distance of a curve point from the diagram's centre, to be compared with a ring's radius.
double Abstand(const Kurvenpunkt& p, const Diagrammmaße& m) { return std::hypot(p.x - m.Mx, p.y - m.My); }

TEST(Antennenbild, NullDiagrammLiegtAufDemNullDbKreis) {
    const Diagrammmaße m{5000, 4000, 3000};
    std::array<float, 3600> A{};
    std::array<Kurvenpunkt, 3600> P;
    Diagrammpunkte(A, m, Skalenende(Diagramm_Maximum(A)), P);
    EXPECT_EQ(P[0].x, 5000);
    // The index counts tenths of a degree and y grows downwards, so 0° lies at 4000 - 3000.
    EXPECT_EQ(P[0].y, 1000);  // 0° at the top
    EXPECT_NEAR(P[900].x, 8000, 1);  // 90° to the right
    EXPECT_NEAR(P[900].y, 4000, 1);
    EXPECT_NEAR(P[1800].y, 7000, 1);  // 180° at the bottom
    EXPECT_NEAR(P[2700].x, 2000, 1);  // 270° to the left
    for (const auto& p : P) ASSERT_NEAR(Abstand(p, m), 3000, 1.5);
}

// Unlimited, 43.5 dB would give 4300 × (43 - 43.5) / 43 = -50, a point on the far side of the
// centre. The limit of S - 1 keeps the curve on its own side, 100 from the centre.
TEST(Antennenbild, ÜberDemSkalenendeAmInnerstenRing) {
    // 43.5 dB on the 43 dB scale is drawn at S - 1 = 42 dB: radius R / 43
    const Diagrammmaße m{5000, 4000, 4300};
    std::array<float, 3600> A{};
    A.fill(43.5f);
    const int16_t S = Skalenende(Diagramm_Maximum(A));
    ASSERT_EQ(S, 43);
    EXPECT_DOUBLE_EQ(Ringradius(m, S, 42), 100);
    std::array<Kurvenpunkt, 3600> P;
    Diagrammpunkte(A, m, S, P);
    EXPECT_EQ(P[0].y, 3900);
    for (const auto& p : P) ASSERT_NEAR(Abstand(p, m), 100, 1.5);
}

TEST(Antennenbild, WeitAusserhalbDerSkalaBleibtImBild) {
    const Diagrammmaße m{5000, 4000, 3000};
    std::array<float, 3600> A{};
    A[0] = -1e9f;
    A[900] = -1e30f;
    A[1800] = 1e30f;
    std::array<Kurvenpunkt, 3600> P;
    // The scale end is passed in directly, because the maximum of this table, 1e30, would select
    // 83.
    Diagrammpunkte(A, m, 43, P);
    // Outwards the radius is capped at 20 R. Without the cap, -1e9 dB would lie about 7e10 from
    // the centre, more than a 32-bit coordinate holds.
    EXPECT_EQ(P[0].y, 4000 - 20 * 3000);
    EXPECT_NEAR(P[900].x, 5000 + 20 * 3000, 1);
    // The huge positive value is limited to 42 dB as well, which leaves R / 43, about 70.
    EXPECT_NEAR(Abstand(P[1800], m), 3000.0 / 43, 1.5);
    // a negative value lies outside the 0 dB circle
    A.fill(-3);
    Diagrammpunkte(A, m, 43, P);
    EXPECT_NEAR(Abstand(P[450], m), 3000.0 * 46 / 43, 1.5);
}

// An Annex 2B pattern drawn as a polar diagram: both the pattern's points and the curve's points
// are known in one file.
TEST(Antennenbild, Anlage2BDiagrammAlsKurve) {
    Diagrammtabelle A{};
    // A direction still at -1 would be drawn at 4300 × 44 / 43 = 4400, off each of the radii
    // expected below.
    A.fill(-1);
    Anlage2B_Diagramm_Bilden(std::vector<Diagrammpunkt>{{0, 0}, {90, 10}, {180, 20}}, A);
    // With R = 4300 on the 43 dB scale one dB is 100 units, so 10 dB lies 3300 from the centre.
    const Diagrammmaße m{5000, 4000, 4300};
    const int16_t S = Skalenende(Diagramm_Maximum(A));
    ASSERT_EQ(S, 43);
    std::array<Kurvenpunkt, 3600> P;
    Diagrammpunkte(A, m, S, P);
    EXPECT_EQ(P[0].y, 4000 - 4300);                                // 0 dB at 0°
    EXPECT_NEAR(P[900].x, 5000 + 100.0 * (43 - 10), 1);            // 10 dB at 90°
    EXPECT_NEAR(P[1800].y, 4000 + 100.0 * (43 - 20), 1);           // 20 dB at 180°
    EXPECT_NEAR(P[2700].x, 5000 - 100.0 * (43 - 10), 1);           // mirrored at 270°
}

// ---------------------------------------------------------------- reading the file

std::string Werte(int anzahl, const std::string& wert = "1.5") {
    std::string s;
    for (int i = 0; i < anzahl; ++i) s += wert + "\r\n";
    return s;
}

struct Lesefall {
    const char* bezeichnung;
    // A function instead of a finished path, since the table is built before the test's folder
    // exists; it creates what the case needs there and returns the path.
    std::string (*anlegen)(const Testordner&);  // the path to read
    Diagrammlesung ergebnis;
    const char* grund;
};

// Every reason is told in German, whatever language the system speaks.
const Lesefall LESEFÄLLE[] = {
    {"Fehlt", [](const Testordner& o) { return o.Pfad("fehlt.dat"); }, Diagrammlesung::Nicht_Zu_Öffnen,
     "Die Datei oder der Ordner ist nicht vorhanden."},
    {"NameOhneDatei", [](const Testordner&) { return std::string(); }, Diagrammlesung::Nicht_Zu_Öffnen,
     "Die Datei oder der Ordner ist nicht vorhanden."},
    {"Ordner",
     [](const Testordner& o) {
         std::filesystem::create_directory(o.Pfad("ordner.dat"));
         return o.Pfad("ordner.dat");
     },
     Diagrammlesung::Nicht_Zu_Öffnen, "Der Name bezeichnet einen Ordner, keine Datei."},
    {"OrdnerImPfadIstDatei", [](const Testordner& o) { return o.Schreiben("x", "1") + "/a.dat"; },
     Diagrammlesung::Nicht_Zu_Öffnen, "Ein Teil des Pfades ist kein Ordner."},
    {"Zu3599Werten", [](const Testordner& o) { return o.Schreiben("a.dat", Werte(3599)); }, Diagrammlesung::Nicht_Zu_Lesen,
     "Die Datei endet nach 3599 von 3600 Werten."},
    {"Leer", [](const Testordner& o) { return o.Schreiben("a.dat", ""); }, Diagrammlesung::Nicht_Zu_Lesen,
     "Die Datei endet nach 0 von 3600 Werten."},
    {"KeineZahl", [](const Testordner& o) { return o.Schreiben("a.dat", Werte(16) + "abc\r\n" + Werte(3583)); },
     Diagrammlesung::Nicht_Zu_Lesen, "Der 17. Wert ist keine Zahl."},
};

class Diagrammdatei : public ::testing::TestWithParam<Lesefall> {};

// The reason is compared as a whole, so the count and the position in it matter. The case with
// "abc" has 16 + 1 + 3583 = 3600 items: its length is right and only the 17th item can fail.
TEST_P(Diagrammdatei, GrundAufDeutsch) {
    Testordner ordner;
    const Lesefall& f = GetParam();
    std::array<float, 3600> A{};
    // 7 differs from the 1.5 in the files. Some cases fail only after 16 or 3599 good values, so a
    // reader that stored values straight into the table would be noticed at A[0].
    A.fill(7);
    std::string grund;
    EXPECT_EQ(Diagrammdatei_Lesen(f.anlegen(ordner), A, grund), f.ergebnis);
    EXPECT_EQ(grund, f.grund);
    EXPECT_EQ(A[0], 7.0f);  // left as it was
}

INSTANTIATE_TEST_SUITE_P(Fälle, Diagrammdatei, ::testing::ValuesIn(LESEFÄLLE),
                         [](const ::testing::TestParamInfo<Lesefall>& i) { return std::string(i.param.bezeichnung); });

TEST(Diagrammdatei, GanzeDateiWirdGelesen) {
    Testordner ordner;
    std::array<float, 3600> A{};
    std::string grund;
    // Reading stops after 3600 values: the additional line with 99 is neither an error nor stored.
    // 2.25 is exact in binary, so plain equality holds.
    EXPECT_EQ(Diagrammdatei_Lesen(ordner.Schreiben("a.dat", Werte(3600, "2.25") + "99\r\n"), A, grund), Diagrammlesung::Gelesen);
    EXPECT_EQ(A[0], 2.25f);
    EXPECT_EQ(A[3599], 2.25f);
}

}  // namespace
