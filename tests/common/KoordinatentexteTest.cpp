/*
 * Checks how a latitude and a longitude become text in three forms: for the display, for an
 * attribute field, and from the strings entered for a station. Order and unit come from the global
 * Programmeinstellungen, so a test calls Einstellen before it formats. The first two forms take
 * decimal degrees and carry rounded seconds or minutes upwards; the station form prints its
 * entered parts without a carry.
 */
#include "common/Koordinatentexte.h"
#include "common/Records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Degrees from degrees, minutes and seconds.
double Grad(double g, double m, double s) { return g + m / 60.0 + s / 3600.0; }

class Koordinatentexte : public ::testing::Test {
protected:
    // The formatters read these globals, so they are cleared before and after a test; otherwise
    // one test's settings or station would show up in the next.
    void SetUp() override { Programmeinstellungen = {}; Laufparameter = {}; Funkstelle = {}; }
    void TearDown() override { Programmeinstellungen = {}; Laufparameter = {}; Funkstelle = {}; }
    static void Einstellen(int länge_zuerst, int minuten_dezimal) {
        Programmeinstellungen.Länge_Zuerst = static_cast<int16_t>(länge_zuerst);
        Programmeinstellungen.Minuten_Dezimal = static_cast<int16_t>(minuten_dezimal);
    }
    // The string starts as "alt", so a formatter that appends to its output argument instead of
    // replacing it fails the comparison.
    static std::string Anzeige(double b, double l) {
        std::string t = "alt";
        Koordinaten_Text(b, l, t);
        return t;
    }
    static std::string Dbf(double b, double l) {
        std::string t = "alt";
        Koordinaten_Text_Dbf(b, l, t);
        return t;
    }
};

}  // namespace

// The sign shows only in the letter, and zero counts as N and E. In the last case 3 seconds are
// 0.05 minutes, so 1° 2' 3" west reads 001° 02.050' W.
TEST_F(Koordinatentexte, AnzeigeformBeiderEinstellungen) {
    struct Fall { int länge_zuerst, dezimal; double b, l; const char* text; } fälle[] = {
        {0, 0, 52.5, 13.25, "52° 30' 00.0\" N  013° 15' 00.0\" E"},
        {1, 0, 52.5, 13.25, "013° 15' 00.0\" E  52° 30' 00.0\" N"},
        {0, 1, 52.5, 13.25, "52° 30.000' N  013° 15.000' E"},
        {7, 1, 52.5, 13.25, "013° 15.000' E  52° 30.000' N"},  // any value other than 0: longitude first
        {0, 0, 0, 0, "00° 00' 00.0\" N  000° 00' 00.0\" E"},
        {0, 1, 0, 0, "00° 00.000' N  000° 00.000' E"},
        {0, 0, -33.5, -70.25, "33° 30' 00.0\" S  070° 15' 00.0\" W"},
        {0, 0, Grad(48, 7, 59.94), Grad(11, 34, 7.25), "48° 07' 59.9\" N  011° 34' 07.3\" E"},
        {0, 1, Grad(48, 7, 30), -Grad(1, 2, 3), "48° 07.500' N  001° 02.050' W"},
    };
    for (const auto& f : fälle) {
        Einstellen(f.länge_zuerst, f.dezimal);
        EXPECT_EQ(Anzeige(f.b, f.l), f.text);
    }
}

TEST_F(Koordinatentexte, ÜbertrageGerundeterSekundenUndMinuten) {
    Einstellen(0, 0);
    // seconds that round to 60.0 carry into the minutes
    EXPECT_EQ(Anzeige(Grad(52, 29, 59.96), 13.25), "52° 30' 00.0\" N  013° 15' 00.0\" E");
    // and on into the degrees: 8° 59' 59.97" is 9° 00' 00.0"
    EXPECT_EQ(Anzeige(0, Grad(8, 59, 59.97)), "00° 00' 00.0\" N  009° 00' 00.0\" E");
    // West longitudes carry away from zero just as east ones do: the magnitude is rounded, then
    // the letter is chosen by sign.
    EXPECT_EQ(Anzeige(0, -Grad(8, 59, 59.97)), "00° 00' 00.0\" N  009° 00' 00.0\" W");
    // degrees are not wrapped
    EXPECT_EQ(Anzeige(89.99999999, 179.99999999), "90° 00' 00.0\" N  180° 00' 00.0\" E");
    Einstellen(0, 1);
    EXPECT_EQ(Anzeige(52.9999999, 13.25), "53° 00.000' N  013° 15.000' E");
    // 0.99999° is 59.9994 minutes, which rounds to 59.999 and so stays just below the carry.
    EXPECT_EQ(Anzeige(52.99999999999, 0.99999), "53° 00.000' N  000° 59.999' E");
}

