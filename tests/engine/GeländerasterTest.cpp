// Loading an area's terrain and land use into the grids.
#include "Geländeumgebung.h"

#include "engine/Profil.h"

#include <cmath>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using kachel::Ebene;

// Sample value that tells which column of a row of tiles it came from: 1200 per degree, counted
// from the west edge of tile erster_grad.
kachel::Probe Spaltennummer(int grad, int erster_grad) {
    return [=](int ost, int) { return static_cast<int16_t>(1200 * (grad - erster_grad) + ost); };
}

class Gelaendeladen : public Geländetest {};

TEST_F(Gelaendeladen, EinBlockGibtSeineSamplesUndDieNordOstKante) {
    kachel::Schreiben(daten(), "TOPO", 8, 47, Ebene);
    kachel::Schreiben(daten(), "MORPHO", 8, 47, [](int o, int n) { return int16_t(o % 7 + 10 * (n % 3)); });
    Raster_Füllen(12345, 99);
    Gebiet(47.01, 47.02, 8.01, 8.02);

    EXPECT_EQ(Laden(), 0);
    EXPECT_TRUE(texte().empty());
    EXPECT_EQ(Geländeraster.Rasterschritt_Länge, 3);
    EXPECT_EQ(Geländeraster.Rasterschritt_Breite, 3);
    EXPECT_DOUBLE_EQ(Geländeraster.Rasterursprung_Breite, 47.0);
    EXPECT_DOUBLE_EQ(Geländeraster.Rasterursprung_Länge, 8.0);
    EXPECT_DOUBLE_EQ(Kartengebiet.Gebiet_West, 8.01);
    EXPECT_DOUBLE_EQ(Kartengebiet.Gebiet_Ost, 8.02);
    EXPECT_DOUBLE_EQ(Kartengebiet.Gebiet_Süd, 47.01);
    EXPECT_DOUBLE_EQ(Kartengebiet.Gebiet_Nord, 47.02);
    // one block: the bar jumps once to its full length 0.7 x 737 = 515.9
    EXPECT_EQ(anzeige.balken, std::vector<int32_t>{515});
    EXPECT_EQ(anzeige.gezeigt, 1);
    EXPECT_EQ(anzeige.verborgen, 1);
    EXPECT_FALSE(anzeige.sichtbar);
    for (auto [zeile, spalte] : {std::pair{0, 0}, {0, 99}, {99, 0}, {57, 33}, {100, 0}, {0, 100}, {100, 100}}) {
        EXPECT_EQ(H(zeile, spalte), 100 + spalte + 2 * zeile) << zeile << "," << spalte;
        EXPECT_EQ(M(zeile, spalte), spalte % 7 + 10 * (zeile % 3)) << zeile << "," << spalte;
    }
    // nothing beyond the block and its edge row and column
    EXPECT_EQ(H(101, 0), 12345);
    EXPECT_EQ(H(0, 101), 12345);
}

TEST_F(Gelaendeladen, UeberDenNullmeridianLaufenDieKachelnVon357Bis2) {
    for (int l = -3; l <= 2; ++l) kachel::Schreiben(daten(), "TOPO", l, 47, Spaltennummer(l, -3));
    Gebiet(47.01, 47.02, -2.5, 2.5);

    ASSERT_EQ(Laden(), 0);
    EXPECT_EQ(Geländeraster.Rasterschritt_Länge, 6);  // 18001 seconds / 6 = 3000 columns
    EXPECT_DOUBLE_EQ(Geländeraster.Rasterursprung_Länge, 357.5);
    // column gc lies 6 gc seconds east of 2.5 W, which is column 600 of tile W003
    for (int gc : {0, 1, 299, 300, 1199, 1200, 1500, 2900, 3050}) EXPECT_EQ(H(0, gc), 600 + 2 * gc) << gc;
    // the lookup takes points east of 0 against the origin west of it
    int16_t h, m;
    double breite = 47.0, länge = 0.5;  // 3 degrees east of the origin: column index 1800 + 3600
    Höhe_Morpho_Punkt(breite, länge, h, m);
    EXPECT_EQ(h, 3 * 1200 + 600);
    länge = -2.0;  // 1 degree east of the west edge of W003
    Höhe_Morpho_Punkt(breite, länge, h, m);
    EXPECT_EQ(h, 1200);
}

