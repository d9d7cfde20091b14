// Terrain height of single points straight from the tiles.
#include "Geländeumgebung.h"

#include "engine/Geländehöhe.h"
#include "engine/Profil.h"

#include <cmath>
#include <limits>

namespace {

using kachel::Ebene;

class Punkthoehe : public Geländetest {
protected:
    // Height and error of one call; the height is 4242 when the call did not write it.
    std::pair<int, int> Abfrage(double breite, double länge) {
        int16_t h = 4242, f = -1;
        Geländehöhe_Punkt(breite, länge, h, f);
        return {h, f};
    }
    static int Gerundet(double x) { return static_cast<int>(std::floor(x + 0.5)); }
};

TEST_F(Punkthoehe, EbeneWirdExaktInterpoliert) {
    kachel::Schreiben(daten(), "TOPO", 8, 47, Ebene);
    kachel::Schreiben(daten(), "TOPO", 8, 50, Ebene);
    kachel::Schreiben(daten(), "TOPO", 8, -1, Ebene);   // 1 S .. 0
    kachel::Schreiben(daten(), "TOPO", -4, -50, Ebene); // 50 S .. 49 S, 6" kind
    struct Fall { double breite, länge; int breite_grad, länge_grad; };
    const Fall fälle[] = {
        {47.0, 8.0, 47, 8},
        {47.5, 8.25, 47, 8},
        {47.123456, 8.654321, 47, 8},
        {47.0 + 3599.8 / 3600, 8.0 + 3599.9 / 3600, 47, 8},  // rounds to 3600", taken as 3599"
        {50.0, 8.3, 50, 8},                                  // on the whole degree: tile N50, kind 6
        {50.777, 8.0 + 7.0 / 3600, 50, 8},
        {-0.5, 8.5, -1, 8},
        {-49.5, -3.3, -50, -4},
    };
    for (const auto& f : fälle) {
        auto [h, fehler] = Abfrage(f.breite, f.länge);
        EXPECT_EQ(fehler, 0) << f.breite << " " << f.länge;
        EXPECT_EQ(h, Gerundet(kachel::Ebene_Bei(f.breite, f.länge, f.breite_grad, f.länge_grad)))
            << f.breite << " " << f.länge;
    }
}

TEST_F(Punkthoehe, JederFehlerHatSeineUrsache) {
    kachel::Schreiben(daten(), "TOPO", 8, 47, [](int o, int n) -> int16_t {
        return (o == 101 && n == 201) ? -9999 : Ebene(o, n);
    });
    auto p = kachel::Schreiben(daten(), "TOPO", 9, 47, Ebene);
    kachel::fs::resize_file(p, kachel::fs::file_size(p) - 1);
    kachel::fs::create_directories(kachel::Pfad(daten(), "TOPO", 10, 47));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall { const char* name; double breite, länge; int fehler; };
    const Fall fälle[] = {
        {"Nordpol und 180 Grad liegen im Bereich", 90.0, 180.0, 36},
        {"Breite über 90", 90.000001, 8.5, 300},
        {"Breite unter -90", -90.000001, 8.5, 300},
        {"Länge unter -180", 47.5, -180.000001, 350},
        {"Länge über 180", 47.5, 180.000001, 350},
        {"Kachel fehlt", 46.5, 8.5, 36},
        {"Ordner statt Kachel", 47.5, 10.5, 36},
        {"ein Byte zu kurz", 47.5, 9.5, 700},
        {"-9999 neben dem Punkt, der selbst auf einem gültigen Wert liegt", 47.0 + 600.0 / 3600, 8.0 + 300.0 / 3600, 400},
        {"keine Zahl", nan, 8.5, 500},
        {"gültig", 47.5, 8.5, 0},
    };
    for (const auto& f : fälle) {
        auto [h, fehler] = Abfrage(f.breite, f.länge);
        EXPECT_EQ(fehler, f.fehler) << f.name;
        if (f.fehler != 0) {
            EXPECT_EQ(h, 4242) << f.name;
        }
    }
    Pfade.Datenpfad = "";
    auto [h, fehler] = Abfrage(999, 999);  // the folder is checked before the coordinates
    EXPECT_EQ(fehler, 600);
    EXPECT_EQ(h, 4242);
}

TEST_F(Punkthoehe, HaeltKachelUndBlockZwischenDenAufrufen) {
    auto erste = kachel::Schreiben(daten(), "TOPO", 8, 47, Ebene);
    kachel::Schreiben(daten(), "TOPO", 9, 47, Ebene);
    const double b = 47.01, l = 8.01;  // block 1
    const int eben = Gerundet(kachel::Ebene_Bei(b, l, 47, 8));
    ASSERT_EQ(Abfrage(b, l), std::make_pair(eben, 0));

    // overwritten in place: the held block is not read again, another block of the held file is
    kachel::Schreiben(daten(), "TOPO", 8, 47, [](int o, int n) { return int16_t(Ebene(o, n) + 1000); });
    EXPECT_EQ(Abfrage(b, l + 0.00001), std::make_pair(eben, 0));
    const double b2 = 47.5, l2 = 8.5;
    EXPECT_EQ(Abfrage(b2, l2).first, Gerundet(kachel::Ebene_Bei(b2, l2, 47, 8)) + 1000);

    // a call in another tile closes the first; then it has to be opened again
    EXPECT_EQ(Abfrage(47.5, 9.5).second, 0);
    kachel::fs::remove(erste);
    EXPECT_EQ(Abfrage(b, l).second, 36);

    // the same tile under another data folder is another file
    EXPECT_EQ(Abfrage(47.5, 9.5).second, 0);
    kachel::Temporärordner anderer;
    kachel::Schreiben(anderer.pfad, "TOPO", 9, 47, [](int o, int n) { return int16_t(Ebene(o, n) + 7); });
    Pfade.Datenpfad = anderer.pfad.string() + "/";
    EXPECT_EQ(Abfrage(47.5, 9.5).first, Gerundet(kachel::Ebene_Bei(47.5, 9.5, 47, 9)) + 7);
}

TEST_F(Punkthoehe, UnlesbarerBlockGibt220UndWirdBeimNaechstenAufrufNeuGelesen) {
    auto p = kachel::Schreiben(daten(), "TOPO", 8, 47, Ebene);
    ASSERT_EQ(Abfrage(47.01, 8.01).second, 0);
    kachel::fs::resize_file(p, kachel::Satzlänge(47));  // only record 1 is left
    auto [h, fehler] = Abfrage(47.5, 8.5);
    EXPECT_EQ(fehler, 220);
    EXPECT_EQ(h, 4242);
    kachel::Schreiben(daten(), "TOPO", 8, 47, Ebene);  // same file, whole again
    EXPECT_EQ(Abfrage(47.5, 8.5), std::make_pair(Gerundet(kachel::Ebene_Bei(47.5, 8.5, 47, 8)), 0));
}

// The real tile of the White Mountains.
class Probegelaende : public Geländetest {
protected:
    void SetUp() override {
        Geländetest::SetUp();
        Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    }
};

TEST_F(Probegelaende, MountWashingtonIst1908MeterHoch) {
    Gebiet(44.2, 44.35, -71.4, -71.2);
    ASSERT_EQ(Laden(), 0);
    // the summit sample lies within one grid step (3") of the point
    const double b0 = 44.2706, l0 = -71.3033, schritt = 3.0 / 3600;
    int höchste_kachel = -1, höchste_raster = -1;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            double b = std::floor(b0 / schritt + i) * schritt + 1e-9, l = std::floor(l0 / schritt + j) * schritt + 1e-9;
            int16_t h = 0, f = -1, m = 0;
            Geländehöhe_Punkt(b, l, h, f);
            ASSERT_EQ(f, 0);
            höchste_kachel = std::max<int>(höchste_kachel, h);
            Höhe_Morpho_Punkt(b, l, h, m);
            höchste_raster = std::max<int>(höchste_raster, h);
        }
    EXPECT_EQ(höchste_kachel, 1908);
    EXPECT_EQ(höchste_raster, 1908);
}