// The letter follows the degrees, there is no degree sign, and two apostrophes mark the seconds.
// All characters are ASCII, so the 33 counted by size() are bytes and characters alike; decimal
// minutes give a shorter text.
TEST_F(Koordinatentexte, AttributformPasstInDasFeld) {
    Einstellen(0, 0);
    std::string t = Dbf(52.5, 13.25);
    EXPECT_EQ(t, "52N 30' 00.0''   013E 15' 00.0'' ");
    EXPECT_EQ(t.size(), 33u);
    EXPECT_EQ(Dbf(-33.5, -70.25), "33S 30' 00.0''   070W 15' 00.0'' ");
    EXPECT_EQ(Dbf(Grad(52, 29, 59.96), Grad(8, 59, 59.97)), "52N 30' 00.0''   009E 00' 00.0'' ");
    Einstellen(1, 0);
    EXPECT_EQ(Dbf(52.5, 13.25), "013E 15' 00.0''   52N 30' 00.0'' ");
    Einstellen(0, 1);
    EXPECT_EQ(Dbf(52.5, 13.25), "52N 30.000'   013E 15.000' ");
    EXPECT_EQ(Dbf(52.9999999, 0), "53N 00.000'   000E 00.000' ");
}

// With seconds, minutes are cut to whole numbers: "29.9" reads 29. With decimal minutes the
// seconds are ignored: "7.5" stays 07.500 although 7.25 seconds were entered.
TEST_F(Koordinatentexte, FunkstelleAusDenEingegebenenTexten) {
    Laufparameter.Aktuelle_Funkstelle = 3;
    auto& f = Funkstelle;
    f.Breite_Grad[3] = "52.7";  // only the whole part is shown
    f.Breite_Minuten[3] = "29.9";
    f.Breite_Sekunden[3] = "59.96";  // no carry: shows as 60.0
    f.Breite_NS[3] = "N";
    f.Länge_Grad[3] = "8";
    f.Länge_Minuten[3] = "7.5";
    f.Länge_Sekunden[3] = "7.25";
    f.Länge_EW[3] = "E";
    Einstellen(0, 0);
    EXPECT_EQ(Funkstelle_Koordinaten_Text(), "52° 29' 60.0\" N   008° 07' 07.3\" E");
    Einstellen(1, 0);
    EXPECT_EQ(Funkstelle_Koordinaten_Text(), "008° 07' 07.3\" E   52° 29' 60.0\" N");
    Einstellen(0, 1);
    EXPECT_EQ(Funkstelle_Koordinaten_Text(), "52° 29.900' N   008° 07.500' E");
    // a comma anywhere in the finished text becomes a point
    f.Länge_EW[3] = "E,";
    // The comma sits in the direction letter, which shows that the replacement covers the whole
    // text and not just the numbers.
    EXPECT_EQ(Funkstelle_Koordinaten_Text(), "52° 29.900' N   008° 07.500' E.");
}

// Station 0 gets a latitude first, so falling back to it for -1, -2 or 100 would give a visible
// text instead of an empty one.
TEST_F(Koordinatentexte, FunkstelleOhneEinzelneStation) {
    Funkstelle.Breite_Grad[0] = "52";
    for (int16_t ansicht : {int16_t{-1}, int16_t{-2}, int16_t{100}}) {
        Laufparameter.Aktuelle_Funkstelle = ansicht;
        EXPECT_EQ(Funkstelle_Koordinaten_Text(), "") << ansicht;
    }
    Laufparameter.Aktuelle_Funkstelle = 0;
    // Fields left blank count as zero, and a blank direction leaves just the spaces around it.
    EXPECT_EQ(Funkstelle_Koordinaten_Text(), "52° 00' 00.0\"    000° 00' 00.0\" ");
}
