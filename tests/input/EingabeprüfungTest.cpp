// The box checks and the layout tables as functions, without windows.
#include "input/Eingabelayout.h"
#include "input/Eingabeprüfung.h"
#include "platform/Textdatei.h"

#include <gtest/gtest.h>

#include "../Fallnamen.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// Each default can be dropped only from the right, so a row for the radio link model also has to
// give the first two values: K(0, 0, true). Plain K() means order 0, whole minutes,
// MODELL_STATISTISCH and one station. Modell holds the address of a global model object, and the
// code below tells the models apart by comparing that address.
Prüfkontext K(int16_t länge_zuerst = 0, int16_t minuten_dezimal = 0, bool rifu = false, int16_t anzahl = 1) {
    Prüfkontext k;
    k.Länge_Zuerst = länge_zuerst;
    k.Minuten_Dezimal = minuten_dezimal;
    k.Modell = rifu ? &MODELL_RICHTFUNK : &MODELL_STATISTISCH;
    k.Anzahl_Funkstellen = anzahl;
    return k;
}

using M = std::vector<std::vector<int>>;

// One row of the table: the input, then the expected outcome. Rows fill it by position, so a
// member added or moved here shifts the values of each row in the table.
struct Fall {
    Feld feld;
    Prüfkontext k;
    std::string text;
    bool verlassen;   // false: the text was typed; true: the box is left with this text
    // Compared with the result exactly, so grouping and order both count: {{281, 282}} is one
    // entry made of two numbers, {{293}, {306}} is two entries one after the other, and {} expects
    // none.
    M meldungen;
    std::string danach;
    bool fokus_zurück;
};

// Holds no state of its own. It ties the row type to TEST_P, and the table is attached to it under
// the same name.
class Feldprüfung : public ::testing::TestWithParam<Fall> {};

const char* Feldname(Feld f) {
    // Indexed by the enum value, so the order has to follow Feld. The names also become part of
    // test names, where googletest accepts only ASCII letters, digits and underscores, hence KaDae
    // for the field KaDä.
    static const char* const namen[] = {"Fst_Name", "Deg1", "NSEW1", "Min1",   "Sec1",    "Deg2",    "NSEW2",
                                        "Min2",     "Sec2", "TxAh",  "RxAh",   "MSL",     "TxF",     "TxLstg",
                                        "TxLD",     "KaDae", "AntGW", "BezA",  "TimeI",   "ErsteE",  "ZweiteE",
                                        "DritteE",  "SetLE", "HCMH",  "HCMV",  "AziE",    "EleE"};
    // Catches a count that no longer fits: with 27 names EleE must have the value 26. It relies on
    // EleE being the last enumerator, and two swapped names would still pass and mislabel their
    // rows.
    static_assert(std::size(namen) == static_cast<std::size_t>(Feld::EleE) + 1);
    return namen[static_cast<int>(f)];
}

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Fall;
// otherwise a failing row is shown as raw bytes. The row for SetLE with three stations prints as:
// SetLE left with "" (order 0, decimal minutes 0, 3 station(s)).
void PrintTo(const Fall& f, std::ostream* os) {
    *os << Feldname(f.feld) << (f.verlassen ? " left with \"" : " typed \"") << f.text << "\" (order "
        << f.k.Länge_Zuerst << ", decimal minutes " << f.k.Minuten_Dezimal << (f.k.Modell == &MODELL_RICHTFUNK ? ", RiFu" : "") << ", "
        << f.k.Anzahl_Funkstellen << " station(s))";
}

// "TxF_Verlassen_29", "Deg1_Getippt_123_LaengeZuerst", ...
std::string Fallname(const ::testing::TestParamInfo<Fall>& info) {
    // Static, so that all rows go through the same object: googletest calls this function once per
    // row and refuses a suite in which two rows have the same name.
    static Fallnamen namen;
    const Fall& f = info.param;
    std::string n = std::string(Feldname(f.feld)) + (f.verlassen ? "_Verlassen_" : "_Getippt_") + Namensteil(f.text);
    // Only what differs from the defaults of K() is added, so a K() row has no suffix. Rows with
    // the same box, action and text, such as Deg1 with "123" under both coordinate orders, are
    // told apart here.
    if (f.k.Länge_Zuerst) n += "_LaengeZuerst";
    if (f.k.Minuten_Dezimal) n += "_DezimalMinuten";
    if (f.k.Modell == &MODELL_RICHTFUNK) n += "_RiFu";
    if (f.k.Anzahl_Funkstellen != 1) n += "_" + std::to_string(f.k.Anzahl_Funkstellen) + "Stationen";
    return namen.Eindeutig(n);
}

