// Graticule ticks and labels computed from the area's corners.
#include "display/Gitternetz.h"

#include "Kartenfenster_Umgebung.h"

#include <vector>

namespace {

// The corners and the screen measures are globals, so SetUp puts both back before each test and no
// area carries over. The expected pixels are worked out for this screen size: the map starts at
// pixel 61 and is 656 pixels wide.
struct Gitterrand : ::testing::Test {
    void SetUp() override {
        Bildschirm_1024_x_768();
        Kartengebiet = {};
    }
    // Decimal degrees, south and west negative. Both bottom corners share one latitude and both
    // top corners another, while the longitudes are given per edge: Unten reads sw and so, Oben
    // reads nw and no, and the two widths may differ.
    static void Gebiet(double süd, double nord, double sw, double so, double nw, double no) {
        auto& k = Kartengebiet;
        k.Ecke_SW_Breite = süd;
        k.Ecke_SO_Breite = süd;
        k.Ecke_NW_Breite = nord;
        k.Ecke_NO_Breite = nord;
        k.Ecke_SW_Länge = sw;
        k.Ecke_SO_Länge = so;
        k.Ecke_NW_Länge = nw;
        k.Ecke_NO_Länge = no;
    }
};

// Label index by index: expected texts and pixels of the shown ticks; an empty text marks the
// hidden first longitude tick.
struct Erwartet {
    int schritt;
    // texte and pixel run in parallel. A hidden tick still needs a number in pixel, which Prüfen
    // does not read, or the ticks after it would be compared with their neighbour's pixel.
    std::vector<std::string> texte;
    std::vector<int> pixel;
};

// Walks all sixteen marks and not only the expected ones, so a tick too many fails as well: each
// mark past the end of texte has to be Ungenutzt.
void Prüfen(Gitterkante kante, const Erwartet& e, const char* name) {
    SCOPED_TRACE(name);
    const TGitterrand r = Gitterrand_Berechnen(kante);
    EXPECT_EQ(r.Schritt, e.schritt);
    for (size_t i = 0; i < 16; ++i) {
        const TGittermarke& g = r.Marken[i];
        if (i >= e.texte.size()) {
            EXPECT_EQ(g.Stand, TGittermarke::Ungenutzt) << i;
        } else if (e.texte[i].empty()) {
            EXPECT_EQ(g.Stand, TGittermarke::Verdeckt) << i;
        } else {
            EXPECT_EQ(g.Stand, TGittermarke::Gezeigt) << i;
            EXPECT_EQ(g.Text, e.texte[i]) << i;
            EXPECT_EQ(g.Pixel, e.pixel[i]) << i;
        }
    }
}

TEST_F(Gitterrand, StepBySpan) {
    // Spans are in minutes, and the rows come in pairs on both sides of a limit. A step holds up
    // to eight times its own size: 8' still gives 1, 9' gives 2, 40' gives 5, 41' gives 10. The
    // left edge never goes above 60, and only the top edge reaches 300.
    struct Fall {
        int spanne, links, unten, oben;
    } fälle[] = {
        {0, 1, 1, 1},       {8, 1, 1, 1},       {9, 2, 2, 2},       {16, 2, 2, 2},       {17, 3, 3, 3},
        {24, 3, 3, 3},      {25, 5, 5, 5},      {40, 5, 5, 5},      {41, 10, 10, 10},    {80, 10, 10, 10},
        {81, 15, 15, 15},   {120, 15, 15, 15},  {121, 30, 30, 30},  {240, 30, 30, 30},   {241, 60, 60, 60},
        {480, 60, 60, 60},  {481, 60, 120, 120}, {960, 60, 120, 120}, {961, 60, 180, 180}, {1440, 60, 180, 180},
        {1441, 60, 180, 300}, {9000, 60, 180, 300},
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(Gitterschritt(Gitterkante::Links, f.spanne), f.links) << f.spanne;
        EXPECT_EQ(Gitterschritt(Gitterkante::Unten, f.spanne), f.unten) << f.spanne;
        EXPECT_EQ(Gitterschritt(Gitterkante::Oben, f.spanne), f.oben) << f.spanne;
    }
}

TEST_F(Gitterrand, LabelTexts) {
    // The sign of the whole minute count picks the letter, not that of the degrees: -5 has zero
    // degrees and is still S. Zero itself counts as N and E. Latitudes are padded to two digits,
    // longitudes to three.
    EXPECT_EQ(Breitentext(52 * 60 + 30), "52°30'N");
    EXPECT_EQ(Breitentext(-(33 * 60 + 50)), "33°50'S");
    EXPECT_EQ(Breitentext(0), "00°00'N");
    EXPECT_EQ(Breitentext(-5), "00°05'S");
    EXPECT_EQ(Längentext(7 * 60 + 15), "007°15'E");
    EXPECT_EQ(Längentext(-(3 * 60 + 15)), "003°15'W");
    EXPECT_EQ(Längentext(0), "000°00'E");
    EXPECT_EQ(Längentext(179 * 60 + 59), "179°59'E");
}

// About 30 km north of 52°N, east of Greenwich: latitude step 2', longitude 5'.
TEST_F(Gitterrand, SmallNorthernArea) {
    Gebiet(52.4125, 52.6875, 13.2125, 13.6375, 13.205, 13.645);
    // From 52°24.75' to 52°41.25' are 16.5', which still takes the 2' step although 17' would give
    // 3'. Pixels count downwards, so they shrink towards the north.
    Prüfen(Gitterkante::Links,
           {2, {"52°26'N", "52°28'N", "52°30'N", "52°32'N", "52°34'N", "52°36'N", "52°38'N", "52°40'N"},
            {618, 547, 476, 404, 333, 261, 190, 119}}, "links");
    // The bottom edge runs from 13°12.75' over 25.5': the first tick lies 2.25' in, and 61 + 2.25
    // / 25.5 * 656 = 118.9 gives 119. The top edge is 26.4' wide with its tick 2.7' in, hence 128.
    Prüfen(Gitterkante::Unten,
           {5, {"013°15'E", "013°20'E", "013°25'E", "013°30'E", "013°35'E"}, {119, 248, 376, 505, 633}}, "unten");
    Prüfen(Gitterkante::Oben,
           {5, {"013°15'E", "013°20'E", "013°25'E", "013°30'E", "013°35'E"}, {128, 252, 377, 501, 625}}, "oben");
}

// Across the zero meridian: degrees and minutes stay right on both sides.
TEST_F(Gitterrand, AreaAcrossZeroLongitude) {
    Gebiet(51.1, 51.9, -0.85, 0.55, -0.87, 0.57);
    Prüfen(Gitterkante::Links, {10, {"51°10'N", "51°20'N", "51°30'N", "51°40'N", "51°50'N"}, {614, 491, 368, 246, 123}},
           "links");
    const std::vector<std::string> texte = {"000°45'W", "000°30'W", "000°15'W", "000°00'E", "000°15'E", "000°30'E"};
    // The edge starts at -51' and is 84' wide. The tick at zero is therefore at 61 + 51 / 84 * 656
    // = 459.3, and the letter changes after it.
    Prüfen(Gitterkante::Unten, {15, texte, {108, 225, 342, 459, 576, 694}}, "unten");
    Prüfen(Gitterkante::Oben, {15, texte, {116, 230, 343, 457, 571, 685}}, "oben");
}

// South of the equator and west: whole degrees; the bottom edge starts on a whole degree, so its
// first tick falls on the map's left edge and stays hidden.
TEST_F(Gitterrand, LargeSouthernWesternArea) {
    Gebiet(-34.2, -25.1, -73.0, -62.4, -72.3, -63.1);
    Prüfen(Gitterkante::Links,
           {60,
            {"34°00'S", "33°00'S", "32°00'S", "31°00'S", "30°00'S", "29°00'S", "28°00'S", "27°00'S", "26°00'S"},
            {650, 585, 521, 456, 391, 326, 262, 197, 132}},
           "links");
    Prüfen(Gitterkante::Unten,
           {120, {"", "071°00'W", "069°00'W", "067°00'W", "065°00'W", "063°00'W"}, {0, 185, 309, 432, 556, 680}},
           "unten");
    // Steps are counted from a whole degree of the edge itself, not from multiples of 2°: the
    // bottom edge from -73.0 has odd degrees, the top edge from -72.3 has even ones.
    Prüfen(Gitterkante::Oben,
           {120, {"072°00'W", "070°00'W", "068°00'W", "066°00'W", "064°00'W"}, {82, 225, 368, 510, 653}}, "oben");
}

TEST_F(Gitterrand, SouthEdgeOnAStepIsNeverATick) {
    Gebiet(52.0, 52.8, 13.0, 13.1, 13.0, 13.1);
    const TGitterrand r = Gitterrand_Berechnen(Gitterkante::Links);
    EXPECT_EQ(r.Schritt, 10);
    // 52°00' lies on the south edge and gets no mark at all, whereas a longitude tick on the west
    // edge keeps its index as a hidden mark.
    EXPECT_EQ(r.Marken[0].Text, "52°10'N");
    EXPECT_EQ(r.Marken[3].Text, "52°40'N");
    EXPECT_EQ(r.Marken[4].Stand, TGittermarke::Ungenutzt);  // 52°50' lies beyond 52°48'
}

TEST_F(Gitterrand, WestEdgeOnAStepHidesTheFirstLabel) {
    Gebiet(52.0, 52.5, -3.25, -2.75, -3.25, -2.75);
    const TGitterrand r = Gitterrand_Berechnen(Gitterkante::Unten);
    EXPECT_EQ(r.Schritt, 5);
    EXPECT_EQ(r.Marken[0].Stand, TGittermarke::Verdeckt);
    EXPECT_EQ(r.Marken[1].Stand, TGittermarke::Gezeigt);
    EXPECT_EQ(r.Marken[1].Text, "003°10'W");
    EXPECT_EQ(r.Marken[6].Text, "002°45'W");
    // The edge is 30' wide, so the sixth step ends exactly on the east edge. A tick there is still
    // shown; only the west edge hides its own.
    EXPECT_EQ(r.Marken[6].Pixel, 61 + 656);
    EXPECT_EQ(r.Marken[7].Stand, TGittermarke::Ungenutzt);
}

TEST_F(Gitterrand, LeftEdgeAcrossTheEquator) {
    // From 35'S to 15'N the 10' steps pass through zero, which is labelled N. The next tick, 20'N,
    // would be outside.
    Gebiet(-35.0 / 60, 0.25, 10.0, 10.5, 10.0, 10.5);
    const TGitterrand r = Gitterrand_Berechnen(Gitterkante::Links);
    const char* texte[] = {"00°30'S", "00°20'S", "00°10'S", "00°00'N", "00°10'N"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.Marken[i].Text, texte[i]) << i;
    EXPECT_EQ(r.Marken[5].Stand, TGittermarke::Ungenutzt);
}

TEST_F(Gitterrand, SouthernLeftEdgeInMinutes) {
    const double süd = -(33 + 54.0 / 60);  // 33°54'S
    Gebiet(süd, süd + 0.5, 18.0, 18.5, 18.0, 18.5);
    TGitterrand r = Gitterrand_Berechnen(Gitterkante::Links);
    EXPECT_EQ(r.Schritt, 5);
    // From 33°54'S the first multiple of 5' to the north is 33°50'S. South of the equator the
    // minutes fall as the index rises.
    const char* texte[] = {"33°50'S", "33°45'S", "33°40'S", "33°35'S", "33°30'S", "33°25'S"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.Marken[i].Text, texte[i]) << i;
    EXPECT_EQ(r.Marken[6].Stand, TGittermarke::Ungenutzt);

    // through a whole degree: 33°00'S is followed by 32°50'S
    Gebiet(süd, -32.7, 18.0, 18.5, 18.0, 18.5);
    r = Gitterrand_Berechnen(Gitterkante::Links);
    EXPECT_EQ(r.Schritt, 10);
    EXPECT_EQ(r.Marken[0].Text, "33°50'S");
    EXPECT_EQ(r.Marken[5].Text, "33°00'S");
    EXPECT_EQ(r.Marken[6].Text, "32°50'S");
    EXPECT_EQ(r.Marken[7].Stand, TGittermarke::Ungenutzt);
}

TEST_F(Gitterrand, TallAreaStopsAfterSixteenTicks) {
    // The area is 17° high and would hold 17 whole degrees, 41 to 57. There are sixteen marks, so
    // 57°N is dropped and no mark is left unused.
    Gebiet(40.5, 57.5, 10.0, 11.0, 10.0, 11.0);
    const TGitterrand r = Gitterrand_Berechnen(Gitterkante::Links);
    EXPECT_EQ(r.Schritt, 60);
    EXPECT_EQ(r.Marken[0].Text, "41°00'N");
    EXPECT_EQ(r.Marken[15].Text, "56°00'N");
    for (const TGittermarke& g : r.Marken) EXPECT_EQ(g.Stand, TGittermarke::Gezeigt);
}

TEST_F(Gitterrand, LongitudeStepsAboveOneDegree) {
    // 16.5° wide at the bottom (180'), 25.5° at the top (300')
    Gebiet(60.0, 62.0, 5.3, 21.8, 0.3, 25.8);
    TGitterrand r = Gitterrand_Berechnen(Gitterkante::Unten);
    EXPECT_EQ(r.Schritt, 180);
    EXPECT_EQ(r.Marken[0].Text, "008°00'E");  // 5 + 3 degrees
    EXPECT_EQ(r.Marken[1].Text, "011°00'E");
    EXPECT_EQ(r.Marken[4].Text, "020°00'E");
    EXPECT_EQ(r.Marken[5].Stand, TGittermarke::Ungenutzt);
    r = Gitterrand_Berechnen(Gitterkante::Oben);
    EXPECT_EQ(r.Schritt, 300);
    EXPECT_EQ(r.Marken[0].Text, "005°00'E");
    // Five steps of 5° counted from 0° end at 25°E; 30°E would lie beyond the corner at 25.8°E.
    EXPECT_EQ(r.Marken[4].Text, "025°00'E");
    EXPECT_EQ(r.Marken[5].Stand, TGittermarke::Ungenutzt);
}

}  // namespace