TEST_F(Gelaendeladen, UeberDenNullmeridianBrauchtEsJedeKachelVonW003BisE002) {
    for (int fehlend = -3; fehlend <= 2; ++fehlend) {
        kachel::Temporärordner eigener;
        Pfade.Datenpfad = eigener.pfad.string();
        for (int l = -3; l <= 2; ++l)
            if (l != fehlend) kachel::Leer(eigener.pfad, "TOPO", l, 47);
        meldungen.Texte.clear();
        Gebiet(47.01, 47.02, -2.5, 2.5);
        EXPECT_EQ(Laden(), 1) << fehlend;
        EXPECT_EQ(texte(), std::vector<std::string>{"T452\nT453"}) << fehlend;
    }
}

TEST_F(Gelaendeladen, OstrandKurzVorEinemGanzenGradLiestDieErsteBlockspalteDerNaechstenKachel) {
    kachel::Schreiben(daten(), "TOPO", 7, 47, Spaltennummer(7, 7));
    Gebiet(47.01, 47.02, 7.9, 7.995);
    // the tile check ends at E007, the block loop wants E008 as well
    EXPECT_EQ(Laden(), 1);
    EXPECT_EQ(texte(), std::vector<std::string>{"T455"});
    EXPECT_FALSE(anzeige.sichtbar);

    meldungen.Texte.clear();
    kachel::Schreiben(daten(), "TOPO", 8, 47, Spaltennummer(8, 7));
    EXPECT_EQ(Laden(), 0);
    EXPECT_TRUE(texte().empty());
    // origin 7 deg 50' (block 11); blocks 11 and 12 of E007 and block 1 of E008, 3" steps
    EXPECT_DOUBLE_EQ(Geländeraster.Rasterursprung_Länge, 7.0 + 50.0 / 60);
    EXPECT_EQ(H(0, 0), 1000);
    EXPECT_EQ(H(0, 200), 1200);
    EXPECT_EQ(H(0, 300), 1300);
}

// The east bound a little west of 0 degrees needs the first block of the tile at 0.
TEST_F(Gelaendeladen, OstrandKurzVorNullGradEndetInDerKachelBeiNull) {
    kachel::Schreiben(daten(), "TOPO", -1, 47, Spaltennummer(-1, -1));
    Gebiet(47.01, 47.02, -0.3, -0.005);
    EXPECT_EQ(Laden(), 1);
    EXPECT_EQ(texte(), std::vector<std::string>{"T455"});

    meldungen.Texte.clear();
    kachel::Schreiben(daten(), "TOPO", 0, 47, Spaltennummer(0, -1));
    Raster_Füllen(-1, -1);
    anzeige = {};
    ASSERT_EQ(Laden(), 0);
    EXPECT_TRUE(texte().empty());
    // origin 0 deg 20' W = block 9 of W001; blocks 9..12 of W001, block 1 of E000
    EXPECT_NEAR(Geländeraster.Rasterursprung_Länge, 359 + 40.0 / 60, 1e-12);
    EXPECT_EQ(anzeige.balken.size(), 5u);
    EXPECT_EQ(H(0, 0), 800);
    EXPECT_EQ(H(0, 400), 1200);
    EXPECT_EQ(H(0, 500), 1300);  // the east edge column of E000's first block
    EXPECT_EQ(H(0, 501), -1);    // and nothing beyond
}

TEST_F(Gelaendeladen, SechsSekundenKachelMitDreiSekundenSchrittFuelltDieMittenAbgerundet) {
    kachel::Schreiben(daten(), "TOPO", 8, 50, [](int o, int n) -> int16_t {
        if (n == 0 && o == 10) return 100;
        if (n == 0 && o == 11) return 103;
        if (n == 0 && o == 20) return 100;
        if (n == 0 && o == 21) return -9999;
        return 500;
    });
    kachel::Schreiben(daten(), "MORPHO", 8, 50, [](int o, int) { return int16_t(o % 7); });
    Gebiet(50.0, 50.01, 8.0, 8.05);
    Raster_Füllen(0, 0);

    ASSERT_EQ(Laden(), 0);
    EXPECT_EQ(Geländeraster.Rasterschritt_Länge, 3);
    EXPECT_EQ(H(0, 20), 100);
    EXPECT_EQ(H(0, 21), 101);
    EXPECT_EQ(H(0, 22), 103);
    EXPECT_EQ(H(0, 40), 100);
    EXPECT_EQ(H(0, 41), -4950);  // (100 - 9999) / 2 = -4949.5, rounded down
    EXPECT_EQ(H(0, 42), -9999);
    EXPECT_EQ(M(0, 21), 10 % 7);
    EXPECT_EQ(M(0, 22), 11 % 7);
    // one block of 50 samples gives 100 columns; the east edge column closes the block
    EXPECT_EQ(H(0, 100), 500);
    EXPECT_EQ(M(0, 100), 50 % 7);
    EXPECT_EQ(H(0, 101), 0);  // not part of the area
}

