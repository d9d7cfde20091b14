#include "common/Helfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

TEST(Zahl_Prüfen, JedeZeileDerTabelle) {
    struct Fall { const char* text; bool gut; const char* normalisiert; } fälle[] = {
        {"", true, ""},       {"12", true, "12"},     {"12,5", true, "12.5"}, {"-3.25", true, "-3.25"},
        {"+7", true, "+7"},   {"-", true, "-"},       {".", true, "."},       {"-.", true, "-."},
        {"5.", true, "5."},   {",5", false, ""},      {"1,2,3", false, ""},   {"1.2.3", false, ""},
        {"1,2.3", false, ""}, {"1e5", false, ""},     {"5-", false, ""},      {"--5", false, ""},
        {" 5", false, ""},
    };
    for (const auto& f : fälle) {
        std::string n = "vorher";
        EXPECT_EQ(Zahl_Prüfen(f.text, n), f.gut) << '"' << f.text << '"';
        EXPECT_EQ(n, f.normalisiert) << '"' << f.text << '"';
    }
}

TEST(Zahl_Prüfen, WeitereEingaben) {
    struct Fall { const char* text; bool gut; const char* normalisiert; } fälle[] = {
        {"+", true, "+"}, {"7", true, "7"}, {",", false, ""}, {"1,", true, "1."}, {"1,,", false, ""},
        {"0.5", true, "0.5"}, {"-1,5", true, "-1.5"}, {"5 ", false, ""}, {"1'000", false, ""},
        {"\xC3\xA4", false, ""}, {"5\xC3\xA4", false, ""}, {"\xEF\xBC\x95", false, ""},  // ä, fullwidth 5
    };
    for (const auto& f : fälle) {
        std::string n;
        EXPECT_EQ(Zahl_Prüfen(f.text, n), f.gut) << f.text;
        EXPECT_EQ(n, f.normalisiert) << f.text;
    }
    // a box writes its own text back through the same string
    std::string box = "12,5";
    EXPECT_TRUE(Zahl_Prüfen(box, box));
    EXPECT_EQ(box, "12.5");
    box = "1x";
    EXPECT_FALSE(Zahl_Prüfen(box, box));
    EXPECT_EQ(box, "");
}

TEST(Bogenfunktionen, WerteUndGrenzen) {
    // the ends give the constants exactly
    EXPECT_EQ(ArcSin(1), 1.570796326794895);
    EXPECT_EQ(ArcSin(-1), -1.570796326794895);
    EXPECT_EQ(ArcCos(1), 0.0);
    EXPECT_EQ(ArcCos(-1), 3.14159265358979);
    EXPECT_EQ(ArcCos_Grad(1), 0.0);
    EXPECT_EQ(ArcCos_Grad(-1), 180.0);
    // inside, the arctangent forms agree with the library's arc functions
    EXPECT_NEAR(ArcCos_Grad(0), 90.0, 1e-12);
    EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-14);
    EXPECT_NEAR(ArcSin(0.5), std::asin(0.5), 1e-14);
    EXPECT_NEAR(ArcSin(-0.8), std::asin(-0.8), 1e-14);
    EXPECT_NEAR(ArcCos_Grad(-0.5), 120.0, 1e-12);
    // just inside the ends: no division trouble, results next to the end values
    const double fast_eins = std::nextafter(1.0, 0.0);
    EXPECT_NEAR(ArcCos(fast_eins), std::acos(fast_eins), 1e-14);
    EXPECT_NEAR(ArcSin(-fast_eins), std::asin(-fast_eins), 1e-14);
    EXPECT_GT(ArcCos(fast_eins), 0.0);
}

TEST(Bogenfunktionen, AußerhalbDesBereichsEinLaufzeitfehler) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double x : {std::nextafter(1.0, 2.0), -1.5, 2.0, nan}) {
        EXPECT_THROW(ArcCos(x), std::domain_error) << x;
        EXPECT_THROW(ArcCos_Grad(x), std::domain_error) << x;
        EXPECT_THROW(ArcSin(x), std::domain_error) << x;
    }
    for (double x : {0.0, -1.0, nan}) EXPECT_THROW(Log10(x), std::domain_error) << x;
}

