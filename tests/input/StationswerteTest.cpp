// The station values shared by the run file and the station commit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../startup/Arbeitsordner.h"
#include "common/Records.h"
#include "input/Stationswerte.h"

namespace {

// The expected values are levels in dBW: the power converted by its unit, minus the cable loss,
// plus the gain, minus 2.15 when the reference is I. For 1 kW that is 30 - 3 + 6 - 2.15 = 30.85.
TEST(Stationswerte, ERPAusLeistungEinheitKabelGewinnUndBezug) {
    struct Fall { double P; const char* einheit; double kabel, gewinn; const char* bezug; double erp; };
    // 10 lg 8 = 9.030899869919435, 10 lg 2 = 3.010299956639812
    const Fall fälle[] = {
        {8, "W", 0, 0, "E", 9.030899869919435},
        {1, "kW", 3, 6, "I", 30.0 - 3 + 6 - 2.15},
        {25, "dBm", 0, 0, "E", -5.0},
        {100, "pW", 0, 0, "E", -100.0},
        {2, "mW", 0, 0, "E", 3.010299956639812 - 30},
        {1, "MW", 1.5, 0, "E", 58.5},
        {7, "dBkW", 0, 0, "E", 37.0},
        {-3, "dBW", 0, 0, "E", -3.0},
        {0, "dBW", 0, 0, "E", 0.0},
        {12, "Watt", 0, 0, "E", 12.0},  // an unknown unit counts as dBW
        {12, "w", 0, 0, "E", 12.0},     // units are compared with their case
        {10, "W", 0, 2.15, "I", 10.0},  // a gain of 2.15 dBi is a dipole
        {10, "W", 0, 0, "i", 10.0},     // only "I" is isotropic
    };
    for (const auto& f : fälle)
        EXPECT_NEAR(ERP_Berechnen(f.P, f.einheit, f.kabel, f.gewinn, f.bezug), f.erp, 1e-12)
            << f.P << " " << f.einheit << " " << f.bezug;
    // The table row for 1 kW builds its expectation from the same terms; here the total stands as
    // a plain literal, so a slip in that sum would show.
    EXPECT_NEAR(ERP_Berechnen(1, "kW", 3, 6, "I"), 30.85, 1e-12);
}

// A linear unit goes through a logarithm, which has no value at 0 or below, so the power must be
// above zero there. A level in dB may be 0. The empty unit and kw, which matches no linear unit
// because case counts, pass like the dB units.
TEST(Stationswerte, LineareEinheitenVerlangenEineLeistungUeberNull) {
    for (const char* e : {"pW", "mW", "W", "kW", "MW"}) {
        EXPECT_FALSE(Leistung_Zulässig(0, e)) << e;
        EXPECT_FALSE(Leistung_Zulässig(-1, e)) << e;
        EXPECT_TRUE(Leistung_Zulässig(1e-9, e)) << e;
    }
    for (const char* e : {"dBm", "dBW", "dBkW", "", "kw"}) EXPECT_TRUE(Leistung_Zulässig(0, e)) << e;
}

TEST(Stationswerte, FrequenzInGanzenMHzHalbeZurGeradenZahl) {
    // The result needs 32 bits: 40000 lies above 32767, the top of a 16-bit integer.
    struct Fall { const char* text; int32_t mhz; };
    const Fall fälle[] = {
        {"2.5", 2}, {"3.5", 4}, {"4.5", 4}, {"100.5", 100}, {"101.5", 102}, {"100,5", 100},
        {"156", 156}, {" 1 5 0 ", 150}, {"", 0}, {"abc", 0}, {"40000.4", 40000},
    };
    // Halves go to the even neighbour, so 2.5 drops to 2 and 3.5 rises to 4. The number ends at a
    // comma, which makes 100,5 a plain 100; blanks between digits are skipped, and a text without
    // a number gives 0.
    for (const auto& f : fälle) EXPECT_EQ(Frequenz_In_MHz(f.text), f.mhz) << f.text;
}

TEST(Stationswerte, FrequenzAbDreissigMHz) {
    // Just below 30 a float moves in steps of about 0.0000019, so a distance of 0.00000001 is lost
    // and the last text reaches the limit.
    for (const char* t : {"30", "30.0", "150", "29.99999999"}) EXPECT_TRUE(Frequenz_Zulässig(t)) << t;  // last: 30 as a Single
    // 29,9 is read as 29 because the comma ends the number; the empty text and abc count as 0 and
    // fail the same limit.
    for (const char* t : {"29.9", "29,9", "0", "", "-50", "abc"}) EXPECT_FALSE(Frequenz_Zulässig(t)) << t;
}

// Degrees, minutes / 60 and seconds / 3600 are added, and the sum is negated when the hemisphere
// letter equals the negative one exactly. 50 + 30/60 + 36/3600 gives 50.51.
TEST(Stationswerte, DezimalkoordinatenAusGradMinutenSekunden) {
    // The negative letter is a parameter because one function serves both axes: S for latitudes, W
    // for longitudes.
    struct Fall { const char *g, *m, *s, *h, *negativ; double wert; };
    const Fall fälle[] = {
        {"50", "30", "36", "N", "S", 50.51},
        {"50", "30", "0", "S", "S", -50.5},
        {"50", "30", "0", "s", "S", 50.5},  // only the capital letter is south
        {"7", "15", "0", "W", "W", -7.25},
        {"7", "15", "0", "E", "W", 7.25},
        {"7", "15", "0", "X", "W", 7.25},
        {"48", "50", "3.5", "N", "S", 48 + 50.0 / 60 + 3.5 / 3600},
        {"48", "50.125", "0", "N", "S", 48 + 50.125 / 60},  // decimal minutes
        {"12", "", "", "", "S", 12.0},
        {"12,7", "3", "0", "N", "S", 12.05},  // a comma ends the number
    };
    for (const auto& f : fälle)
        EXPECT_NEAR(Dezimalkoordinate(f.g, f.m, f.s, f.h, f.negativ), f.wert, 1e-12) << f.g << " " << f.m << " " << f.h;
}

// Values outside 10 to 2000 are replaced by the nearer bound, while a text inside the range comes
// back as written, so 50.5 keeps its decimal. A text without a number counts as 0 and ends at 10.
// In 1e9 the exponent is read; stopping at the e would give 1 and hence 10.
TEST(Stationswerte, SeitenlaengeZwischenZehnUndZweitausend) {
    struct Fall { const char *text, *ergebnis; };
    const Fall fälle[] = {
        {"5", "10"}, {"9.99", "10"}, {"", "10"}, {"abc", "10"}, {"-100", "10"},
        {"10", "10"}, {"70", "70"}, {"50.5", "50.5"}, {"2000", "2000"},
        {"2000.5", "2000"}, {"3000", "2000"}, {"1e9", "2000"},
    };
    for (const auto& f : fälle) EXPECT_EQ(Seitenlänge_Begrenzen(f.text), f.ergebnis) << f.text;
}

TEST(Stationswerte, ZeitprozentUndModellname) {
    // The percentage must be one of three exact values; it is not a range, which is why 2, 5, 11
    // and 49 are refused below.
    for (int16_t z : {1, 10, 50}) EXPECT_TRUE(Zeitprozent_Zulässig(z)) << z;
    for (int16_t z : {0, 2, 5, 11, 49, 51, 100, -1, -10}) EXPECT_FALSE(Zeitprozent_Zulässig(z)) << z;
    EXPECT_TRUE(Modellname_Zulässig("Tervold Modell"));
    EXPECT_TRUE(Modellname_Zulässig("RiFu Modell"));
    // The model name is compared whole: other case, a trailing blank or a shortened name is enough
    // to refuse it.
    for (const char* m : {"", "tervold modell", "Tervold Modell ", "RiFu", "Okumura"})
        EXPECT_FALSE(Modellname_Zulässig(m)) << m;
}

TEST(Stationswerte, VorgabenLeererTexte) {
    std::string leer, voll = "7";
    // A default goes into an empty text and leaves a filled one alone, so the 7 must survive the
    // second call.
    Vorgabe_Setzen(leer, Vorgabe::Sendeantennenhöhe);
    Vorgabe_Setzen(voll, Vorgabe::Sendeantennenhöhe);
    EXPECT_EQ(leer, "10");
    EXPECT_EQ(voll, "7");
    // the commit's defaults, written out here as the input form fills them
    EXPECT_EQ(Vorgabe::Empfangsantennenhöhe, "2");
    EXPECT_EQ(Vorgabe::Frequenz, "150");
    EXPECT_EQ(Vorgabe::Zeitprozent, "10");
    EXPECT_EQ(Vorgabe::Leistung, "10");
    EXPECT_EQ(Vorgabe::Leistung_Einheit, "W");
    EXPECT_EQ(Vorgabe::Gewinn_Bezug, "E");
    EXPECT_EQ(Vorgabe::Seitenlänge, "50");
    EXPECT_EQ(Schwellen_Vorgabe(1, "Tervold Modell"), "10");
    EXPECT_EQ(Schwellen_Vorgabe(2, "Tervold Modell"), "20");
    EXPECT_EQ(Schwellen_Vorgabe(3, "Tervold Modell"), "30");
    EXPECT_EQ(Schwellen_Vorgabe(1, "RiFu Modell"), "-120");
    EXPECT_EQ(Schwellen_Vorgabe(2, "RiFu Modell"), "-110");
    // A name that is neither model gets the thresholds of RiFu Modell, here its third one.
    EXPECT_EQ(Schwellen_Vorgabe(3, "irgendwas"), "-100");
}

TEST(Stationswerte, HCMCodesPruefenMitDerAntennendaempfung) {
    // abcNDxy shows that the characters around ND are not checked as digits.
    for (const char* c : {"000ND00", "abcNDxy", "030EA00", "060LA30"}) EXPECT_TRUE(HCM_Code_Gültig(c)) << c;
    // 066EA00 fails on its number, since the same letters pass in 030EA00; 030EA0 is one character
    // short of seven.
    for (const char* c : {"", "066EA00", "123XA00", "030EA0", "ND"}) EXPECT_FALSE(HCM_Code_Gültig(c)) << c;
}

// ---------------------------------------------------------------- catalogue pattern files

class Katalogdiagramm : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(ordner.Pfad("Antenna_data")); }
    // n lines, line k + 1 holding k / 100 (written by hand, CR LF).
    static std::string Werte(int n) {
        std::string s;
        // The hundredths are padded to two digits: k = 105 must give 1.05, and without the zero it
        // would read 1.5.
        for (int k = 0; k < n; ++k) s += std::to_string(k / 100) + "." + (k % 100 < 10 ? "0" : "") + std::to_string(k % 100) + "\r\n";
        return s;
    }
    // A table filled with one recognisable value lets a test tell whether the reader wrote to it.
    static Diagrammtabelle Gefüllt(float x) {
        Diagrammtabelle t;
        t.fill(x);
        return t;
    }
    // The reader takes a bare name and looks in the catalogue folder of the working folder, so
    // this folder has to exist while the tests read.
    Arbeitsordner ordner;
};

