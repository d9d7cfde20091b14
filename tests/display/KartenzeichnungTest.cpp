// Where overlays land on the map picture: the point-to-pixel mapping, the vertex pre-test, the
// crosses, and where names and texts are placed, checked against values worked out by hand.

#include "display/Kartenzeichnung.h"
#include "display/Overlaydaten.h"
#include "common/Records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double GRAD = 3.141592653589793 / 180;

// The longitude reached from (breite, mitte) due east (+1) or west (-1) over d km on the sphere of
// 111.2 km per degree, by the tangent form of the destination formula.
double Randlänge(double breite, double mitte, double d_km, int seite) {
    const double delta = d_km / 111.2 * GRAD, phi = breite * GRAD;
    const double phi2 = std::asin(std::sin(phi) * std::cos(delta));
    const double dl = std::atan2(std::sin(delta) * std::cos(phi), std::cos(delta) - std::sin(phi) * std::sin(phi2));
    return mitte + seite * dl / GRAD;
}

struct Kartenzeichnung : ::testing::Test {
    void SetUp() override {
        Bildschirmmaße = {};
        Bildschirmmaße.Bildbreite = 656;
        Bildschirmmaße.Bildhöhe = 589;
        Laufparameter = {};
        Laufparameter.Seitenlänge_Text = "100";
        Kartengebiet = {};
        auto& k = Kartengebiet;
        k.Mitte_Länge = -81.5;
        k.Süd_Breite = 41.1;
        k.Grad_pro_Pixel = 0.0015;
        k.Nord_Breite = 41.1 + 589 * 0.0015;
        k.km_pro_Pixel = 100.0 / 656;
        k.Gebiet_Süd = 41.1;
        k.Gebiet_Nord = k.Nord_Breite;
        k.Gebiet_West = -82.2;
        k.Gebiet_Ost = -80.8;
    }
};

TEST_F(Kartenzeichnung, PointsMapToTheRowOfTheirLatitudeAndTheColumnBetweenTheEdgesOfTheirLatitude) {
    struct Fall {
        double breite;
        double anteil;  // place between the west and east edge at that latitude, 0..1
        int spalte, zeile;
        bool drauf;
    };
    // rows: 589 - floor((lat - 41.1) / 0.0015 + 0.5); columns: floor(anteil * 656)
    const Fall fälle[] = {
        {41.1, 0.2504, 164, 589, true},              // on the south edge: the last row
        {41.1 + 0.0015 * 0.4, 0.5004, 328, 589, true},
        {41.1 - 0.0015 * 0.6, 0.3, 196, 590, false},  // more than half a row south: off the map
        {41.1 + 0.0015 * 300.3, 0.0004, 0, 289, true},
        {41.1 + 0.0015 * 589.4, 0.9995, 655, 0, true},  // the north edge
        {41.1 + 0.0015 * 589.6, 0.9, 590, -1, false},   // more than half a row north
        {41.6, -0.0004, -1, 256, false},               // just west of the west edge
        {41.6, 1.0007, 656, 256, true},                // the east edge's column W is on the map
        {41.6, 1.003, 657, 256, false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.breite << " " << f.anteil);
        const double west = Randlänge(f.breite, -81.5, 50, -1), ost = Randlänge(f.breite, -81.5, 50, +1);
        const double länge = west + f.anteil * (ost - west);
        double spalte, zeile;
        Kartenpunkt(f.breite, länge, spalte, zeile);
        EXPECT_EQ(spalte, f.spalte);
        EXPECT_EQ(zeile, f.zeile);
        int16_t x = -9, y = -9;
        EXPECT_EQ(Punkt_Auf_Karte(f.breite, länge, x, y), f.drauf);
        if (f.drauf) {
            EXPECT_EQ(x, f.spalte);
            EXPECT_EQ(y, f.zeile);
        }
    }
    // the map is 100 km wide at every latitude, so it spans more longitude further north
    double w1, o1, w2, o2;
    Kartenränder(41.1, w1, o1);
    Kartenränder(41.9, w2, o2);
    EXPECT_NEAR(o1, Randlänge(41.1, -81.5, 50, +1), 1e-9);
    EXPECT_NEAR(w2, Randlänge(41.9, -81.5, 50, -1), 1e-9);
    EXPECT_GT(o2 - w2, o1 - w1);
}