struct Klassenfall {
    const char* name;
    bool morpho, morpho_m, morpho_m_ordner;
    int16_t erwartet;
};

TEST_F(Gelaendeladen, KlassenKommenAusMorphoMVorMorpho) {
    const Klassenfall fälle[] = {
        {"beide", true, true, false, 8},
        {"nur MORPHO", true, false, false, 1},
        {"nur MORPHO_M", false, true, false, 8},
        {"keine", false, false, false, 0},
        {"MORPHO_M ist ein Ordner", true, false, true, 1},
    };
    for (const auto& f : fälle) {
        kachel::Temporärordner eigener;
        Pfade.Datenpfad = eigener.pfad.string();
        kachel::Schreiben(eigener.pfad, "TOPO", 8, 47, Ebene);
        if (f.morpho) kachel::Schreiben(eigener.pfad, "MORPHO", 8, 47, [](int, int) { return int16_t(1); });
        if (f.morpho_m) kachel::Schreiben(eigener.pfad, "MORPHO_M", 8, 47, [](int, int) { return int16_t(8); });
        if (f.morpho_m_ordner) kachel::fs::create_directories(kachel::Pfad(eigener.pfad, "MORPHO_M", 8, 47));
        Raster_Füllen(0, 77);
        Gebiet(47.01, 47.02, 8.01, 8.02);
        EXPECT_EQ(Laden(), 0) << f.name;
        EXPECT_EQ(M(0, 0), f.erwartet) << f.name;
        EXPECT_EQ(M(100, 100), f.erwartet) << f.name;
    }
}

TEST_F(Gelaendeladen, UnlesbarerKlassensatzGibtKlasseNullBisZumEndeDerKachel) {
    kachel::Schreiben(daten(), "TOPO", 8, 47, Ebene);
    kachel::Schreiben(daten(), "TOPO", 9, 47, Ebene);
    auto eins = [](int, int) { return int16_t(4); };
    auto p = kachel::Schreiben(daten(), "MORPHO", 8, 47, eins);
    kachel::Schreiben(daten(), "MORPHO", 9, 47, eins);
    kachel::fs::resize_file(p, 11 * kachel::Satzlänge(47));  // record 12 is missing
    Gebiet(47.01, 47.02, 8.84, 9.03);  // blocks 11 and 12 of E008, block 1 of E009

    ASSERT_EQ(Laden(), 0);
    EXPECT_TRUE(texte().empty());
    EXPECT_EQ(M(0, 0), 4);
    EXPECT_EQ(M(0, 99), 4);
    EXPECT_EQ(M(0, 100), 0);
    EXPECT_EQ(M(0, 199), 0);
    EXPECT_EQ(M(0, 200), 4);
    EXPECT_EQ(M(0, 300), 4);
    EXPECT_EQ(H(0, 150), 100 + 1150);
}

TEST_F(Gelaendeladen, KaputteTerrainDateienHaltenDenLaufAn) {
    struct Fall {
        const char* name;
        std::function<void(const kachel::fs::path&)> anlegen;
        std::string meldung;
    };
    const Fall fälle[] = {
        {"Kachel fehlt", [](const kachel::fs::path&) {}, "T452\nT453"},
        {"Ordner statt Datei",
         [](const kachel::fs::path& d) { kachel::fs::create_directories(kachel::Pfad(d, "TOPO", 8, 47)); },
         "T452\nT453"},
        {"leere Datei", [](const kachel::fs::path& d) { kachel::Leer(d, "TOPO", 8, 47); }, "T456"},
        {"gekürzt",
         [](const kachel::fs::path& d) {
             auto p = kachel::Schreiben(d, "TOPO", 8, 47, Ebene);
             kachel::fs::resize_file(p, 2 * kachel::Satzlänge(47) + 100);
         },
         "T456"},
    };
    for (const auto& f : fälle) {
        kachel::Temporärordner eigener;
        Pfade.Datenpfad = eigener.pfad.string();
        f.anlegen(eigener.pfad);
        meldungen.Texte.clear();
        anzeige = {};
        Gebiet(47.01, 47.02, 8.01, 8.3);  // blocks 1..4: the third record is cut
        EXPECT_EQ(Laden(), 1) << f.name;
        EXPECT_EQ(texte(), std::vector<std::string>{f.meldung}) << f.name;
        EXPECT_EQ(anzeige.gezeigt, 1) << f.name;
        EXPECT_EQ(anzeige.verborgen, 1) << f.name;
    }
}