TEST(Winkelfunktionen, MitDemPiDesProgramms) {
    EXPECT_NEAR(Log10(1000), 3.0, 1e-15);
    EXPECT_NEAR(Log10(0.01), -2.0, 1e-15);
    EXPECT_NEAR(Log10(2), 0.30102999566398120, 1e-15);
    EXPECT_NEAR(Cos_Grad(60), 0.5, 1e-15);
    EXPECT_NEAR(Sin_Grad(30), 0.5, 1e-15);
    EXPECT_NEAR(Cos_Grad(-120), -0.5, 1e-14);
    // sin of 180 degrees is pi minus 3.14159265358979 (3.2310891488651736e-15), not 1.2e-16
    EXPECT_NEAR(Sin_Grad(180), 3.2310891488651736e-15, 1e-20);
}

namespace {
struct Punkt { double breite, länge; };
constexpr double RAD = 3.14159265358979323846 / 180.0;
Punkt Ziel(double b, double l, double az, double d) {
    Punkt p{-999, -999};
    Neue_Punktkoordinaten(b, l, az, d, p.breite, p.länge);
    return p;
}
// The destination by the usual atan2 form of the spherical formula, for comparison.
Punkt Ziel_Atan2(double b, double l, double az, double d) {
    double delta = d / 111.2 * RAD, p1 = b * RAD, a = az * RAD;
    double p2 = std::asin(std::sin(p1) * std::cos(delta) + std::cos(p1) * std::sin(delta) * std::cos(a));
    double dl = std::atan2(std::sin(a) * std::sin(delta) * std::cos(p1), std::cos(delta) - std::sin(p1) * std::sin(p2));
    return {p2 / RAD, l + dl / RAD};
}
}  // namespace

TEST(Neue_Punktkoordinaten, KeineEntfernungGibtDenStartpunkt) {
    for (double d : {0.0, 0.0001, -5.0}) {
        Punkt p = Ziel(52.123456789, 13.987654321, 45, d);
        EXPECT_EQ(p.breite, 52.123456789) << d;
        EXPECT_EQ(p.länge, 13.987654321) << d;
    }
    // just above the limit it computes (the longitude step is lost in the arc cosine at this size)
    Punkt p = Ziel(52.123456789, 13.987654321, 45, 0.00011);
    EXPECT_GT(p.breite, 52.123456789);
    EXPECT_NEAR(p.breite, 52.123456789 + 0.00011 / 111.2 * std::cos(45 * RAD), 1e-10);
}

TEST(Neue_Punktkoordinaten, AmÄquator) {
    Punkt ost = Ziel(0, 0, 90, 111.2);
    EXPECT_NEAR(ost.breite, 0, 1e-12);
    EXPECT_NEAR(ost.länge, 1, 1e-12);
    Punkt nord = Ziel(0, 20, 0, 222.4);
    EXPECT_NEAR(nord.breite, 2, 1e-12);
    EXPECT_EQ(nord.länge, 20);
    Punkt west = Ziel(0, 0, 270, 556);
    EXPECT_NEAR(west.breite, 0, 1e-12);
    EXPECT_NEAR(west.länge, -5, 1e-12);
    Punkt schräg = Ziel(0, 0, 45, 300), erwartet = Ziel_Atan2(0, 0, 45, 300);
    EXPECT_NEAR(schräg.breite, erwartet.breite, 1e-9);
    EXPECT_NEAR(schräg.länge, erwartet.länge, 1e-9);
}

TEST(Neue_Punktkoordinaten, AufDemMeridian) {
    Punkt n0 = Ziel(50, 10, 0, 111.2), n360 = Ziel(50, 10, 360, 111.2);
    EXPECT_NEAR(n0.breite, 51, 1e-12);
    EXPECT_EQ(n0.länge, 10);
    EXPECT_NEAR(n360.breite, n0.breite, 1e-12);
    EXPECT_EQ(n360.länge, 10);
    Punkt s = Ziel(50, 10, 180, 55.6);
    EXPECT_NEAR(s.breite, 49.5, 1e-12);
    EXPECT_EQ(s.länge, 10);
    // past the pole the arc sine folds the latitude back (90.5 reads 89.5); the meridian stays
    Punkt pol = Ziel(89.5, 10, 0, 111.2);
    EXPECT_NEAR(pol.breite, 89.5, 1e-9);
    EXPECT_EQ(pol.länge, 10);
}