TEST_F(Kartenzeichnung, FarPointsStayOffTheMapWhateverTheirPixel) {
    int16_t x, y;
    EXPECT_FALSE(Punkt_Auf_Karte(-60, 170, x, y));  // row near 68000: beyond 16 bits
    EXPECT_FALSE(Punkt_Auf_Karte(89.9, -81.5, x, y));
    EXPECT_FALSE(Punkt_Auf_Karte(NAN, -81.5, x, y));
    Laufparameter.Seitenlänge_Text = "0";  // no width: nothing lies between the edges
    EXPECT_FALSE(Punkt_Auf_Karte(41.5, -81.4, x, y));
}

TEST_F(Kartenzeichnung, VertexPreTestKeepsTheBoxEdgesAndTheMapEdges) {
    double west, ost;
    EXPECT_TRUE(Eckpunkt_Im_Gebiet(41.1, -81.5, west, ost));  // exactly on Gebiet_Süd
    EXPECT_TRUE(Eckpunkt_Im_Gebiet(Kartengebiet.Gebiet_Nord, -81.5, west, ost));
    EXPECT_FALSE(Eckpunkt_Im_Gebiet(41.0999, -81.5, west, ost));
    EXPECT_FALSE(Eckpunkt_Im_Gebiet(Kartengebiet.Gebiet_Nord + 1e-4, -81.5, west, ost));
    // inside the loading box but west of the map's edge at that latitude
    const double rand = Randlänge(41.5, -81.5, 50, -1);
    EXPECT_TRUE(Eckpunkt_Im_Gebiet(41.5, rand + 1e-6, west, ost));
    EXPECT_NEAR(west, rand, 1e-9);
    EXPECT_FALSE(Eckpunkt_Im_Gebiet(41.5, rand - 1e-6, west, ost));
    EXPECT_FALSE(Eckpunkt_Im_Gebiet(41.5, NAN, west, ost));
}

TEST_F(Kartenzeichnung, CrossesAndTheVillageCrossCutOffAtTheEdges) {
    EXPECT_EQ(Senderkreuz(100, 200), (std::array<TStrecke, 2>{{{95, 200, 106, 200}, {100, 195, 100, 206}}}));
    EXPECT_EQ(Markenkreuz(100, 200), (std::array<TStrecke, 2>{{{97, 200, 104, 200}, {100, 197, 100, 204}}}));
    struct Fall {
        int16_t c, r;
        TStrecke waagerecht, senkrecht;
    };
    const Fall fälle[] = {
        {3, 2, {0, 2, 9, 2}, {3, 0, 3, 8}},                 // left and top edge
        {6, 6, {1, 6, 12, 6}, {6, 1, 6, 12}},
        {300, 300, {295, 300, 306, 300}, {300, 295, 300, 306}},
        {649, 582, {644, 582, 655, 582}, {649, 577, 649, 588}},  // W - 7, H - 7
        {650, 583, {645, 583, 656, 583}, {650, 578, 650, 589}},  // W - 6, H - 6: to the edge
        {656, 589, {651, 589, 656, 589}, {656, 584, 656, 589}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.c << " " << f.r);
        auto k = Ortskreuz(f.c, f.r);
        EXPECT_EQ(k[0], f.waagerecht);
        EXPECT_EQ(k[1], f.senkrecht);
    }
}

TEST_F(Kartenzeichnung, VillageNamesBelowTheCrossInsideTheMapAndNoneInTheBottomStrip) {
    struct Fall {
        int16_t c, r;
        int w, h;
        bool name;
        int16_t x, y;
    };
    const Fall fälle[] = {
        {300, 100, 40, 14, true, 280, 107},
        {300, 100, 25, 14, true, 288, 107},  // 287.5: halves to even
        {10, 100, 40, 14, true, 0, 107},     // w / 2 > c
        {20, 100, 40, 14, true, 0, 107},     // w / 2 = c: centred, from column 0
        {640, 100, 40, 14, true, 616, 107},  // W - w / 2 = 636 < c
        {636, 100, 40, 14, true, 616, 107},  // = c: still centred
        {300, 567, 40, 14, true, 280, 574},  // r = H - 7 - h - 1
        {300, 568, 40, 14, false, 0, 0},     // r = H - 7 - h: cross only
        {300, 589, 40, 14, false, 0, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.c << " " << f.r << " " << f.w);
        int16_t x = 0, y = 0;
        ASSERT_EQ(Ortsname_Lage(f.c, f.r, f.w, f.h, x, y), f.name);
        if (!f.name) continue;
        EXPECT_EQ(x, f.x);
        EXPECT_EQ(y, f.y);
    }
}