// The tile is there but cannot be opened. File permissions do not bind the superuser, a limit
// does: with no file descriptor left under the process's limit every open fails, also as root.
TEST_F(Gelaendeladen, UnlesbareTerrainDateiGibtText455) {
    Gebiet(47.01, 47.02, 8.01, 8.02);
    // First without the tile: the missing file has its own text. This load also runs the
    // progress display and the message service once while descriptors are free, which the
    // sanitizer build's type checks need on their first call.
    ASSERT_EQ(Laden(), 1);
    ASSERT_EQ(texte(), (std::vector<std::string>{"T452\nT453"}));
    meldungen.Texte.clear();
    anzeige = {};
    kachel::Schreiben(daten(), "TOPO", 8, 47, Ebene);
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &alt), 0);
    const int frei = ::open("/dev/null", O_RDONLY);  // the lowest free descriptor: the next open's
    ASSERT_GE(frei, 0);
    ::close(frei);
    rlimit eng = alt;
    eng.rlim_cur = static_cast<rlim_t>(frei);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &eng), 0);
    const int16_t ergebnis = Laden();
    setrlimit(RLIMIT_NOFILE, &alt);
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(texte(), std::vector<std::string>{"T455"});
    EXPECT_EQ(anzeige.verborgen, 1);
}

TEST_F(Gelaendeladen, GebietVon2000KmHoeheBei50GradNordBekommtDreissigSekundenZeilen) {
    for (int b = 41; b <= 58; ++b) kachel::Nullen(daten(), "TOPO", 8, b);
    Gebiet(50 - 1000 / 111.2, 50 + 1000 / 111.2, 8.01, 8.02);
    EXPECT_EQ(Laden(), 0);
    EXPECT_TRUE(texte().empty());
    EXPECT_EQ(Geländeraster.Rasterschritt_Breite, 30);
    EXPECT_EQ(Geländeraster.Rasterschritt_Länge, 3);
}

TEST_F(Gelaendeladen, ZuGrosseGebieteWerdenMitText454Abgelehnt) {
    struct Fall {
        const char* name;
        double süd, nord, west, ost;
        int kachel_süd, kachel_nord, kachel_west, kachel_ost;
    };
    const double halbe_breite_80 = 1000 / (111.2 * std::cos(80 * 3.14159265358979 / 180));
    const Fall fälle[] = {
        {"2000 km breit bei 80 N", 80.0, 80.01, 10 - halbe_breite_80, 10 + halbe_breite_80, 80, 80, -42, 61},
        {"mehr als 2250 x 30 Sekunden hoch", 30.0, 49.0, 8.01, 8.02, 30, 49, 8, 8},
        {"über 180 Grad Ost", 47.0, 47.1, 179.5, 180.5, 47, 47, 179, 179},
        {"über 180 Grad West", 47.0, 47.1, -180.5, -179.5, 47, 47, -180, -180},
        // latitudes beyond the poles or no number at all, as the longitudes
        {"über den Nordpol", 89.9, 90.5, 8.0, 8.1, 89, 90, 8, 8},
        {"über den Südpol", -90.5, -89.9, 8.0, 8.1, -91, -90, 8, 8},
        {"Südbreite keine Zahl", std::nan(""), 47.1, 8.0, 8.1, 47, 47, 8, 8},
        {"Nordbreite keine Zahl", 47.0, std::nan(""), 8.0, 8.1, 47, 47, 8, 8},
        {"Länge keine Zahl", 47.0, 47.1, std::nan(""), 8.1, 47, 47, 8, 8},
    };
    for (const auto& f : fälle) {
        kachel::Temporärordner eigener;
        Pfade.Datenpfad = eigener.pfad.string();
        for (int b = f.kachel_süd; b <= f.kachel_nord; ++b)
            for (int l = f.kachel_west; l <= f.kachel_ost; ++l) kachel::Leer(eigener.pfad, "TOPO", l, b);
        meldungen.Texte.clear();
        anzeige = {};
        Raster_Füllen(4321, 0);
        Gebiet(f.süd, f.nord, f.west, f.ost);
        EXPECT_EQ(Laden(), 1) << f.name;
        EXPECT_EQ(texte(), std::vector<std::string>{"T454"}) << f.name;
        EXPECT_TRUE(anzeige.balken.empty()) << f.name;
        EXPECT_EQ(anzeige.verborgen, 1) << f.name;
        EXPECT_EQ(H(0, 0), 4321) << f.name;
    }
}

