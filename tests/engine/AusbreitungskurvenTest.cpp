/*
 * Checks the propagation curves held in the global Ausbreitungskurven: 39 distances by 18 heights
 * for land, sea and town, plus the two axes. Three load functions fill that shared object, and the
 * lookup functions turn a distance or height into a pair of axis indices. The first test calls the
 * load functions itself and watches what each one writes; the others use a fixture that loads all
 * three parts first. They then compare fixed entries and whole rows, relations between tables, and
 * the interval results at and beyond the ends of the axes.
 */
#include "engine/Ausbreitungskurven.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A table with the name used in failure messages; werte points into the global object and is not
// owned.
struct Tabelle {
    const char* name;
    float* werte;
};

std::vector<Tabelle> Alle_Tabellen() {
    auto& a = Ausbreitungskurven;
    return {{"Land_1", a.Kurve_Land_1}, {"Land_10", a.Kurve_Land_10}, {"Land_50", a.Kurve_Land_50},
            {"See_1", a.Kurve_See_1},   {"See_10", a.Kurve_See_10},   {"See_50", a.Kurve_See_50},
            {"Stadt", a.Kurve_Stadt}};
}

// Fills every table and both axes; a single part leaves the members of the other two untouched.
void Laden() {
    Ausbreitungskurven_Laden_1();
    Ausbreitungskurven_Laden_2();
    Ausbreitungskurven_Laden_3();
}

// Tables are stored row by row: i is the distance index, j the height index. Row 18, column 13 is
// element 18 * 18 + 13 = 337, the value for 100 km and 9600 m.
float T(const float* t, int i, int j) { return t[18 * i + j]; }

// Compares row i of a with row k of b exactly, without tolerance, so one differing height is
// enough for false.
bool Zeilen_Gleich(const float* a, int i, const float* b, int k) {
    for (int j = 0; j < 18; ++j)
        if (a[18 * i + j] != b[18 * k + j]) return false;
    return true;
}

// Free-space value for 1 kW to 0.1 dB, computed here from its formula.
float Freiraum(double d) { return static_cast<float>(std::round((107.0 - 20.0 * std::log10(d)) * 10.0) / 10.0); }

// Row index of a distance, so that tests can name kilometres: I(1) is 6, I(300) is 21. The match
// is exact, so only the listed values work; anything else gives -1, which T would turn into an
// index before the table.
constexpr int I(double km) {
    constexpr double D[] = {0.1, 0.15, 0.2, 0.3, 0.5, 0.7, 1, 1.5, 2, 3, 5, 7, 10, 15, 20, 30, 50, 70, 100,
                            150, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500,
                            1600, 1700, 1800, 1900, 2000};
    for (int i = 0; i < 39; ++i)
        if (D[i] == km) return i;
    return -1;
}

class Kurven : public ::testing::Test {
protected:
    // Reloading before each test keeps the tests independent of their order.
    void SetUp() override { Laden(); }
};

}  // namespace

// Each part writes exactly its own members, every element of them, and nothing else.
TEST(Kurven_Laden, JederTeilSchreibtGenauSeineMitglieder) {
    // NaN marks an element as not written, since no loaded value may be NaN. Zero would not do: it
    // is a real table value, as at 300 km and 37.5 m in Kurve_Land_1.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto& a = Ausbreitungskurven;
    auto füllen = [&](float* p, int n) { for (int k = 0; k < n; ++k) p[k] = nan; };
    auto voll = [](const float* p, int n) { for (int k = 0; k < n; ++k) if (std::isnan(p[k])) return false; return true; };
    auto leer = [](const float* p, int n) { for (int k = 0; k < n; ++k) if (!std::isnan(p[k])) return false; return true; };
    struct M { float* p; int n; int teil; } mitglieder[] = {
        {a.Kurven_Entfernungen, 39, 1}, {a.Kurven_Höhen, 18, 1}, {a.Kurve_Land_1, 702, 1}, {a.Kurve_Land_10, 702, 1},
        {a.Kurve_Land_50, 702, 2}, {a.Kurve_See_1, 702, 2}, {a.Kurve_See_10, 702, 2}, {a.Kurve_See_50, 702, 2},
        {a.Kurve_Stadt, 702, 3}};
    int summe = 0;
    // All members are marked before the first load, because the global object may still hold
    // values from an earlier test.
    for (auto& m : mitglieder) { füllen(m.p, m.n); summe += m.n; }
    // 39 + 18 + 7 * 702 = 4971, so a member dropped from the list or given a wrong length shows
    // here.
    EXPECT_EQ(summe, 4971);
    void (*teile[])() = {Ausbreitungskurven_Laden_1, Ausbreitungskurven_Laden_2, Ausbreitungskurven_Laden_3};
    for (int t = 1; t <= 3; ++t) {
        teile[t - 1]();
        for (auto& m : mitglieder) {
            // Loads accumulate: after part t the members of parts 1 to t must be full and the
            // later ones still all NaN. After part 1, for example, Kurve_Stadt must be untouched.
            if (m.teil <= t) EXPECT_TRUE(voll(m.p, m.n)) << "Teil " << t << ", Mitglied von Teil " << m.teil;
            else EXPECT_TRUE(leer(m.p, m.n)) << "Teil " << t << " schreibt in Teil " << m.teil;
        }
    }
}

