// Great-circle distance and bearing, the grid lookup and the path profile.
#include "Geländeumgebung.h"

#include "engine/Pfadprofil.h"
#include "engine/Profil.h"
#include "common/Helfer.h"

#include <cmath>
#include <numbers>

namespace {

// Checks distance, bearing, point lookup and path profile against values reached another way:
// spherical formulas, a tile whose heights form a plane, a small grid filled by hand, and the
// single-point functions. A profile test usually loads the global grid, sets Schrittweite, calls
// Profil_Erstellen and reads the results from the global Pfadprofil. The fixtures do not reset
// that object, so each test sets the step before its first profile.
constexpr double RAD = std::numbers::pi / 180;

// Independent spherical formulas (haversine distance, atan2 bearing and destination point).
double Haversine_Km(double b1, double l1, double b2, double l2) {
    double s1 = std::sin((b2 - b1) * RAD / 2), s2 = std::sin((l2 - l1) * RAD / 2);
    double a = s1 * s1 + std::cos(b1 * RAD) * std::cos(b2 * RAD) * s2 * s2;
    // 111.2 / RAD is the sphere's radius in km, about 6371.3, chosen so that one degree of arc is
    // 111.2 km.
    return 111.2 / RAD * 2 * std::asin(std::sqrt(a));
}
double Kurs(double b1, double l1, double b2, double l2) {
    double dl = (l2 - l1) * RAD;
    double y = std::sin(dl) * std::cos(b2 * RAD);
    double x = std::cos(b1 * RAD) * std::sin(b2 * RAD) - std::sin(b1 * RAD) * std::cos(b2 * RAD) * std::cos(dl);
    double k = std::atan2(y, x) / RAD;
    // atan2 gives -180 to 180 degrees; westward courses come out negative and are moved into 180
    // to 360.
    return k < 0 ? k + 360 : k;
}
// Inverse of the two functions above: start, course and distance give the end point. s is the sine
// of the new latitude and is used again for the longitude, which is not wrapped at 180 degrees.
void Ziel(double b1, double l1, double kurs, double km, double& b2, double& l2) {
    double d = km / 111.2 * RAD, a = kurs * RAD, p = b1 * RAD;
    double s = std::sin(p) * std::cos(d) + std::cos(p) * std::sin(d) * std::cos(a);
    b2 = std::asin(s) / RAD;
    l2 = l1 + std::atan2(std::sin(a) * std::sin(d) * std::cos(p), std::cos(d) - std::sin(p) * s) / RAD;
}

TEST(Entfernung, GrosskreisAufDerKugelMit111Komma2KmJeGrad) {
    double km = -1;
    Entfernung_Berechnen(50.0, 7.0, 50.0, 7.0, km);
    EXPECT_EQ(km, 0);
    Entfernung_Berechnen(0.0, 10.0, 0.0, 11.0, km);
    EXPECT_NEAR(km, 111.2, 1e-9);
    Entfernung_Berechnen(50.0, 7.0, 51.0, 8.0, km);
    EXPECT_NEAR(km, 131.79, 0.005);
    const double paare[][4] = {{47.1, 8.2, 47.3, 8.9}, {-33.9, 18.4, 51.5, -0.1}, {44.27, -71.3, 41.5, -81.7}, {10, 20, 10.001, 20.001}};
    for (const auto& p : paare) {
        Entfernung_Berechnen(p[0], p[1], p[2], p[3], km);
        // the arc cosine form loses digits on short paths: a millimetre is its precision there
        EXPECT_NEAR(km, Haversine_Km(p[0], p[1], p[2], p[3]), 1e-9 * km + 1e-6);
    }
}

class Profiltest : public Geländetest {
protected:
    // Plane heights and a class that names the grid node: column % 16 + 16 x (row % 16).
    void Ebene_Laden() {
        kachel::Schreiben(daten(), "TOPO", 8, 47, kachel::Ebene);
        // Neighbouring nodes always differ in class, so a lookup that is off by one row or column
        // is noticed, which the height tolerance alone might not show.
        kachel::Schreiben(daten(), "MORPHO", 8, 47, [](int o, int n) { return int16_t(o % 16 + 16 * (n % 16)); });
        Gebiet(47.0, 47.5, 8.0, 8.5);
        ASSERT_EQ(Laden(), 0);
        // Punkt_Prüfen counts 1200 nodes per degree, which holds only for a 3" grid.
        ASSERT_EQ(Geländeraster.Rasterschritt_Länge, 3);
    }
    // Compares one profile point with the plane and with the class of the nearest node. The height
    // may differ by 0.5 m because the profile stores whole metres. For 47.1 N 8.2 E the column is
    // 240 and the row 120: height 100 + 240 + 2 x 120 = 580, class 0 + 16 x 8 = 128.
    static void Punkt_Prüfen(int i, double b, double l) {
        const double eben = kachel::Ebene_Bei(b, l, 47, 8);
        EXPECT_LE(std::abs(Pfadprofil.Profil_Höhen[i] - eben), 0.5 + 1e-6) << "point " << i;
        const int spalte = static_cast<int>(std::floor((l - 8) * 1200 + 0.5));
        const int zeile = static_cast<int>(std::floor((b - 47) * 1200 + 0.5));
        EXPECT_EQ(Pfadprofil.Profil_Morpho[i], spalte % 16 + 16 * (zeile % 16)) << "point " << i;
    }
};

TEST_F(Profiltest, PfadeUeberDerEbene) {
    Ebene_Laden();
    struct Fall { double schritt, b1, l1, b2, l2; };
    const Fall fälle[] = {
        {1.0, 47.1, 8.2, 47.1 + 5 / 111.2, 8.2},    // due north, 5 km
        {0.5, 47.4, 8.3, 47.3, 8.3},                // due south, 11.12 km
        {1.0, 47.25, 8.1, 47.25, 8.4},              // due east
        {0.3, 47.05, 8.05, 47.45, 8.45},            // north-east
        {0.7, 47.45, 8.42, 47.02, 8.03},            // south-west
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.b1 << " " << f.l1 << " -> " << f.b2 << " " << f.l2);
        Pfadprofil.Schrittweite = f.schritt;
        Profil_Erstellen(f.b1, f.l1, f.b2, f.l2);
        const double km = Haversine_Km(f.b1, f.l1, f.b2, f.l2);
        EXPECT_NEAR(Pfadprofil.Entfernung, km, 1e-8);
        EXPECT_NEAR(Pfadprofil.Azimut, Kurs(f.b1, f.l1, f.b2, f.l2), 1e-6);
        // Expected number of intervals: full steps are added until at most 0.1 m of path remains.
        // For 11.12 km in steps of 0.5 km, 22 steps leave 0.12 km, so the result is 23.
        int ende = 1;
        while (km - ende * f.schritt > 0.0001) ++ende;
        ASSERT_EQ(Pfadprofil.Profil_Ende, ende);
        for (int i = 0; i < ende; ++i) {
            double b, l;
            // Uses the profile's own bearing, checked just above, so that a tiny difference in
            // bearing does not add to the position error.
            Ziel(f.b1, f.l1, Pfadprofil.Azimut, i * f.schritt, b, l);
            Punkt_Prüfen(i, b, l);
        }
        // The last point is the receiver itself, not a multiple of the step, because the last
        // interval is usually shorter.
        Punkt_Prüfen(ende, f.b2, f.l2);
    }
    // the exact directions
    Profil_Erstellen(47.1, 8.2, 47.3, 8.2);
    EXPECT_EQ(Pfadprofil.Azimut, 0);
    Profil_Erstellen(47.3, 8.2, 47.1, 8.2);
    EXPECT_EQ(Pfadprofil.Azimut, 180);
    Profil_Erstellen(47.25, 8.1, 47.25, 8.4);
    // Between two points of equal northern latitude the great circle bends towards the pole, so it
    // starts slightly north of east, here at about 89.89 degrees.
    EXPECT_LT(Pfadprofil.Azimut, 90);
    EXPECT_GT(Pfadprofil.Azimut, 89.8);
}

