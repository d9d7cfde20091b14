// The decisions of the map window's small dialogs without their windows: the number boxes, the
// three thresholds checked together, the service-circle radius, the station-number box and the
// view of the view choice, and the lines and clicks of the region list.
#include "../Testumgebung.h"
#include "display/Kartendialogregeln.h"

#include "common/Records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Calls the dialog rules as plain functions and compares the result struct they return or the
// reference they fill. Long case lists stand in tables that run through parameterized suites, one
// test per row. The radius and region rules take part of their input from the globals
// Laufparameter and Regionsliste, so those tests fill them before the first call. Tests that
// compare message texts need the numbered language texts loaded beforehand.
void Texte_T() {
    Sprachtexte_Nummern();
}

// Three outcomes are told apart: accepted as typed, accepted but rewritten, and rejected. A comma
// is rewritten to a point, so "2,5" comes back as "2.5" with the caret sent to the end. A rejected
// entry loses its whole text: "1a" gives "", not "1".
TEST(Zahlenfeld, FilterOfEveryChange) {
    EXPECT_TRUE(Zahlenfeld_Ändern("").Gültig);
    EXPECT_FALSE(Zahlenfeld_Ändern("").Ändern);
    const TZahlenfeldänderung komma = Zahlenfeld_Ändern("2,5");
    EXPECT_TRUE(komma.Gültig);
    EXPECT_TRUE(komma.Ändern);
    EXPECT_EQ(komma.Neuer_Text, "2.5");
    EXPECT_TRUE(komma.Caret_Ans_Ende);
    EXPECT_FALSE(Zahlenfeld_Ändern("12.5").Ändern);
    EXPECT_TRUE(Zahlenfeld_Ändern("-").Gültig);  // a number being typed
    const TZahlenfeldänderung falsch = Zahlenfeld_Ändern("1a");
    EXPECT_FALSE(falsch.Gültig);
    EXPECT_TRUE(falsch.Ändern);
    EXPECT_EQ(falsch.Neuer_Text, "");
}

// One row of the threshold table. In meldung 0 means no message; fokus and leeren are box indexes
// from 0 to 2, with -1 for no box.
struct Schwellenfall {
    const char* name;
    bool tervold;
    std::array<std::string, 3> texte;
    bool gültig;
    int meldung, fokus, leeren;
    std::array<float, 3> werte;  // when valid
    // Differs from texte where an empty box was filled with its default, and is compared for
    // rejected rows too.
    std::array<std::string, 3> texte_danach;
};

class Schwellen : public ::testing::TestWithParam<Schwellenfall> {};

TEST_P(Schwellen, CheckedTogether) {
    const Schwellenfall& f = GetParam();
    const TSchwellenprüfung r = Schwellen_Prüfen(f.texte, f.tervold ? MODELL_TERVOLD : MODELL_RIFU);
    EXPECT_EQ(r.Gültig, f.gültig);
    EXPECT_EQ(r.Meldung, f.meldung);
    EXPECT_EQ(r.Fokus, f.fokus);
    EXPECT_EQ(r.Leeren, f.leeren);
    EXPECT_EQ(r.Texte, f.texte_danach);
    if (f.gültig) {
        EXPECT_EQ(r.Werte, f.werte);
    }
}