TEST_F(Katalogdiagramm, DreitausendsechshundertWerteInDateireihenfolge) {
    ordner.Schreiben("Antenna_data/Yagi 5_450MHz_Hor.dat", Werte(3600));
    // Filled with -1, the table cannot pass the check for 0 at index 0 unless that value was
    // really read.
    Diagrammtabelle t = Gefüllt(-1);
    ASSERT_EQ(Katalogdiagramm_Lesen("Yagi 5_450MHz_Hor", t), 0);
    EXPECT_FLOAT_EQ(t[0], 0.0f);
    EXPECT_FLOAT_EQ(t[1], 0.01f);
    EXPECT_FLOAT_EQ(t[1234], 12.34f);
    EXPECT_FLOAT_EQ(t[3599], 35.99f);
}

TEST_F(Katalogdiagramm, ZahlformenUndUeberzaehligeWerte) {
    std::string s = ".5\r\n-3\r\n1.5E+01\r\n  2e-1\r\n";
    // Four numbers are already in the text, so counting starts at 4 and the total comes to exactly
    // 3600.
    for (int k = 4; k < 3600; ++k) s += "7\r\n";
    s += "kein Wert\r\n8\r\n";  // after the 3600th number nothing is read
    ordner.Schreiben("Antenna_data/A.dat", s);
    Diagrammtabelle t{};
    ASSERT_EQ(Katalogdiagramm_Lesen("A", t), 0);
    EXPECT_FLOAT_EQ(t[0], 0.5f);
    EXPECT_FLOAT_EQ(t[1], -3.0f);
    EXPECT_FLOAT_EQ(t[2], 15.0f);
    EXPECT_FLOAT_EQ(t[3], 0.2f);
    EXPECT_FLOAT_EQ(t[3599], 7.0f);
}