TEST_F(Profiltest, DerLetzteAbschnittIstBisZuEinemZehntelMeterLaengerAlsEinSchritt) {
    Ebene_Laden();
    Pfadprofil.Schrittweite = 1.0;
    struct Fall { double km; int ende; };
    // The cases sit on both sides of the 0.0001 km limit: 5.00005 leaves 0.00005 after five steps
    // and stays at 5, while 5.0002 leaves 0.0002 and needs a sixth. A path shorter than one step
    // still has one interval.
    for (const Fall f : {Fall{5.0, 5}, Fall{5.00005, 5}, Fall{5.0002, 6}, Fall{4.9999, 5}, Fall{0.5, 1}}) {
        Profil_Erstellen(47.1, 8.2, 47.1 + f.km / 111.2, 8.2);
        EXPECT_EQ(Pfadprofil.Profil_Ende, f.ende) << f.km;
    }
}

TEST_F(Profiltest, BeiDerSenderzelleUndZuVielenSchrittenBleibtDasProfilStehen) {
    Ebene_Laden();
    // 55 serves as a marker: the plane is nowhere below 100 m, so a point that still holds 55 was
    // not written.
    std::fill(std::begin(Pfadprofil.Profil_Höhen), std::end(Pfadprofil.Profil_Höhen), 55);
    Pfadprofil.Profil_Ende = 17;
    Pfadprofil.Schrittweite = 1;
    Profil_Erstellen(47.2, 8.2, 47.2, 8.2);
    EXPECT_EQ(Pfadprofil.Entfernung, 0);
    EXPECT_EQ(Pfadprofil.Azimut, 0);
    EXPECT_EQ(Pfadprofil.Profil_Ende, 0);
    EXPECT_EQ(Pfadprofil.Profil_Höhen[0], 55);

    // The call above set the end to 0, so the marker is renewed to show that the next call leaves
    // it alone.
    Pfadprofil.Profil_Ende = 17;
    Pfadprofil.Schrittweite = 0.0001;  // 5 km would need 50000 steps
    Profil_Erstellen(47.2, 8.2, 47.2 + 5 / 111.2, 8.2);
    EXPECT_NEAR(Pfadprofil.Entfernung, 5, 1e-8);
    EXPECT_EQ(Pfadprofil.Profil_Ende, 17);
    // With too many steps, distance and point 0 are already written when the profile stops; point
    // 1 and the end index keep their old values.
    EXPECT_NE(Pfadprofil.Profil_Höhen[0], 55);
    EXPECT_EQ(Pfadprofil.Profil_Höhen[1], 55);
}