// Runs one row. Typing and leaving are separate paths, and a row takes just one of them, so a text
// that behaves differently needs two rows: ErsteE keeps "12,5" while it is typed and turns it into
// "12.5" when the box is left. Both paths return the same kind of result, so the three
// expectations serve both.
TEST_P(Feldprüfung, MeldungenUndText) {
    const Fall& f = GetParam();
    Prüfverlauf v = f.verlassen ? Verlassen_Durchlaufen(f.feld, f.text, f.k) : Änderung_Durchlaufen(f.feld, f.text, f.k);
    EXPECT_EQ(v.Meldungen, f.meldungen);
    EXPECT_EQ(v.Text, f.danach);
    EXPECT_EQ(v.Fokus_Zurück, f.fokus_zurück);
}

// The rows sit close to the limits, so a moved limit shows up. With order 0 Deg1 takes two
// characters, so "123" is cut to "12" with 280, while "95" fits the length but fails the range and
// empties the box with 284. With order 1 the same box accepts "123" and refuses "181" with 285,
// and Deg2 takes over the limit of 284. For AziE "123456" the length entry 293 comes before the
// range entry 306. An empty text on leaving brings a default that can depend on the context: SetLE
// gets "50" with one station and "10" with three.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Feldprüfung,
    ::testing::Values(
        // length, filter, range; the latitude box depends on the coordinate order
        Fall{Feld::Deg1, K(), "123", false, {{280}}, "12", true},
        Fall{Feld::Deg1, K(), "95", false, {{284}}, "", true},
        Fall{Feld::Deg1, K(1), "123", false, {}, "123", false},
        Fall{Feld::Deg1, K(1), "181", false, {{285}}, "", true},
        Fall{Feld::Deg2, K(), "1234", false, {{283}}, "123", true},
        Fall{Feld::Deg2, K(1), "91", false, {{284}}, "", true},
        Fall{Feld::Deg1, K(), "4a", false, {{276}}, "", true},
        Fall{Feld::Deg1, K(), ",5", false, {{276}}, "", true},
        Fall{Feld::Min1, K(), "60", false, {{289}}, "", true},
        Fall{Feld::Min1, K(0, 1), "59.99", false, {}, "59.99", false},
        Fall{Feld::Min1, K(0, 1), "60", false, {{290}}, "", true},
        Fall{Feld::Sec1, K(), "59,5", false, {}, "59.5", false},
        Fall{Feld::Sec1, K(), "59.95", false, {{291}}, "59.9", true},
        Fall{Feld::Sec2, K(), "60", false, {{292}}, "", true},
        Fall{Feld::MSL, K(), "-500", false, {}, "-500", false},
        Fall{Feld::MSL, K(), "8851", false, {{296}}, "", true},
        Fall{Feld::MSL, K(), "12345", false, {{295}}, "1234", true},
        Fall{Feld::TxAh, K(), "80001", false, {{294}}, "", true},
        Fall{Feld::KaDä, K(), "100.5", false, {{302}}, "", true},
        Fall{Feld::AziE, K(), "123456", false, {{293}, {306}}, "", true},
        Fall{Feld::EleE, K(), "-91", false, {{307}}, "", true},
        Fall{Feld::SetLE, K(), "12345", false, {{295}}, "", true},
        Fall{Feld::TimeI, K(), "100", false, {{280}}, "10", true},
        // the letters of the hemisphere and reference boxes
        Fall{Feld::NSEW1, K(), "n", false, {}, "N", false},
        Fall{Feld::NSEW1, K(), "e", false, {{287}}, "", true},
        Fall{Feld::NSEW1, K(1), "e", false, {}, "E", false},
        Fall{Feld::NSEW2, K(), "n", false, {{288}}, "", false},
        Fall{Feld::NSEW2, K(), "ew", false, {{286}}, "E", true},
        Fall{Feld::BezA, K(), "i", false, {}, "I", false},
        Fall{Feld::BezA, K(), "x", false, {{304}}, "", true},
        Fall{Feld::BezA, K(0, 0, true), "E", false, {}, "I", false},
        Fall{Feld::BezA, K(0, 0, true), "", false, {}, "I", false},
        // the station name loses a double quote and all after it
        Fall{Feld::Fst_Name, K(), "Nord \"A\"", false, {{281, 282}}, "Nord ", true},
        // frequency: no focus back while typing, comma kept while typing, point after leaving
        Fall{Feld::TxF, K(), "1,5", false, {}, "1,5", false},
        Fall{Feld::TxF, K(), "1234567890", false, {{297}}, "123456789", false},
        Fall{Feld::TxF, K(), "1x", false, {{276}}, "", false},
        Fall{Feld::TxF, K(), "29", true, {{298}}, "", true},
        Fall{Feld::TxF, K(), "435,7", true, {}, "435.7", false},
        Fall{Feld::TxF, K(), "", true, {}, "150", false},
        // power unit: case fixed while typing, the list on leaving
        Fall{Feld::TxLD, K(), "dbkw", false, {}, "dBkW", false},
        Fall{Feld::TxLD, K(), "Mw", false, {}, "MW", false},
        Fall{Feld::TxLD, K(), "DBM", true, {{299, 300, 301}}, "", true},
        Fall{Feld::TxLD, K(), "", true, {}, "W", false},
        // gain: number and range on leaving only
        Fall{Feld::AntGW, K(), "-25", false, {}, "-25", false},
        Fall{Feld::AntGW, K(), "-25", true, {{303}}, "", true},
        Fall{Feld::AntGW, K(), "3,5", true, {}, "3.5", false},
        Fall{Feld::AntGW, K(), "x", true, {{276}}, "", true},
        Fall{Feld::TimeI, K(), "5", true, {{309}}, "", true},
        Fall{Feld::TimeI, K(), "-", true, {{309}}, "", true},
        Fall{Feld::TimeI, K(), "50", true, {}, "50", false},
        // thresholds by model
        Fall{Feld::ErsteE, K(), "", true, {}, "10", false},
        Fall{Feld::DritteE, K(0, 0, true), "", true, {}, "-100", false},
        Fall{Feld::ErsteE, K(), "101", true, {{310}}, "", true},
        Fall{Feld::ZweiteE, K(0, 0, true), "-80", true, {{311}}, "", true},
        Fall{Feld::ZweiteE, K(0, 0, true), "-", true, {{311}}, "", true},
        Fall{Feld::ErsteE, K(), "12,5", false, {}, "12,5", false},
        Fall{Feld::ErsteE, K(), "12,5", true, {}, "12.5", false},
        // defaults on leaving
        Fall{Feld::NSEW2, K(1), "", true, {}, "N", false},
        Fall{Feld::NSEW1, K(1), "", true, {}, "E", false},
        Fall{Feld::SetLE, K(), "", true, {}, "50", false},
        Fall{Feld::SetLE, K(0, 0, false, 3), "", true, {}, "10", false},
        Fall{Feld::MSL, K(), "", true, {}, "", false},
        Fall{Feld::HCMH, K(), "", true, {}, "000ND00", false},
        Fall{Feld::HCMV, K(), "090ea10", true, {}, "090EA10", false},
        Fall{Feld::HCMH, K(), "123EA056", false, {{305}}, "123EA05", true}),
    Fallname);

