#include "../Testumgebung.h"
#include "platform/Items.h"
#include "platform/Zahlen.h"

#include <gtest/gtest.h>

#include <memory>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Lesefall {
    const char* text;
    double wert;
    bool gültig;
};

// Expected values are the decimal numbers the texts spell, read by hand.
const Lesefall LESEFÄLLE[] = {
    {"12,5", 12, true},          // a comma ends the number
    {"12.5", 12.5, true},
    {" 1 2.5", 12.5, true},      // blanks anywhere are ignored
    {"\t-\n3.25x", -3.25, true}, // tabs and line feeds too, up to the first other character
    {"4\r2", 4, true},           // a carriage return is no blank
    {".5", 0.5, true},
    {"-.5", -0.5, true},
    {"+7", 7, true},
    {"12abc", 12, true},
    {"1.2.3", 1.2, true},
    {"0.1", 0.1, true},
    {"abc", 0, true},
    {"", 0, true},
    {"-", 0, true},
    {".", 0, true},
    {"-.", 0, true},
    {"--5", 0, true},
    {"+-5", 0, true},
    {"1e3", 1000, true},
    {"2.5E-1", 0.25, true},
    {"1 e 3", 1000, true},
    {"1e+2", 100, true},
    {"1e", 1, true},             // a letter without exponent digits is not taken
    {"1e+", 1, true},
    {"1ex", 1, true},
    {"1.5e2.5", 150, true},      // the exponent is a whole number
    {"1d3", 1, true},            // only E is an exponent letter
    {"1e00000000000000000003", 1000, true},
    {"1e-999", 0, true},         // underflow reads as 0
    {"0e99999", 0, true},
    {"1e999", 0, false},         // overflow: a defined 0, flagged
    {"-1e999", 0, false},
    {"1e99999999999999999999", 0, false},
};

}  // namespace

TEST(Zahlwert, LeseregelnDesTextes) {
    for (const auto& f : LESEFÄLLE) {
        double w = -1;
        EXPECT_EQ(Zahlwert_Gültig(f.text, w), f.gültig) << f.text;
        EXPECT_EQ(w, f.wert) << f.text;
        EXPECT_EQ(Zahlwert(f.text), f.wert) << f.text;
    }
}

TEST(Zahlwert, ZuVieleZiffernSindEinÜberlauf) {
    std::string riesig = "1" + std::string(400, '0');
    double w = -1;
    EXPECT_FALSE(Zahlwert_Gültig(riesig, w));
    EXPECT_EQ(w, 0);
    std::string winzig = "0." + std::string(400, '0') + "1";
    EXPECT_TRUE(Zahlwert_Gültig(winzig, w));
    EXPECT_EQ(w, 0);
}

TEST(Zahlwert, GanzerTextAlsZahl) {
    struct Fall { const char* text; bool zahl; double wert; } fälle[] = {
        {"12", true, 12}, {" 12 \t", true, 12}, {"1 2", true, 12}, {"-.5", true, -0.5}, {"3e2", true, 300},
        {"12abc", false, 0}, {"", false, 0}, {"  ", false, 0}, {"-", false, 0}, {".", false, 0},
        {"1e", false, 0}, {"1e999", false, 0}, {"12,5", false, 0}, {"\"5\"", false, 0},
    };
    for (const auto& f : fälle) {
        double w = -1;
        EXPECT_EQ(Ist_Zahl(f.text, w), f.zahl) << f.text;
        EXPECT_EQ(w, f.wert) << f.text;
    }
}

TEST(Runden, GanzzahlHalbeZurGeradenNachbarzahl) {
    struct Fall { double x; int16_t ganz; } fälle[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.5000001, 3}, {4.4999, 4}, {-4.6, -5}, {32767.4, 32767},
        {1e9, 32767}, {-1e9, -32768}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 32767},
    };
    for (const auto& f : fälle) EXPECT_EQ(CInt(f.x), f.ganz) << f.x;

    struct Lang { double x; int32_t ganz; } lang[] = {
        {43142.5, 43142}, {43143.5, 43144}, {-70000.5, -70000}, {2147483647.5, 2147483647},
        {-2147483648.5, -2147483648}, {1e12, 2147483647},
    };
    for (const auto& f : lang) EXPECT_EQ(CLng(f.x), f.ganz) << f.x;
}