TEST_F(Probegelaende, KachelUndGebietsrasterGebenDieselbenHoehen) {
    Gebiet(44.2, 44.35, -71.4, -71.2);
    ASSERT_EQ(Laden(), 0);
    ASSERT_EQ(Geländeraster.Rasterschritt_Länge, 3);
    ASSERT_EQ(Geländeraster.Rasterschritt_Breite, 3);
    int verglichen = 0;
    // positions 0.2" past whole seconds: both readers take the same four samples, and no value
    // can fall on a half metre (the weights are multiples of 1/15)
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 20; ++j) {
            double b = 44.2 + (13 * i + 0.2) / 3600, l = -71.4 + (31 * j + 0.2) / 3600;
            int16_t hk = 0, f = -1, hr = 0, m = 0;
            Geländehöhe_Punkt(b, l, hk, f);
            ASSERT_EQ(f, 0);
            Höhe_Morpho_Punkt(b, l, hr, m);
            EXPECT_EQ(hk, hr) << b << " " << l;
            ++verglichen;
        }
    EXPECT_EQ(verglichen, 800);
}

TEST_F(Probegelaende, LakeErieIstBinnengewaesserUndClevelandLand) {
    Gebiet(41.45, 41.6, -81.75, -81.6);
    ASSERT_EQ(Laden(), 0);
    int16_t h, m;
    double b = 41.58, l = -81.7;  // on the lake
    Höhe_Morpho_Punkt(b, l, h, m);
    EXPECT_EQ(h, 173);
    EXPECT_EQ(m, 2);
    b = 41.4995;  // downtown Cleveland
    l = -81.6954;
    Höhe_Morpho_Punkt(b, l, h, m);
    EXPECT_GT(h, 176);
    EXPECT_EQ(m, 0);
}

}  // namespace