// The case of a leading m is kept, because it separates milli from mega: "mw" becomes "mW" but
// "Mw" becomes "MW". For the same reason "DBM" ends as "dBM" and not as "dBm"; the table above
// shows that leaving the box with "DBM" is refused.
TEST(Einheit, Schreibweise) {
    struct { const char* ein; const char* aus; } t[] = {
        {"kw", "kW"}, {"dbm", "dBm"}, {"PW", "pW"}, {"dbkw", "dBkW"}, {"mw", "mW"}, {"Mw", "MW"}, {"DBM", "dBM"}};
    // The input is added to the failure text, since the loop would otherwise not tell which pair
    // failed.
    for (auto& f : t) EXPECT_EQ(Einheit_Schreibweise(f.ein), f.aus) << f.ein;
}

// Changing to MODELL_RICHTFUNK subtracts 145.8 and changing to MODELL_STATISTISCH adds it: 10 -
// 145.8 = -135.8 and -100 + 145.8 = 45.8. The value itself decides whether it still needs
// converting: above -40 it counts as statistical, below -40 as radio link.
TEST(Schwelle, UmrechnungUm145_8) {
    EXPECT_EQ(Schwelle_Umrechnen("10", MODELL_RICHTFUNK), "-135.8");
    EXPECT_EQ(Schwelle_Umrechnen("30", MODELL_RICHTFUNK), "-115.8");
    // The way back gives "10.0" and not "10": a converted value carries one decimal place, while
    // an unconverted one keeps its text, as "-120" does below.
    EXPECT_EQ(Schwelle_Umrechnen("-135.8", MODELL_STATISTISCH), "10.0");
    EXPECT_EQ(Schwelle_Umrechnen("-120", MODELL_STATISTISCH), "25.8");
    EXPECT_EQ(Schwelle_Umrechnen("-100", MODELL_STATISTISCH), "45.8");
    // a value on the other side of -40, exactly -40 and an empty box stay
    EXPECT_EQ(Schwelle_Umrechnen("-120", MODELL_RICHTFUNK), "-120");
    // Checked in both directions, because -40 must belong to neither side; an inclusive comparison
    // in either branch would shift it by 145.8.
    EXPECT_EQ(Schwelle_Umrechnen("-40", MODELL_RICHTFUNK), "-40");
    EXPECT_EQ(Schwelle_Umrechnen("-40", MODELL_STATISTISCH), "-40");
    // Empty must stay empty and not be read as 0, which would put "-145.8" into a box without
    // input.
    EXPECT_EQ(Schwelle_Umrechnen("", MODELL_RICHTFUNK), "");
    // a lone sign reads as 0
    EXPECT_EQ(Schwelle_Umrechnen("-", MODELL_RICHTFUNK), "-145.8");
}