TEST_F(Profiltest, KursVon50Nord7OstNach51Nord8Ost) {
    Pfadprofil.Schrittweite = 200;  // one interval; the grid content does not matter here
    Profil_Erstellen(50.0, 7.0, 51.0, 8.0);
    EXPECT_NEAR(Pfadprofil.Entfernung, 131.79, 0.005);
    EXPECT_NEAR(Pfadprofil.Azimut, 32.07, 0.005);
    EXPECT_EQ(Pfadprofil.Profil_Ende, 1);
    Profil_Erstellen(51.0, 8.0, 50.0, 7.0);  // back: west of the start
    EXPECT_NEAR(Pfadprofil.Azimut, Kurs(51.0, 8.0, 50.0, 7.0), 1e-6);
    EXPECT_GT(Pfadprofil.Azimut, 180);
}

// A grid set by hand: 30" steps, origin 47 N 8 E; the four nodes around (row 7, column 7).
class Rastertest : public Geländetest {
protected:
    // The base set-up runs first, then the whole grid is zeroed before the four nodes are set. A
    // lookup that takes a wrong node thus mixes in a zero and misses the expected value. Rows
    // count northwards and columns eastwards, 120 per degree.
    void SetUp() override {
        Geländetest::SetUp();
        Raster_Füllen(0, 0);
        Geländeraster.Rasterschritt_Länge = 30;
        Geländeraster.Rasterschritt_Breite = 30;
        Geländeraster.Rasterursprung_Breite = 47;
        Geländeraster.Rasterursprung_Länge = 8;
        Geländeraster.Höhe(7, 7) = 100, Geländeraster.Morpho(7, 7) = 1;
        Geländeraster.Höhe(7, 8) = 200, Geländeraster.Morpho(7, 8) = 2;
        Geländeraster.Höhe(8, 7) = 300, Geländeraster.Morpho(8, 7) = 3;
        Geländeraster.Höhe(8, 8) = 500, Geländeraster.Morpho(8, 8) = 4;
    }
};

TEST_F(Rastertest, BilinearMitDerKlasseDesNaechstenKnotensUndDieHaelfteGehtNachOstenUndNorden) {
    // offsets that are exact in binary: 15/256 degree = 7 steps + 1/32, 1/16 degree = 7.5 steps
    const double knapp = 15.0 / 256, halb = 1.0 / 16;
    // The height weighs all four nodes, while the class comes from one node alone. At 7.5 steps
    // both neighbours are equally near, and the class expected is that of column 8 or row 8.
    struct Fall { double db, dl; int höhe, klasse; };
    const Fall fälle[] = {
        {knapp, knapp, 109, 1},  // 103.125 + 203.125 / 32 = 109.47
        {knapp, halb, 158, 2},   // 150 + 250 / 32 = 157.8
        {halb, knapp, 205, 3},   // 103.125 + 203.125 / 2 = 204.69
        {halb, halb, 275, 4},
    };
    for (const auto& f : fälle) {
        double b = 47 + f.db, l = 8 + f.dl;
        int16_t h = -1, m = -1;
        Höhe_Morpho_Punkt(b, l, h, m);
        EXPECT_EQ(h, f.höhe) << f.db << " " << f.dl;
        EXPECT_EQ(m, f.klasse) << f.db << " " << f.dl;
    }
}