TEST(Format, MusterRundenHalbeVonNullWeg) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall { double x; const char* muster; const char* text; } fälle[] = {
        {5, "00", "05"}, {123, "00", "123"}, {0, "00", "00"}, {0.5, "00", "01"}, {1.5, "00", "02"},
        {2.5, "00", "03"}, {-2.5, "0", "-3"}, {7, "000", "007"}, {13.25, "000", "013"},
        {0, "##0", "0"}, {90, "##0", "90"}, {100, "##0", "100"},
        {5, "#0", "5"}, {12, "#0", "12"}, {35, "##00", "35"}, {5, "##00", "05"}, {1234, "###0", "1234"},
        {7.25, "#0.0", "7.3"}, {-7.25, "#0.0", "-7.3"}, {0.04, "#0.0", "0.0"}, {-0.04, "#0.0", "0.0"},
        {0.05, "#0.0", "0.1"},
        {0.15, "#0.0", "0.2"},     // 0.1499999999999999944 as a Double, shown as 0.15
        {2.675, "#0.00", "2.68"},  // 2.67499999999999982 as a Double
        {1234.56, "####0", "1235"}, {0.5, "####0", "1"}, {12345678, "####0", "12345678"},
        {59.9996, "#0.000", "60.000"}, {7.5, "#0.000", "7.500"}, {12.0, "###0.0", "12.0"},
        {-135.8, "###0.0", "-135.8"}, {0.25, "0.0", "0.3"}, {-0.25, "0.0", "-0.3"},
        {5.19, "##0.00", "5.19"}, {5.19, "0.00", "5.19"},
        {12.5, "00.00", "12.50"}, {7.5, "00.000", "07.500"}, {3.04999, "00.0", "03.0"}, {9.96, "00.0", "10.0"},
        {123456.75, "#####0.0", "123456.8"}, {-123.45, "####0.0", "-123.5"}, {359.95, "##0.0", "360.0"},
        {1.5, "0.0#", "1.5"}, {1.255, "0.0#", "1.26"},
        {1e20, "0", "100000000000000000000"}, {0.000001, "0.000", "0.000"}, {0.0005, "0.000", "0.001"},
        {nan, "00", "00"}, {std::numeric_limits<double>::infinity(), "#0.0", "0.0"},
    };
    for (const auto& f : fälle) EXPECT_EQ(Format(f.x, f.muster), f.text) << f.x << " " << f.muster;
}

TEST(Format, SingleWirdMitSiebenStellenGerundet) {
    // 2.675f is 2.67499995231628... exactly; as a Single it shows as 2.675 and rounds up,
    // as the Double of the same value it shows 2.67499995231628 and rounds down.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(static_cast<double>(2.675f), "0.00"), "2.67");
    EXPECT_EQ(Format(59.9995f, "00.000"), "60.000");
    EXPECT_EQ(Format(-0.05f, "#0.0"), "-0.1");
}

TEST(Format, Ganzzahlen) {
    EXPECT_EQ(Format(int16_t{7}, "00"), "07");
    EXPECT_EQ(Format(-5, "00"), "-05");
    EXPECT_EQ(Format(int32_t{1234567}, "####0"), "1234567");
    EXPECT_EQ(Format(3, "#0.0"), "3.0");
    EXPECT_EQ(Format(std::numeric_limits<int64_t>::min(), "0"), "-9223372036854775808");
}

