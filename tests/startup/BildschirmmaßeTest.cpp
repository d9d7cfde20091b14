/*
 * Checks how a screen size in pixels becomes font sizes and a map rectangle. The measuring call
 * writes its results into the global Bildschirmmaße, and the rectangle call then works on that
 * same struct, so the order of the two is fixed. The parameterised test runs both steps on whole
 * screens, while the plain tests probe the font steps at their limits and the side that selects
 * them. Expected values are written out by hand, not computed, so a changed factor or rounding
 * rule shows up as a failure.
 */
#include <gtest/gtest.h>

#include "startup/Bildschirmmaße.h"
#include "common/Records.h"

#include <ostream>
#include <string>

namespace {

struct Schirm {
    int breite, höhe;
    // The expected values fit h = 96 % of the height and edges at 6 % and 70 % of b, 10 % and 90 %
    // of h. Width and height are differences of the rounded edges: for 1024 x 768, 717 - 61 = 656,
    // whereas 64 % of 1024 would round to 655.
    int16_t b, h, schrift, groß, links, oben, rechts, unten, bildbreite, bildhöhe;
};

// GoogleTest finds this overload by argument type and uses it to show a failing parameter as "800
// x 600" and not as raw bytes.
void PrintTo(const Schirm& s, std::ostream* os) { *os << s.breite << " x " << s.höhe; }

class Bildschirmmasse : public ::testing::TestWithParam<Schirm> {};

TEST_P(Bildschirmmasse, MessenUndKartenrechteck) {
    const Schirm& s = GetParam();
    // Clears the global so that no value from the previous screen can satisfy a check.
    Bildschirmmaße = {};
    Bildschirm_Messen(s.breite, s.höhe);
    Kartenrechteck_Berechnen();
    const auto& m = Bildschirmmaße;
    EXPECT_EQ(m.Bildschirmbreite, s.b);
    EXPECT_EQ(m.Bildschirmhöhe, s.h);
    EXPECT_EQ(m.Schriftgröße, s.schrift);
    EXPECT_EQ(m.Schriftgröße_Groß, s.groß);
    EXPECT_EQ(m.Bild_Links, s.links);
    EXPECT_EQ(m.Bild_Oben, s.oben);
    EXPECT_EQ(m.Bild_Rechts, s.rechts);
    EXPECT_EQ(m.Bild_Unten, s.unten);
    EXPECT_EQ(m.Bildbreite, s.bildbreite);
    EXPECT_EQ(m.Bildhöhe, s.bildhöhe);
}

// The four screens of the worked table, and one whose edges fall on halves (76.5 -> 76,
// 892.5 -> 892: halves go to the even neighbour).
INSTANTIATE_TEST_SUITE_P(Schirme, Bildschirmmasse,
                         ::testing::Values(Schirm{800, 600, 800, 576, 8, 10, 48, 58, 560, 518, 512, 460},
                                           Schirm{1024, 768, 1024, 737, 9, 10, 61, 74, 717, 663, 656, 589},
                                           Schirm{1280, 1024, 1280, 983, 11, 12, 77, 98, 896, 885, 819, 787},
                                           Schirm{1600, 1200, 1600, 1152, 12, 14, 96, 115, 1120, 1037, 1024, 922},
                                           Schirm{1275, 1000, 1275, 960, 11, 12, 76, 96, 892, 864, 816, 768}),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, hence "800x600" without spaces; listing the same size
                             // twice would clash.
                             return std::to_string(info.param.breite) + "x" + std::to_string(info.param.höhe);
                         });

TEST(Schriftgroessen, Grenzen) {
    struct Fall { int m; int16_t schrift, groß; };
    // Each limit is tested from both sides, as with 699 and 700. The large size does not step at
    // 700: 8 and 9 both go with 10.
    const Fall fälle[] = {{0, 8, 10},     {699, 8, 10},   {700, 9, 10},   {799, 9, 10},   {800, 10, 11},
                          {899, 10, 11},  {900, 11, 12},  {999, 11, 12},  {1000, 12, 14}, {1199, 12, 14},
                          {1200, 14, 16}, {4000, 14, 16}};
    for (const auto& f : fälle) {
        // Zero is no valid result here, so an output left unwritten fails.
        int16_t s = 0, g = 0;
        Schriftgrößen_Wählen(f.m, s, g);
        EXPECT_EQ(s, f.schrift) << "m = " << f.m;
        EXPECT_EQ(g, f.groß) << "m = " << f.m;
    }
}

TEST(Schriftgroessen, KleinereSeiteNachDerRundung) {
    struct Fall { int breite, höhe; int16_t schrift; };
    const Fall fälle[] = {
        {1024, 729, 9},   // usable height 699.84 rounds to 700
        {1024, 728, 8},   // 698.88 -> 699
        {700, 1000, 9},   // the width is the smaller side
        {960, 1000, 11},  // square usable area: 960 x 960
        {1250, 1250, 14}, // width 1250 and usable height 1200
    };
    for (const auto& f : fälle) {
        // Measuring alone must set the font size; the rectangle step is not needed for it.
        Bildschirm_Messen(f.breite, f.höhe);
        EXPECT_EQ(Bildschirmmaße.Schriftgröße, f.schrift) << f.breite << " x " << f.höhe;
    }
}

}  // namespace