// The rows pin two checks. The range check includes its bounds, -20 to 100 for Tervold and up to
// -90 for RiFu, and names the offending box for both focus and clearing. The order check wants
// strictly rising values and clears nothing; its focus goes to the lower box of the pair. Defaults
// are filled in before the order check: "", "", "15" becomes 10, 20, 15, and since 15 is not above
// 20 the result is message 320 with focus on box 1.
const Schwellenfall schwellenfälle[] = {
    {"EmptyTervoldTakesDefaults", true, {"", "", ""}, true, 0, -1, -1, {10, 20, 30}, {"10", "20", "30"}},
    {"EmptyRiFuTakesDefaults", false, {"", "", ""}, true, 0, -1, -1, {-120, -110, -100}, {"-120", "-110", "-100"}},
    {"OneEmptyBoxTakesItsDefault", true, {"5", "", "40.5"}, true, 0, -1, -1, {5, 20, 40.5f}, {"5", "20", "40.5"}},
    {"TervoldUpperBoundIncluded", true, {"98", "99", "100"}, true, 0, -1, -1, {98, 99, 100}, {"98", "99", "100"}},
    {"TervoldLowerBoundIncluded", true, {"-20", "0", "1"}, true, 0, -1, -1, {-20, 0, 1}, {"-20", "0", "1"}},
    {"TervoldAboveRange", true, {"100.5", "20", "30"}, false, 310, 0, 0, {}, {"100.5", "20", "30"}},
    {"TervoldBelowRangeInThirdBox", true, {"10", "20", "-20.1"}, false, 310, 2, 2, {}, {"10", "20", "-20.1"}},
    {"RiFuUpperBoundIncluded", false, {"-95", "-92", "-90"}, true, 0, -1, -1, {-95, -92, -90}, {"-95", "-92", "-90"}},
    {"RiFuAboveRange", false, {"-100", "-95", "-89"}, false, 311, 2, 2, {}, {"-100", "-95", "-89"}},
    {"RiFuBelowRange", false, {"-171", "-110", "-100"}, false, 311, 0, 0, {}, {"-171", "-110", "-100"}},
    {"SecondEqualToFirst", true, {"20", "20", "30"}, false, 319, 0, -1, {}, {"20", "20", "30"}},
    {"SecondBelowFirst", true, {"50", "40", "60"}, false, 319, 0, -1, {}, {"50", "40", "60"}},
    {"ThirdEqualToSecond", true, {"10", "30", "30"}, false, 320, 1, -1, {}, {"10", "30", "30"}},
    {"ThirdBelowDefaultSecond", true, {"", "", "15"}, false, 320, 1, -1, {}, {"10", "20", "15"}},
};

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fälle, Schwellen, ::testing::ValuesIn(schwellenfälle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Schwellen, UnitOfTheModel) {
    EXPECT_EQ(Schwelleneinheit(MODELL_TERVOLD), "dB\xC2\xB5V/m");
    EXPECT_EQ(Schwelleneinheit(MODELL_RIFU), "dBW/m\xC2\xB2");
}

// The limit is half of Seitenlänge_Text and is itself allowed: side 10 admits 5 but not 5.1, side
// 25 admits 12.5 but not 12.6. The text is read at each call, so changing it moves the limit at
// once.
TEST(Versorgungsradius, FromZeroToHalfTheSide) {
    Laufparameter = {};
    Laufparameter.Seitenlänge_Text = "10";
    EXPECT_TRUE(Radius_Zulässig("5"));
    EXPECT_FALSE(Radius_Zulässig("5.1"));
    EXPECT_TRUE(Radius_Zulässig("0"));
    EXPECT_TRUE(Radius_Zulässig("2.5"));
    EXPECT_FALSE(Radius_Zulässig("-0.5"));
    EXPECT_TRUE(Radius_Zulässig("-"));  // reads as 0 while being typed
    Laufparameter.Seitenlänge_Text = "25";
    EXPECT_TRUE(Radius_Zulässig("12.5"));
    EXPECT_FALSE(Radius_Zulässig("12.6"));
}

// One text in the station-number box together with the number of stations. The field neuer_text
// counts only when ändern is set; otherwise the box keeps what was typed.
struct Bildwahlfall {
    const char* name;
    const char* text;
    int16_t anzahl;
    const char* meldung;
    bool ändern;
    const char* neuer_text;
};

class Bildwahltext : public ::testing::TestWithParam<Bildwahlfall> {};

TEST_P(Bildwahltext, Change) {
    // Without the numbered texts the expected messages such as "T276" could not match.
    Texte_T();
    const Bildwahlfall& f = GetParam();
    const TBildwahländerung r = Bildwahl_Text_Ändern(f.text, f.anzahl);
    EXPECT_EQ(r.Meldung, f.meldung);
    EXPECT_EQ(r.Ändern, f.ändern);
    if (f.ändern) {
        EXPECT_EQ(r.Neuer_Text, f.neuer_text);
    }
}

// What remains depends on the fault. A wrong character is cut off with what follows it, so "1a"
// leaves "1" and "-1" leaves nothing. A third character leaves the first two and reports T280,
// although 123 is also above the count of 99. A number above the count empties the box. "0" passes
// here and is refused only by Bildwahl_Station.
const Bildwahlfall bildwahlfälle[] = {
    {"Empty", "", 9, "", false, ""},
    {"OneDigit", "5", 9, "", false, ""},
    {"Zero", "0", 9, "", false, ""},
    {"TwoDigitsWithinCount", "12", 12, "", false, ""},
    {"AboveCount", "12", 9, "T389 9 T390!", true, ""},
    {"SecondNotADigit", "1a", 9, "T276", true, "1"},
    {"FirstNotADigit", "a", 9, "T276", true, ""},
    {"ThirdCharacter", "123", 99, "T280", true, "12"},
    {"MinusFirst", "-1", 9, "T276", true, ""},
};