TEST(Neue_Punktkoordinaten, AllgemeineRichtungen) {
    for (double az : {30.0, 135.0, 200.0, 315.0}) {
        Punkt p = Ziel(52.5, 13.25, az, 150), e = Ziel_Atan2(52.5, 13.25, az, 150);
        EXPECT_NEAR(p.breite, e.breite, 1e-9) << az;
        EXPECT_NEAR(p.länge, e.länge, 1e-9) << az;
    }
    Punkt w = Ziel(50, 10, 270, 100), o = Ziel(50, 10, -90, 100);
    EXPECT_LT(w.länge, 10);
    EXPECT_GT(o.länge, 10);  // a negative azimuth counts as east
    EXPECT_NEAR(o.länge - 10, 10 - w.länge, 1e-9);
    EXPECT_NEAR(o.breite, w.breite, 1e-12);
}

TEST(Neue_Punktkoordinaten, LängeWirdNichtUmgebrochen) {
    Punkt p = Ziel(0, 179.5, 90, 111.2);
    EXPECT_NEAR(p.länge, 180.5, 1e-12);
    Punkt q = Ziel(10, -179.9, 270, 50);
    EXPECT_LT(q.länge, -180);
}

TEST(Neue_Punktkoordinaten, AmPolKeinNaN) {
    for (double az : {45.0, 90.0, 225.0}) {
        Punkt p = Ziel(90, 0, az, 111.2);
        EXPECT_FALSE(std::isnan(p.breite)) << az;
        EXPECT_FALSE(std::isnan(p.länge)) << az;
        EXPECT_NEAR(p.breite, 89, 1e-9) << az;
    }
}

// The profile takes the sine and cosine of every point's latitude from one call of the C
// library's joint function; the points are only the same as with the two apart while it gives
// both to the last bit as they do. A C library that changes that fails here, before a map does:
// every latitude of a map around the sample station (41.4 degrees, 1000 km either way) at a
// spacing far finer than a map's, steps of a few units in the last place around it, and sweeps
// over all latitudes and all bearings.
TEST(Sin_Cos_Grad, GleichSinusUndKosinusEinzelnBitFürBit) {
    auto bits = [](double x) {
        uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    // through pointers the compiler cannot see into: it would merge a sine and a cosine of one
    // argument into the joint call itself
    static double (*volatile sinus)(double) = ::sin;
    static double (*volatile kosinus)(double) = ::cos;
    int64_t verschieden = 0, geprüft = 0;
    auto prüfen = [&](double grad) {
        double s, c;
        Sin_Cos_Grad(grad, s, c);
        ++geprüft;
        const double bogen = grad * PI_WERT / 180.0;  // as Sin_Grad and Cos_Grad take it
        if (bits(s) != bits(sinus(bogen)) || bits(c) != bits(kosinus(bogen))) {
            if (++verschieden <= 5) ADD_FAILURE() << "at " << std::hexfloat << grad;
        }
    };
    for (int i = 0; i <= 2000000; ++i) prüfen(41.4 - 9.0 + 18.0 * i / 2000000.0);
    double x = 41.4;
    for (int i = 0; i < 200000; ++i) {
        prüfen(x);
        x = std::nextafter(x, 90.0);
    }
    for (int i = 0; i <= 1000000; ++i) prüfen(-90.0 + 180.0 * i / 1000000.0);
    // the compiler merges other pairs of one angle too: bearings and differences of longitude
    for (int i = 0; i <= 1000000; ++i) prüfen(-360.0 + 720.0 * i / 1000000.0);
    EXPECT_EQ(verschieden, 0) << "of " << geprüft;
}