TEST_F(Kurven, AchsenUndFesteEinträge) {
    const float D[] = {0.1f, 0.15f, 0.2f, 0.3f, 0.5f, 0.7f, 1, 1.5f, 2, 3, 5, 7, 10, 15, 20, 30, 50, 70, 100, 150, 200,
                       300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
    const float H[] = {1.5f, 3, 4.5f, 9, 18, 37.5f, 75, 150, 300, 600, 1200, 2400, 4800, 9600, 20000, 40000, 60000, 80000};
    for (int i = 0; i < 39; ++i) EXPECT_EQ(Ausbreitungskurven.Kurven_Entfernungen[i], D[i]);
    for (int j = 0; j < 18; ++j) EXPECT_EQ(Ausbreitungskurven.Kurven_Höhen[j], H[j]);

    auto& a = Ausbreitungskurven;
    EXPECT_EQ(a.Kurve_Land_1[18 * 18 + 13], 78.0f);
    EXPECT_EQ(a.Kurve_Stadt[0], 104.4f);
    EXPECT_EQ(T(a.Kurve_Land_1, I(300), 5), 0.0f);
    for (const float* t : {a.Kurve_Land_1, a.Kurve_Land_10, a.Kurve_Land_50})
        for (int j = 10; j <= 13; ++j) EXPECT_EQ(T(t, I(15), j), 89.5f) << j;
}

TEST_F(Kurven, BezeichnendeZeilen) {
    auto& a = Ausbreitungskurven;
    // Appends n copies of x to the listed start of a row; start and copies must add up to 18, as
    // in 1 + 17 for the first case.
    auto wiederholt = [](std::vector<float> v, float x, int n) { v.insert(v.end(), n, x); return v; };
    struct Fall { const char* name; const float* t; int i; std::vector<float> werte; } fälle[] = {
        {"Land_1 0.1", a.Kurve_Land_1, I(0.1), wiederholt({125.5f}, 127, 17)},
        {"Land_1 1", a.Kurve_Land_1, I(1), wiederholt({82, 88, 92, 98, 104}, 107, 13)},
        {"Land_1 100", a.Kurve_Land_1, I(100), {20, 20, 20, 20, 21, 22.5f, 25.5f, 30, 34.5f, 41.5f, 50, 57, 67, 78, 67, 67, 67, 67}},
        {"Land_50 1000", a.Kurve_Land_50, I(1000), {-81.5f, -81.3f, -81.1f, -80.8f, -80.3f, -79.6f, -78.6f, -77.2f, -75.3f,
                                                     -72.5f, -68.6f, -63.9f, -57.1f, -47.7f, -33.3f, -10.9f, 16.1f, 37.1f}},
        {"See_1 300", a.Kurve_See_1, I(300), wiederholt(wiederholt({40, 42.5f, 43.5f}, 44, 11), 57.5f, 4)},
        {"Stadt 0.1", a.Kurve_Stadt, I(0.1), wiederholt({104.4f, 108.3f, 110.6f, 114.6f, 118.6f, 122.9f, 126.9f}, 127, 11)},
        {"Stadt 1", a.Kurve_Stadt, I(1), wiederholt({67, 72.1f, 75, 80, 85.1f, 90.4f, 95.5f, 100.5f}, 107, 10)},
    };
    for (auto& f : fälle) {
        // Stops before the loop below could read past the end of a row typed too short.
        ASSERT_EQ(f.werte.size(), 18u) << f.name;
        for (int j = 0; j < 18; ++j) EXPECT_EQ(T(f.t, f.i, j), f.werte[j]) << f.name << " Spalte " << j;
    }
}

TEST_F(Kurven, FreiraumwerteWoDieKurveIhnErreicht) {
    auto& a = Ausbreitungskurven;
    for (auto& t : Alle_Tabellen()) {
        bool stadt = t.werte == a.Kurve_Stadt;
        // The town curve reaches free space only from 150 m (column 7) at 0.1 km, the others
        // already from 3 m.
        for (int j = stadt ? 7 : 1; j < 18; ++j) EXPECT_EQ(T(t.werte, I(0.1), j), 127.0f) << t.name << j;
        for (int j = stadt ? 8 : 5; j < 18; ++j) EXPECT_EQ(T(t.werte, I(1), j), 107.0f) << t.name << j;
    }
    // the listed free-space values, in the highest column of the land 1 % table
    struct Fall { double d; float wert; } fälle[] = {{0.1, 127.0f}, {0.15, 123.5f}, {1, 107.0f}, {7, 90.1f}, {10, 87.0f},
                                                     {70, 70.1f}, {100, 67.0f}, {600, 51.4f}, {1000, 47.0f}};
    for (auto& f : fälle) {
        // The formula is held against the literal first, so an error in the helper is told apart
        // from one in the table.
        EXPECT_EQ(Freiraum(f.d), f.wert) << f.d;
        EXPECT_EQ(T(a.Kurve_Land_1, I(f.d), 17), f.wert) << f.d;
    }
}

TEST_F(Kurven, ZehntelDezibelUndWertebereich) {
    float tief = 1e9f, hoch = -1e9f;
    for (auto& t : Alle_Tabellen()) {
        for (int k = 0; k < 702; ++k) {
            float v = t.werte[k];
            // Rounds to whole tenths and back: 22.5 gives 225 and 22.5 again, while 22.54 would
            // come back as 22.5 and fail.
            double zehntel = std::round(v * 10.0);
            EXPECT_FLOAT_EQ(v, static_cast<float>(zehntel / 10.0)) << t.name << " " << k;
            tief = std::min(tief, v);
            hoch = std::max(hoch, v);
        }
    }
    EXPECT_EQ(tief, -165.5f);
    EXPECT_EQ(hoch, 127.0f);
}

TEST_F(Kurven, GleicheZeilenVonLandUndSee) {
    auto& a = Ausbreitungskurven;
    for (int i = I(0.1); i <= I(3); ++i) {
        EXPECT_TRUE(Zeilen_Gleich(a.Kurve_See_1, i, a.Kurve_Land_1, i)) << i;
        EXPECT_TRUE(Zeilen_Gleich(a.Kurve_See_10, i, a.Kurve_Land_10, i)) << i;
        EXPECT_TRUE(Zeilen_Gleich(a.Kurve_See_50, i, a.Kurve_Land_50, i)) << i;
    }
    // At 5 km only the 1 % and 10 % tables are compared; the 50 % tables are covered up to 3 km
    // and again from 700 km.
    EXPECT_TRUE(Zeilen_Gleich(a.Kurve_See_1, I(5), a.Kurve_Land_1, I(5)));
    EXPECT_TRUE(Zeilen_Gleich(a.Kurve_See_10, I(5), a.Kurve_Land_10, I(5)));
    for (int i = I(700); i <= I(2000); ++i) EXPECT_TRUE(Zeilen_Gleich(a.Kurve_See_50, i, a.Kurve_Land_50, i)) << i;
}

TEST_F(Kurven, KeineStadtzeileGleichtEinerAnderenZeile) {
    auto& a = Ausbreitungskurven;
    for (auto& t : Alle_Tabellen()) {
        // The town table is left out because each of its rows would equal itself.
        if (t.werte == a.Kurve_Stadt) continue;
        for (int i = 0; i < 39; ++i)
            for (int k = 0; k < 39; ++k)
                EXPECT_FALSE(Zeilen_Gleich(a.Kurve_Stadt, i, t.werte, k)) << "Stadt " << i << " = " << t.name << " " << k;
    }
}

TEST_F(Kurven, AchtKommaVierDezibelJeHundertKilometer) {
    auto& a = Ausbreitungskurven;
    struct Fall { const char* name; const float* t; double ab; } fälle[] = {
        {"Land_1", a.Kurve_Land_1, 400}, {"Land_10", a.Kurve_Land_10, 700},
        {"Land_50", a.Kurve_Land_50, 700}, {"See_50", a.Kurve_See_50, 700}};
    // From each start distance on, rows lie 100 km apart, so neighbouring rows differ by one step.
    // Land_50 at 1.5 m has -81.5 at 1000 km; ten steps of 8.4 lead to -165.5 at 2000 km, the
    // lowest value of all tables.
    for (auto& f : fälle)
        for (int i = I(f.ab) + 1; i <= I(2000); ++i)
            for (int j = 0; j <= 10; ++j) {
                double stufe = static_cast<double>(T(f.t, i - 1, j)) - T(f.t, i, j);
                EXPECT_NEAR(stufe, 8.4, 1e-4) << f.name << " Zeile " << i << " Spalte " << j;
            }
}

// Smooth where the physics is: no rise with distance, no fall with height below free space, and
// the field exceeded for 1 % of the time at least that for 10 %, that at least that for 50 %.
TEST_F(Kurven, MonotonInEntfernungHöheUndZeit) {
    auto& a = Ausbreitungskurven;
    for (auto& t : Alle_Tabellen()) {
        for (int i = 1; i < 39; ++i)
            for (int j = 0; j < 18; ++j) EXPECT_LE(T(t.werte, i, j), T(t.werte, i - 1, j)) << t.name << " " << i << " " << j;
        for (int i = 0; i < 39; ++i) {
            float fs = Freiraum(a.Kurven_Entfernungen[i]);
            // The minimum allows a fall from above free space down to it, but no further. Land_1
            // at 100 km drops from 78 at 9600 m to 67 at 20000 m, which passes because free space
            // there is 67.
            for (int j = 1; j < 18; ++j)
                EXPECT_GE(T(t.werte, i, j), std::min(T(t.werte, i, j - 1), fs)) << t.name << " " << i << " " << j;
        }
    }
    const float* paare[][2] = {{a.Kurve_Land_1, a.Kurve_Land_10}, {a.Kurve_Land_10, a.Kurve_Land_50},
                               {a.Kurve_See_1, a.Kurve_See_10}, {a.Kurve_See_10, a.Kurve_See_50},
                               {a.Kurve_Land_50, a.Kurve_Stadt}};
    // Equal layout lets the pairs be compared element by element; the chain on land ends with the
    // town curve, which may not exceed Land_50.
    for (auto& p : paare)
        for (int k = 0; k < 702; ++k) EXPECT_GE(p[0][k], p[1][k]) << k;
}

// A distance that hits an axis value still gives the pair (i, i + 1): 100 km is (18, 19). From
// 2000 km on both indices stay at 38, and below 0.1 km the lower one is -1, which is no valid row
// and must be handled before indexing.
TEST_F(Kurven, Entfernungsintervall) {
    struct Fall { float d; int lo, hi; } fälle[] = {
        {0.1f, 0, 1}, {0.15f, 1, 2}, {17.3f, 13, 14}, {100.0f, 18, 19}, {1999.9f, 37, 38}, {2000.0f, 38, 38}, {2500.0f, 38, 38},
        {0.05f, -1, 0}};
    for (auto& f : fälle) {
        // 99 is no expected index, so an output left unwritten fails the comparison.
        int16_t lo = 99, hi = 99;
        Entfernungsintervall(f.d, lo, hi);
        EXPECT_EQ(lo, f.lo) << f.d;
        EXPECT_EQ(hi, f.hi) << f.d;
    }
}

// Unlike distances, an exact height gives the same index twice: 9600 m is (13, 13), and 10000 m
// lies between 13 and 14. Heights outside the axis are held at its ends, so no index here is
// negative.
TEST_F(Kurven, Höhenintervall) {
    // 1.5000000001 is 1.5 in single precision: an exact hit there, not the bracket (0, 1)
    struct Fall { double hc; int lo, hi; } fälle[] = {
        {0.225, 0, 0}, {1.5, 0, 0}, {1.5000000001, 0, 0}, {2.0, 0, 1}, {9600, 13, 13}, {10000, 13, 14},
        {80000, 17, 17}, {100000, 17, 17}};
    for (auto& f : fälle) {
        int16_t lo = 99, hi = 99;
        Höhenintervall(f.hc, lo, hi);
        EXPECT_EQ(lo, f.lo) << f.hc;
        EXPECT_EQ(hi, f.hi) << f.hc;
    }
}