INSTANTIATE_TEST_SUITE_P(Fälle, Bildwahltext, ::testing::ValuesIn(bildwahlfälle),
                         [](const auto& i) { return std::string(i.param.name); });

// Station numbers run from 1 to the count and views from 0, so the view is the number less one:
// "9" of 9 gives view 8.
TEST(Bildwahl, StationNumberGivesTheView) {
    int16_t ansicht = 77;
    EXPECT_TRUE(Bildwahl_Station("1", 9, ansicht));
    EXPECT_EQ(ansicht, 0);
    EXPECT_TRUE(Bildwahl_Station("9", 9, ansicht));
    EXPECT_EQ(ansicht, 8);
    // A value no accepted number could give here, so the final check shows that refused entries
    // leave the view alone. Plain subtraction would turn "0" into -1, which is the strongest-value
    // view.
    ansicht = 77;
    // neither 0 nor an empty box becomes the strongest-value view
    EXPECT_FALSE(Bildwahl_Station("0", 9, ansicht));
    EXPECT_FALSE(Bildwahl_Station("", 9, ansicht));
    EXPECT_FALSE(Bildwahl_Station("10", 9, ansicht));
    EXPECT_EQ(ansicht, 77);
}

class Regionswahl : public ::testing::Test {
protected:
    void SetUp() override {
        Regionsliste = {};
        auto& r = Regionsliste;
        // More than 99 regions, so that numbers with three digits occur too.
        r.Regionen_Anzahl = 120;
        // Regions count from 1, so both lists need one element more than there are regions;
        // element 0 stays unused.
        r.Regionen_Namen.assign(121, "");
        r.Region_Gewählt.assign(121, 0);
        for (int i = 1; i <= 120; ++i) r.Regionen_Namen[i] = "Gebiet " + std::to_string(i);
    }
    // The list is a global and would otherwise carry its 120 regions into later tests.
    void TearDown() override { Regionsliste = {}; }
};

// A line is the mark or a blank, two blanks, the number with at least two digits, two blanks and
// the name. A three-digit number is not cut but pushes the name one place to the right.
TEST_F(Regionswahl, LinesOfTheList) {
    EXPECT_EQ(Regionszeile(7), "   07  Gebiet 7");
    Regionsliste.Region_Gewählt[7] = -1;
    EXPECT_EQ(Regionszeile(7), "x  07  Gebiet 7");
    EXPECT_EQ(Regionszeile(105), "   105  Gebiet 105");
}

// Rows count from 0 and regions from 1, so row 0 switches region 1. Selected is stored as -1 and a
// second click returns it to 0.
TEST_F(Regionswahl, ClickChangesTheRegionOfItsRow) {
    auto& g = Regionsliste.Region_Gewählt;
    Region_Umschalten(0);
    EXPECT_EQ(g[1], -1);
    // row 104 is region 105, whose line has "10" at characters 4 and 5
    Region_Umschalten(104);
    EXPECT_EQ(g[105], -1);
    // A region number read from just those two characters would have switched region 10 instead.
    EXPECT_EQ(g[10], 0);
    Region_Umschalten(104);
    EXPECT_EQ(g[105], 0);
    // the last row, and rows outside the list
    Region_Umschalten(119);
    EXPECT_EQ(g[120], -1);
    Region_Umschalten(120);
    Region_Umschalten(-1);
    int gewählt = 0;
    // The count covers element 0 as well, so a click on row -1 that reached it would show. Regions
    // 1 and 120 remain; 105 was switched back.
    for (int16_t v : g) gewählt += v != 0;
    EXPECT_EQ(gewählt, 2);
}

// With empty lists even row 0 is out of range, and the call must neither write to the list nor
// enlarge it.
TEST(Regionswahl_Leer, NoRegionsNoChange) {
    Regionsliste = {};
    Region_Umschalten(0);
    EXPECT_TRUE(Regionsliste.Region_Gewählt.empty());
}

}  // namespace