// A refused file must leave the caller's table as it was, even when the fault comes after many
// good values. A reader that filled the table line by line would fail here.
TEST_F(Katalogdiagramm, KurzeOderFehlerhafteDateiGibt323UndLaesstDieTabelle) {
    std::string kaputt = Werte(3600);
    // The search starts at the preceding line break, + 2 steps over it, and 5 is the length of
    // 12.34. The damaged number is value 1234, so more than a thousand good ones come before it.
    kaputt.replace(kaputt.find("\r\n12.34\r\n") + 2, 5, "12;34");
    const std::pair<const char*, std::string> fälle[] = {
        {"kurz", Werte(3599)},
        {"leer", ""},
        {"kaputt", kaputt},
        {"leerzeile", "\r\n" + Werte(3599)},
    };
    // The case leerzeile has 3600 lines but 3599 numbers, so an empty line does not count as a
    // value.
    for (const auto& [name, inhalt] : fälle) {
        ordner.Schreiben(std::string("Antenna_data/") + name + ".dat", inhalt);
        Diagrammtabelle t = Gefüllt(4.5f);
        EXPECT_EQ(Katalogdiagramm_Lesen(name, t), 323) << name;
        EXPECT_EQ(t, Gefüllt(4.5f)) << name;
    }
}

TEST_F(Katalogdiagramm, FehlendeDateiUndNamenAusserhalbDesOrdnersGeben321) {
    // files that such names would reach
    ordner.Schreiben("aussen.dat", Werte(3600));
    std::filesystem::create_directory(ordner.Pfad("Antenna_data/unter"));
    ordner.Schreiben("Antenna_data/unter/x.dat", Werte(3600));
    ordner.Schreiben("Antenna_data/.dat", Werte(3600));
    ordner.Schreiben("Antenna_data/a..b.dat", Werte(3600));
    // A folder that carries the suffix exists under the right path but is no file, and must count
    // as missing.
    std::filesystem::create_directory(ordner.Pfad("Antenna_data/Ordner.dat"));
    const std::string namen[] = {"fehlt", "", "../aussen", "..\\aussen", "unter/x", "unter\\x", "a..b",
                                 ordner.Pfad("aussen"), "Ordner"};
    // Apart from fehlt and Ordner, the refusals are decided by the name: a..b, for instance, has a
    // complete file inside the folder and is still turned down.
    for (const std::string& name : namen) {
        Diagrammtabelle t = Gefüllt(2);
        EXPECT_EQ(Katalogdiagramm_Lesen(name, t), 321) << name;
        EXPECT_EQ(t, Gefüllt(2)) << name;
    }
}