// Length is checked before the characters, on what the length check leaves over: "1x5" is first
// cut to "1x" with 280, then the x goes with 276 and "1" remains. "1ä" is three bytes but two
// characters in UTF-8, so it gets 276 alone; a limit counted in bytes would add 280.
TEST(Anzahl, Ziffernprüfung) {
    struct { const char* text; M meldungen; const char* danach; } t[] = {
        {"7", {}, "7"}, {"99", {}, "99"}, {"123", {{280}}, "12"}, {"x", {{276}}, ""},
        {"1x", {{276}}, "1"}, {"1x5", {{280}, {276}}, "1"}, {"ä", {{276}}, ""}, {"1ä", {{276}}, "1"}};
    for (auto& f : t) {
        Prüfverlauf v = Anzahl_Durchlaufen(f.text);
        EXPECT_EQ(v.Meldungen, f.meldungen) << f.text;
        EXPECT_EQ(v.Text, f.danach) << f.text;
    }
}

// The three umlauts take six bytes in UTF-8, so the expected 3 shows that characters are counted.
TEST(Zeichen, Utf8) {
    EXPECT_EQ(Zeichenzahl("äöü"), 3u);
    // Two characters are four bytes here. A cut after two bytes would return only "ä", and an odd
    // byte count would split a letter.
    EXPECT_EQ(Zeichen_Links("äöü", 2), "äö");
    // an umlaut counts as one character: the length check lets it pass to the number filter
    EXPECT_EQ(Änderung_Durchlaufen(Feld::Deg1, "ää", K()).Meldungen, (M{{276}}));
}

// ---------------------------------------------------------------- layout

Pixelrechteck R(int l, int o, int b, int h) { return {l, o, b, h}; }

// Looks the name up in the table and turns its entry into pixels for a screen of W x H. The
// rectangle is returned by value, so no pointer into the table outlives the call, even when the
// caller passes a temporary table.
Pixelrechteck Platz(const std::vector<Platzierung>& t, const char* name, int W, int H) {
    const Platzierung* p = Platz_Von(t, name);
    // EXPECT and not ASSERT, because a fatal googletest assertion cannot be used in a function
    // that returns a value. The test therefore goes on, and the return below has to handle the
    // null pointer itself.
    EXPECT_NE(p, nullptr) << name;
    return p ? In_Pixel(*p, W, H) : Pixelrechteck{};
}

// At this size the shares come out as whole pixels, so the numbers show the table without any
// rounding: Fst_Name starts at 20 % of 1000 = 200 and 5 % of 800 = 40, and the form is 96 % of 800
// = 768 high.
TEST(Layout, Bildschirm1000x800) {
    EXPECT_EQ(Eingabe_Formrechteck(1000, 800), R(0, 0, 1000, 768));
    const auto& t = Eingabe_Ladeplätze();
    EXPECT_EQ(Platz(t, "Fst_Name", 1000, 800), R(200, 40, 780, 24));
    EXPECT_EQ(Platz(t, "WeiterB", 1000, 800), R(900, 664, 80, 52));
    Pixelrechteck ahkat = Platz(t, "AHKat", 1000, 800);
    EXPECT_EQ(ahkat.Links, 0);
    EXPECT_EQ(ahkat.Oben, 48);
}