TEST_F(Gelaendeladen, UeberDenAequatorGeltenDiePunkteAufDemAequatorUndSuedlicheKachelnHeissenS01) {
    // empty tiles pass the check; the first record then cannot be read
    for (int l : {9, 10}) {
        kachel::Leer(daten(), "TOPO", l, -1);
        kachel::Leer(daten(), "TOPO", l, 0);
    }
    Gebiet(-0.1, 0.1, 9.95, 10.05);
    Kartengebiet.Mitte_Länge = 10.0;
    Laufparameter.Seitenlänge_Text = "22.24";  // half a side is 0.1 degree of arc
    EXPECT_EQ(Laden(), 1);
    EXPECT_EQ(texte(), std::vector<std::string>{"T456"});
    EXPECT_NEAR(Kartengebiet.Gebiet_West, 9.9, 1e-9);
    EXPECT_NEAR(Kartengebiet.Gebiet_Ost, 10.1, 1e-9);
    EXPECT_DOUBLE_EQ(Kartengebiet.Gebiet_Süd, -0.1);
    EXPECT_DOUBLE_EQ(Kartengebiet.Gebiet_Nord, 0.1);
}

// The lookup takes one grid row and column beyond the point; at the north and east edges the
// loader must have filled them, whatever an earlier run left there.
TEST_F(Gelaendeladen, AmNordrandKommtDieZeileJenseitsDesPunktsAusDerKachel) {
    kachel::Schreiben(daten(), "TOPO", 8, 47, Ebene);
    Raster_Füllen(30000, 0);
    const double nord = 47.0 + 5.0 / 60 - 0.0000001;  // just below the block edge
    Gebiet(47.01, nord, 8.01, 8.02);
    ASSERT_EQ(Laden(), 0);
    double breite = nord, länge = 8.015;
    int16_t h, m;
    Höhe_Morpho_Punkt(breite, länge, h, m);
    EXPECT_EQ(h, std::floor(kachel::Ebene_Bei(breite, länge, 47, 8) + 0.5));
}

TEST_F(Gelaendeladen, BeiSechzigSekundenSpaltenKommtDieSpalteJenseitsDesOstrandsAusDerKachel) {
    for (int l = 8; l <= 45; ++l) kachel::Nullen(daten(), "TOPO", l, 47);
    kachel::Schreiben(daten(), "TOPO", 46, 47, Ebene);
    Raster_Füllen(30000, 0);
    const double ost = 46.0 + (300 - 50) / 3600.0;  // 50" west of the first block's east edge
    Gebiet(47.01, 47.02, 8.0, ost);
    ASSERT_EQ(Laden(), 0);
    ASSERT_EQ(Geländeraster.Rasterschritt_Länge, 60);
    double breite = 47.015, länge = ost;
    int16_t h, m;
    Höhe_Morpho_Punkt(breite, länge, h, m);
    EXPECT_EQ(h, std::floor(kachel::Ebene_Bei(breite, länge, 47, 46) + 0.5));
}

TEST_F(Gelaendeladen, KachelnImDatenordnerWerdenOhneGrossKleinschreibungGefunden) {
    auto p = kachel::Schreiben(daten(), "TOPO", 8, 47, Ebene);
    kachel::fs::path anders = daten() / "topo" / "e008";
    kachel::fs::create_directories(anders);
    kachel::fs::rename(p, anders / "e008n47.33e");
    kachel::fs::remove_all(daten() / "TOPO");
    Gebiet(47.01, 47.02, 8.01, 8.02);
    EXPECT_EQ(Laden(), 0);
    EXPECT_EQ(H(1, 2), 100 + 2 + 2);
}

}  // namespace