TEST(Zahl_Text, KurzMitPunkt) {
    EXPECT_EQ(Zahl_Text(0.5), "0.5");
    EXPECT_EQ(Zahl_Text(-0.25), "-0.25");
    EXPECT_EQ(Zahl_Text(12.0), "12");
    EXPECT_EQ(Zahl_Text(0.1), "0.1");
    EXPECT_EQ(Zahl_Text(-0.0), "0");
    EXPECT_EQ(Zahl_Text(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(Zahl_Text(0.1f), "0.1");
    EXPECT_EQ(Zahl_Text(1.2345678f), "1.234568");
    EXPECT_EQ(Zahl_Text(3.0f), "3");
    EXPECT_EQ(Zahl_Text(int16_t{-7}), "-7");
    // whatever form is chosen for extreme magnitudes, it reads back
    for (double x : {1e-7, 6.02e23, -1.5e-300, 123456789012345.0}) EXPECT_EQ(Zahlwert(Zahl_Text(x)), x) << x;
}

namespace {

// A German number format: decimal comma, thousands point.
struct Komma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Puts a German C locale in force when the machine has one or can build one from its locale
// sources (into a temporary folder named by LOCPATH); the name taken, or empty.
std::string Deutsches_C_Gebietsschema(std::unique_ptr<Testordner>& gebaut) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_ALL, name)) return name;
    if (!fs::exists("/usr/share/i18n/locales/de_DE")) return "";
    gebaut = std::make_unique<Testordner>();
    const fs::path ordner = gebaut->pfad;
    std::string befehl = "localedef -i de_DE -f UTF-8 '" + (ordner / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(befehl.c_str()) != 0 && !fs::exists(ordner / "de_DE.UTF-8" / "LC_NUMERIC")) return "";
    setenv("LOCPATH", ordner.c_str(), 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return "de_DE.UTF-8";
    return "";
}

}  // namespace

// The program reads and writes the point whatever locale the user has.
TEST(Zahlen, UnterDeutschemGebietsschema) {
    std::string c_vorher = std::setlocale(LC_ALL, nullptr);
    std::unique_ptr<Testordner> gebaut;
    std::string c_deutsch = Deutsches_C_Gebietsschema(gebaut);
    std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new Komma));
    if (!c_deutsch.empty()) {
        // the C library formats with the comma now
        char probe[32];
        std::snprintf(probe, sizeof probe, "%.1f", 12.5);
        EXPECT_STREQ(probe, "12,5");
        EXPECT_EQ(std::strtod("12,5", nullptr), 12.5);
    }
    // the stand-in C++ locale is in force: a stream shows the comma
    std::ostringstream probe;
    probe << 12.5;
    EXPECT_EQ(probe.str(), "12,5");

    EXPECT_EQ(Zahlwert("12.5"), 12.5);
    EXPECT_EQ(Zahlwert("12,5"), 12);
    EXPECT_EQ(Zahlwert("-1.25e2"), -125);
    EXPECT_EQ(Format(12.25, "#0.0"), "12.3");
    EXPECT_EQ(Format(1234567.0, "####0"), "1234567");
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(int32_t{12345}, "###0"), "12345");
    EXPECT_EQ(Zahl_Text(0.5), "0.5");
    EXPECT_EQ(Zahl_Text(0.1f), "0.1");
    EXPECT_EQ(Zahl_Text(int32_t{12345}), "12345");
    ItemSchreiber w;
    w.Zahl(1.5).Zahl(2.25f).Ganzzahl(1000).Zeilenende();
    EXPECT_EQ(w.Inhalt(), "1.5,2.25,1000\r\n");
    ItemLeser r("1.5,\"2,5\"\r\n");
    double a = 0, b = 0;
    ASSERT_TRUE(r.Lesen(a));
    ASSERT_TRUE(r.Lesen(b));
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 2);

    std::locale::global(vorher);
    std::setlocale(LC_ALL, c_vorher.c_str());
    if (gebaut) {
        unsetenv("LOCPATH");
        gebaut.reset();
    }
    if (c_deutsch.empty()) std::printf("(no German C locale available; only the C++ stand-in locale was used)\n");
}