// Below sea level the same points give the negated heights, rounded half up as above: the
// rounding goes down for negative values (a conversion towards zero would give -108, -157, -204
// and -274).
TEST_F(Rastertest, UnterNullRundetDieHoeheEbensoNachUnten) {
    // Only the heights change sign, so the interpolated values mirror those of the test above and
    // just the rounding differs: -157.8125 + 0.5 = -157.3125, whose floor is -158.
    for (int r : {7, 8})
        for (int c : {7, 8}) Geländeraster.Höhe(r, c) = static_cast<int16_t>(-Geländeraster.Höhe(r, c));
    const double knapp = 15.0 / 256, halb = 1.0 / 16;
    struct Fall { double db, dl; int höhe; };
    const Fall fälle[] = {
        {knapp, knapp, -109},  // -109.47
        {knapp, halb, -158},   // -157.8
        {halb, knapp, -205},   // -204.69
        {halb, halb, -275},    // -275 exactly: -274.5 rounds down
    };
    for (const auto& f : fälle) {
        int16_t h = -1, m = -1;
        Höhe_Morpho_Punkt(47 + f.db, 8 + f.dl, h, m);
        EXPECT_EQ(h, f.höhe) << f.db << " " << f.dl;
    }
}

TEST_F(Rastertest, PunkteAusserhalbDesRastersLesenNurSeineRaender) {
    // With one value everywhere, every node inside the grid gives 777 and 5. The test therefore
    // shows that no foreign memory is mixed in, not which edge node is taken.
    Raster_Füllen(777, 5);
    const double punkte[][2] = {{89.9, 8.1}, {47.1, 100.0}, {89.9, 170.0}, {-89.0, -100.0}, {46.0, 7.0}};
    for (const auto& p : punkte) {
        int16_t h = -1, m = -1;
        Höhe_Morpho_Punkt(p[0], p[1], h, m);
        EXPECT_EQ(h, 777) << p[0] << " " << p[1];
        EXPECT_EQ(m, 5) << p[0] << " " << p[1];
    }
    int16_t h = -1, m = -1;
    // A latitude beyond the pole is answered with 0 for both values instead of an edge node; the
    // -1 start values show that both outputs are written.
    Höhe_Morpho_Punkt(90.5, 8.0, h, m);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(m, 0);
}

// The profile must equal, bit for bit, the destination points and lookups taken one by one.
class Probeprofil : public Geländetest {
protected:
    void SetUp() override {
        Geländetest::SetUp();
        // Must follow the base set-up, which points the data path at the empty temporary folder.
        Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    }
};

TEST_F(Probeprofil, ProfilGleichtDenEinzelnGerechnetenPunkten) {
    Gebiet(44.1, 44.45, -71.5, -71.1);
    ASSERT_EQ(Laden(), 0);
    double tx_b = 44.2706, tx_l = -71.3033;
    for (double schritt : {0.1, 0.35, 1.0}) {
        Pfadprofil.Schrittweite = schritt;
        for (int k = 0; k < 72; ++k) {
            // Covers all directions in 5 degree steps with lengths from 3 to 17.91 km, so the last
            // interval takes many different lengths.
            double az = k * 5.0, km = 3 + k * 0.21, rx_b, rx_l;
            Neue_Punktkoordinaten(tx_b, tx_l, az, km, rx_b, rx_l);
            Profil_Erstellen(tx_b, tx_l, rx_b, rx_l);
            double entfernung;
            Entfernung_Berechnen(tx_b, tx_l, rx_b, rx_l, entfernung);
            ASSERT_EQ(Pfadprofil.Entfernung, entfernung);
            const int ende = Pfadprofil.Profil_Ende;
            ASSERT_GT(ende, 1);
            for (int i = 0; i <= ende; ++i) {
                // The last point takes the receiver's coordinates unchanged; recomputing them from
                // bearing and distance could differ in the last bits.
                double b = rx_b, l = rx_l;
                if (i < ende) {
                    // The distance is i * schritt, not a running sum, and the bearing is the one
                    // the profile stored, not az. Either substitute could round differently and
                    // break the exact comparison.
                    double azimut = Pfadprofil.Azimut, strecke = i * schritt;
                    Neue_Punktkoordinaten(tx_b, tx_l, azimut, strecke, b, l);
                }
                int16_t h, m;
                Höhe_Morpho_Punkt(b, l, h, m);
                ASSERT_EQ(Pfadprofil.Profil_Höhen[i], h) << k << " point " << i;
                ASSERT_EQ(Pfadprofil.Profil_Morpho[i], m) << k << " point " << i;
            }
        }
    }
}

}  // namespace