// A control character in the name is refused like a separator: a NUL would end the file name
// before ".dat" and so reach a file without the suffix.
TEST_F(Katalogdiagramm, NamenMitSteuerzeichenGeben321) {
    ordner.Schreiben("Antenna_data/ohne", Werte(3600));
    ordner.Schreiben("Antenna_data/mit\ttab.dat", Werte(3600));
    ordner.Schreiben("Antenna_data/zeile\nneu.dat", Werte(3600));
    ordner.Schreiben(std::string("Antenna_data/del\x7F.dat"), Werte(3600));
    // The explicit lengths keep the NUL in the string; built from the bare literal, it would end
    // at ohne and the test would miss its point. 0x7F needs its own case because it lies above the
    // other ASCII control characters.
    const std::string namen[] = {std::string("ohne\0", 5), std::string("ohne\0x", 6), "mit\ttab", "zeile\nneu",
                                 "del\x7F"};
    for (const std::string& name : namen) {
        Diagrammtabelle t = Gefüllt(2);
        EXPECT_EQ(Katalogdiagramm_Lesen(name, t), 321) << name;
        EXPECT_EQ(t, Gefüllt(2)) << name;
    }
    // letters of other scripts are no control characters
    ordner.Schreiben("Antenna_data/\xD0\x90\xD0\xBD\xD1\x82 \xC3\xA4.dat", Werte(3600));
    Diagrammtabelle t{};
    // UTF-8 bytes from 0x80 up are negative in a signed char, so a plain comparison with 0x20
    // would wrongly refuse this name.
    EXPECT_EQ(Katalogdiagramm_Lesen("\xD0\x90\xD0\xBD\xD1\x82 \xC3\xA4", t), 0);
}

TEST_F(Katalogdiagramm, PfadImKatalogordnerDesArbeitsordners) {
    EXPECT_EQ(Katalogdiagramm_Pfad("K551623_169MHz_Ver"), ordner.Pfad("Antenna_data/K551623_169MHz_Ver.dat"));
}

}  // namespace