TEST_F(Kartenzeichnung, MarkerTextsBelowOrAboveTheCross) {
    int16_t x, y;
    Markentext_Lage(2, 100, 80, 14, x, y);  // a wide text near the left edge starts at 0
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 107);
    Markentext_Lage(300, 567, 80, 14, x, y);  // Y < H - h - 7 = 568
    EXPECT_EQ(x, 260);
    EXPECT_EQ(y, 574);
    Markentext_Lage(300, 568, 80, 14, x, y);  // the bottom rows: above the cross
    EXPECT_EQ(y, 547);
    Markentext_Lage(650, 580, 80, 14, x, y);
    EXPECT_EQ(x, 576);
    EXPECT_EQ(y, 559);
}

TEST_F(Kartenzeichnung, OutlineNamesByTheBoxOfWhatWasDrawn) {
    auto box = [](int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        TUmrissbox b;
        b.Strecke(x1, y1, x2, y2);
        return b;
    };
    struct Fall {
        const char* fall;
        TUmrissbox b;
        int w, h;
        int16_t x, y;
    };
    const Fall fälle[] = {
        // box 200..260 by 100..140, name 40 x 14: centred in both directions
        {"wide box", box(200, 100, 260, 140), 40, 14, 210, 113},
        // narrower than the name: centred on the middle as long as it stays inside
        {"narrow box", box(300, 100, 310, 130), 40, 14, 285, 108},
        {"narrow at the right edge", box(640, 100, 650, 130), 40, 14, 615, 108},  // W - w - 1
        {"narrow at the left edge", box(5, 100, 15, 130), 40, 14, 1, 108},
        {"box touching the top", box(200, 0, 260, 14), 40, 14, 210, 1},     // ymax < h + 1
        {"ymax just h + 1", box(200, 0, 260, 15), 40, 14, 210, 0},          // (15 + 0) / 2 - 7 = 0.5
        {"box near the bottom", box(200, 560, 260, 574), 40, 14, 210, 574},  // ymax >= H - h - 1
        {"box at the bottom", box(200, 570, 260, 589), 40, 14, 210, 574},
        {"one row above", box(200, 560, 260, 573), 40, 14, 210, 560},       // (573 + 560) / 2 - 7
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.fall);
        int16_t x, y;
        Umrissname_Lage(f.b, f.w, f.h, x, y);
        EXPECT_EQ(x, f.x);
        EXPECT_EQ(y, f.y);
    }
    TUmrissbox leer;
    EXPECT_FALSE(leer.Gezeichnet);
    EXPECT_EQ(leer.xmin, 656);
    EXPECT_EQ(leer.ymin, 589);
    leer.Strecke(10, 20, 5, 30);
    EXPECT_TRUE(leer.Gezeichnet);
    EXPECT_EQ(leer.xmin, 5);
    EXPECT_EQ(leer.xmax, 10);
    EXPECT_EQ(leer.ymin, 20);
    EXPECT_EQ(leer.ymax, 30);
}

TEST_F(Kartenzeichnung, ServiceCircleRadiusTextAndItsPlace) {
    // 100 km over 656 px: 0.15244 km per pixel
    EXPECT_EQ(Versorgungskreis_Radius(10.0f), 66);  // 65.6 + 0.5
    EXPECT_EQ(Versorgungskreis_Radius(0.07f), 0);   // under half a pixel: radius 0
    EXPECT_EQ(Versorgungskreis_Radius(1e9f), 32767);
    EXPECT_EQ(Versorgungskreis_Text(10.0f), "10.0 km");
    EXPECT_EQ(Versorgungskreis_Text(0.07f), "0.1 km");
    EXPECT_EQ(Versorgungskreis_Text(12.25f), "12.3 km");
    int16_t x, y;
    Versorgungskreis_Textlage(328, 295, 66, x, y);  // + 46.86
    EXPECT_EQ(x, 375);
    EXPECT_EQ(y, 342);
}

}  // namespace