TEST(Layout, Bildschirm1920x1080) {
    const int W = 1920, H = 1080;
    // From here on rounding matters. Values go to the nearest pixel, and the remarks at the line
    // ends give them before rounding: 96 % of 1080 is 1036.8, which becomes 1037.
    EXPECT_EQ(Eingabe_Formrechteck(W, H), R(0, 0, 1920, 1037));  // 1036.8
    const auto& t = Eingabe_Ladeplätze();
    // header, name, heights, station data
    EXPECT_EQ(Platz(t, "TitelT", W, H), R(653, 0, 614, 32));     // 652.8, 614.4, 32.4
    // The same shares as in the test above, now with fractions: 78 % of 1920 is 1497.6 and gives
    // 1498, 3 % of 1080 is 32.4 and gives 32.
    EXPECT_EQ(Platz(t, "Fst_Name", W, H), R(384, 54, 1498, 32));  // 1497.6
    EXPECT_EQ(Platz(t, "RxAh", W, H), R(1536, 227, 134, 32));     // 226.8, 134.4
    // The height -1 is a marker and must come back as it is, not as a share of the screen height;
    // BezA and TimeI carry it too.
    EXPECT_EQ(Platz(t, "TxLD", W, H), R(931, 356, 134, -1));      // 931.2, 356.4; a combo keeps its height
    EXPECT_EQ(Platz(t, "BezA", W, H), R(1536, 421, 77, -1));      // 421.2, 76.8
    // pattern block: frame, option inside it, code box and help button
    EXPECT_EQ(Platz(t, "ER2", W, H), R(1344, 481, 346, 119));     // 480.6, 345.6, 118.8
    // Fits inside the frame ER2 when counted from the frame's own corner: 65 + 54 = 119, which is
    // the frame's height.
    EXPECT_EQ(Platz(t, "AVKat", W, H), R(0, 65, 384, 54));        // 64.8
    // Starts where the frame ER2 ends: 1344 + 346 = 1690.
    EXPECT_EQ(Platz(t, "HCMV", W, H), R(1690, 508, 192, 32));     // 1689.6, 507.6
    EXPECT_EQ(Platz(t, "EleH", W, H), R(1824, 572, 58, 32));      // 572.4, 57.6
    // model row and command row
    EXPECT_EQ(Platz(t, "BerMH", W, H), R(864, 634, 288, 32));     // 633.96
    // Position and size are rounded separately. The lower edge lies at 896.4 + 70.2 = 966.6, so
    // rounding the edges would give a height of 967 - 896 = 71 instead of 70.
    EXPECT_EQ(Platz(t, "Abbruch", W, H), R(19, 896, 154, 70));    // 19.2, 896.4, 153.6, 70.2
    EXPECT_EQ(Platz(t, "InFuStB", W, H), R(1219, 896, 480, 70));  // 1219.2
    // Ends at 1728 + 154 = 1882, the same right edge as Fst_Name (384 + 1498), HCMV (1690 + 192)
    // and EleH (1824 + 58).
    EXPECT_EQ(Platz(t, "WeiterB", W, H), R(1728, 896, 154, 70));
    // blocks placed at activation
    auto sek = Koordinatenblock_Plätze(0);
    EXPECT_EQ(Platz(sek, "Min1", W, H), R(192, 227, 77, 32));     // 76.8
    EXPECT_EQ(Platz(sek, "Sec2", W, H), R(845, 227, 77, 32));     // 844.8
    EXPECT_EQ(Platz(sek, "LL2", W, H), R(557, 162, 941, 32));     // 556.8, 940.8
    auto dez = Koordinatenblock_Plätze(1);
    // Without a seconds box the minutes reach as far as Sec2 did in the other variant: 730 + 192 =
    // 922 = 845 + 77.
    EXPECT_EQ(Platz(dez, "Min2", W, H), R(730, 227, 192, 32));    // 729.6
    // Asks Platz_Von directly, since a missing entry is the expected result here and Platz would
    // record it as a failure.
    EXPECT_EQ(Platz_Von(dez, "Sec1"), nullptr);
    EXPECT_EQ(Platz_Von(dez, "LL1_4"), nullptr);
    EXPECT_EQ(Platz(Zeitzeile_Plätze(), "TimeI", W, H), R(1325, 702, 96, -1));  // 1324.8
    // Shares its left edge and width with TimeI in the time row, so the two boxes stand in one
    // column.
    EXPECT_EQ(Platz(Schwellenzeile_Plätze(), "DritteE", W, H), R(1325, 767, 96, 32));  // 766.8
    EXPECT_EQ(Platz(Seitenlängenzeile_Plätze(), "SLH", W, H), R(768, 829, 115, 32));   // 829.44, 115.2
}

}  // namespace
