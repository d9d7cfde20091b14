// The computing side of a several-station run without the window: the common area, the corner
// file, each station's pixel, the strongest value and the interference class of a cell, the cell
// steps of those two passes with their shapefiles, the pass panel's pattern rows and the check of
// the protection-ratio box. Frames and pixels come from tests/run/erwartung_mehrfach.py, which
// computes them from the formulas on its own.
#include "run/Mehrfachlauf.h"

#include "engine/Pfadprofil.h"
#include "run/Ergebnisdateien.h"
#include "display/Kartenlayout.h"
#include "display/Schutzabstand.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"

#include "Ergebnisordner.h"
#include "../Testzahlen.h"

#include <shapefil.h>

#include <cmath>
#include <vector>

namespace {

// The 1024 x 768 screen: map 656 x 589 pixels.
class Mehrfachlauf : public Ergebnisordner {
protected:
    void SetUp() override {
        Ergebnisordner::SetUp();
        Bildschirmmaße.Bildbreite = 656;
        Bildschirmmaße.Bildhöhe = 589;
        Funkstelle = {};
    }
    void Stationen(std::initializer_list<std::pair<double, double>> orte) {
        int i = 0;
        for (auto [b, l] : orte) {
            Funkstelle.Breite_Dezimal[i] = b;
            Funkstelle.Länge_Dezimal[i] = l;
            ++i;
        }
        Laufparameter.Anzahl_Funkstellen = static_cast<int16_t>(i);
    }
};

// Two stations on the south shore of Lake Erie, 5 km margin.
TEST_F(Mehrfachlauf, WorkedTwoStationCase) {
    Stationen({{41.5, -81.6}, {41.45, -81.45}});
    Laufparameter.Seitenlänge_Text = "5";
    ASSERT_TRUE(Mehrfachgebiet_Berechnen(5));
    const TKartengebiet& K = Kartengebiet;
    // the east-west extent (12.5 km and twice the margin) over 656 pixels decides
    EXPECT_NEAR(K.km_pro_Pixel, 0.03430216498182131, 1e-13);
    EXPECT_EQ(Laufparameter.Seitenlänge_Text, "23");  // 22.50 km
    EXPECT_DOUBLE_EQ(K.Mitte_Länge, -81.525);
    EXPECT_NEAR(K.Süd_Breite, 41.38415478788538, 1e-11);
    EXPECT_NEAR(K.Nord_Breite, 41.56584521211463, 1e-11);
    EXPECT_NEAR(K.Nord_Breite - K.Süd_Breite, 589 * K.km_pro_Pixel / 111.2, 1e-9);

    Eckdatei_Schreiben(true);
    EXPECT_EQ(Inhalt(Datei("Corners.txt")),
              "North/West corner = 41\xB0 33' 56.7\" N  081\xB0 39' 47.6\" W\r\n"
              "North/East corner = 41\xB0 33' 56.7\" N  081\xB0 23' 12.4\" W\r\n"
              "South/West vorner = 41\xB0 23' 02.7\" N  081\xB0 39' 46.2\" W\r\n"
              "South/East corner = 41\xB0 23' 02.7\" N  081\xB0 23' 13.8\" W\r\n"
              "The representation is 656 times 589 pixels.\r\n");

    Rasterschritte_Setzen(23);
    EXPECT_DOUBLE_EQ(Pfadprofil.Schrittweite, 0.1);  // 23 / 656 km is below 0.1 km
    EXPECT_NEAR(Kartengebiet.Grad_pro_Pixel, 0.00030847270667105653, 1e-15);
    Senderpixel_Suchen(0);
    Senderpixel_Suchen(1);
    EXPECT_EQ(Funkstelle.Sender_X[0], 146);
    EXPECT_EQ(Funkstelle.Sender_Y[0], 213);
    EXPECT_EQ(Funkstelle.Sender_X[1], 510);
    EXPECT_EQ(Funkstelle.Sender_Y[1], 375);
}

TEST_F(Mehrfachlauf, PixelSizeOfTheCommonArea) {
    struct Fall {
        const char* name;
        std::pair<double, double> a, b;
        double rand;
        double km_pro_pixel;
        const char* seitenlänge;
    } fälle[] = {
        // the east-west extent is measured on the equator when the box crosses it
        {"equator", {-0.1, 10}, {0.1, 12}, 10, (2 * 111.2 + 20) / 656, "242"},
        // south of the equator on the box's northern edge, north of it on its southern edge
        {"south", {-40, 10}, {-40.5, 14}, 10, 0.5498597113402109, "361"},
        {"north", {40, 10}, {40.5, 14}, 10, 0.5498597113402109, "361"},
        // one place: the map is twice the margin high and as wide as the screen's shape makes it
        {"one place", {41.5, -81.6}, {41.5, -81.6}, 20, 40.0 / 589, "45"},
        // both on one meridian: the north-south extent decides
        {"one meridian", {41.5, -81.6}, {41.4, -81.6}, 3, 0.029066213921866743, "19"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Stationen({f.a, f.b});
        ASSERT_TRUE(Mehrfachgebiet_Berechnen(f.rand));
        EXPECT_NEAR(Kartengebiet.km_pro_Pixel, f.km_pro_pixel, 1e-12);
        EXPECT_EQ(Laufparameter.Seitenlänge_Text, f.seitenlänge);
    }
}

TEST_F(Mehrfachlauf, AreasUpTo2000KmAreAccepted) {
    // a square map: one place with margin M is 2M wide and high
    Bildschirmmaße.Bildbreite = 500;
    Bildschirmmaße.Bildhöhe = 500;
    Stationen({{41.5, -81.6}, {41.5, -81.6}});
    ASSERT_TRUE(Mehrfachgebiet_Berechnen(1000));
    EXPECT_EQ(Laufparameter.Seitenlänge_Text, "2000");

    Kartengebiet = {};
    Laufparameter.Seitenlänge_Text = "1000.5";
    EXPECT_FALSE(Mehrfachgebiet_Berechnen(1000.5));
    EXPECT_DOUBLE_EQ(Kartengebiet.km_pro_Pixel, 2001.0 / 500);
    // nothing else is touched
    EXPECT_EQ(Laufparameter.Seitenlänge_Text, "1000.5");
    EXPECT_EQ(Kartengebiet.Nord_Breite, 0);
    EXPECT_EQ(Kartengebiet.Ecke_NW_Länge, 0);
}

// Stations on the central meridian take the middle column and the row nearest their latitude.
TEST_F(Mehrfachlauf, StationsOnTheCentralMeridian) {
    Stationen({{41.5, -81.6}, {41.4, -81.6}});
    ASSERT_TRUE(Mehrfachgebiet_Berechnen(3));
    Rasterschritte_Setzen(19);
    Funkstelle.Sender_X[0] = Funkstelle.Sender_Y[0] = 77;  // left from an earlier run
    Senderpixel_Suchen(0);
    Senderpixel_Suchen(1);
    EXPECT_EQ(Funkstelle.Sender_X[0], 328);
    EXPECT_EQ(Funkstelle.Sender_Y[0], 103);
    EXPECT_EQ(Funkstelle.Sender_X[1], 328);
    EXPECT_EQ(Funkstelle.Sender_Y[1], 486);
}

// A tiny map of 3 x 2 cells holds the values of three stations; 100, 100 and 200 MHz,
// T1 = 40, T2 = 50, T3 = 60, protection ratio 10 dB.
class Zellen : public Mehrfachlauf {
protected:
    void SetUp() override {
        Mehrfachlauf::SetUp();
        Bildschirmmaße.Bildbreite = 2;
        Bildschirmmaße.Bildhöhe = 1;
        Laufparameter.Anzahl_Funkstellen = 3;
        ASSERT_TRUE(Ergebnisraster_Anlegen(3));
        Funkstelle.Frequenz_MHz[0] = 100;
        Funkstelle.Frequenz_MHz[1] = 100;
        Funkstelle.Frequenz_MHz[2] = 200;
        Laufparameter.Schwelle1 = 40;
        Laufparameter.Schwelle2 = 50;
        Laufparameter.Schwelle3 = 60;
        Laufparameter.Schutzabstand_dB = 10;
    }
    void Werte(int x, int y, float a, float b, float c) {
        Ergebnisraster.Wert(0, x, y) = a;
        Ergebnisraster.Wert(1, x, y) = b;
        Ergebnisraster.Wert(2, x, y) = c;
    }
};

TEST_F(Zellen, StrongestValueAndInterferenceOfACell) {
    const float NaN = std::nanf("");
    struct Fall {
        const char* name;
        float a, b, c;
        float stärkster;
        int klasse, bester;
        float abstand;
    } fälle[] = {
        {"best on its own frequency", 50, 45, 60, 60, 11, 2, NaN},
        {"same frequency within the ratio", 50, 45, 30, 50, 12, 0, 5},
        {"exactly at the ratio", 50, 40, 30, 50, 11, 0, 10},
        {"best equals T1: not served", 40, 20, 10, 40, 1, 0, 20},
        {"equal values: the lower number serves", 45, 45, 0, 45, 12, 0, 0},
        {"second station serves", 20, 41, 70.5f, 70.5f, 11, 2, NaN},
        {"no station above the start value", -1000, -1000, -999.9f, -999.9f, 1, -1, NaN},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Werte(1, 1, f.a, f.b, f.c);
        EXPECT_EQ(Stärkster_Wert(1, 1), f.stärkster);
        const TStörungszelle z = Störung_Bewerten(1, 1);
        EXPECT_EQ(z.Klasse, f.klasse);
        EXPECT_EQ(z.Bester, f.bester);
        if (std::isnan(f.abstand))
            EXPECT_TRUE(std::isnan(z.Abstand)) << z.Abstand;
        else
            EXPECT_EQ(z.Abstand, f.abstand);
    }
    // a ratio of 0 dB: equal values no longer interfere
    Laufparameter.Schutzabstand_dB = 0;
    Werte(1, 1, 45, 45, 0);
    EXPECT_EQ(Störung_Bewerten(1, 1).Klasse, 11);
}

std::vector<int> Klassen(DBFHandle dbf) {
    std::vector<int> k;
    for (int i = 0; i < DBFGetRecordCount(dbf); ++i) k.push_back(DBFReadIntegerAttribute(dbf, i, 3));
    return k;
}

// The two combined passes over the six cells at step 1: one record per cell in walk order, with
// the cell's position from the first pass.
TEST_F(Zellen, StrongestValuePassAndInterferencePass) {
    Programmeinstellungen.Pixelschritt = 1;
    // row 0: served and interfered, nobody, served; row 1: nobody, not served, served and interfered
    Werte(0, 0, 55, 50, 10);
    Werte(1, 0, -1000, -1000, -1000);
    Werte(2, 0, 10, 10, 45);
    Werte(0, 1, -1000, -1000, -1000);
    Werte(1, 1, 30, 39.5f, 20);
    Werte(2, 1, 62, 70, 0);
    for (int x = 0; x <= 2; ++x)
        for (int y = 0; y <= 1; ++y) {
            Ergebnisraster.Koordinate(0, x, y) = 41.5 - 0.01 * y;
            Ergebnisraster.Koordinate(1, x, y) = -81.6 + 0.01 * x;
        }
    Kartengebiet.Grad_pro_Pixel = 0.01;
    Polygon_Halbseite_Setzen();

    Laufparameter.Aktuelle_Funkstelle = -2;
    ASSERT_TRUE(Shapedatei_Anlegen(Shapelauf::Störung));
    Laufzeiger_Setzen();
    std::vector<int> klassen;
    while (int16_t k = Störungsschritt()) klassen.push_back(k);
    Shapedatei_Schließen();
    EXPECT_EQ(klassen, (std::vector<int>{12, 1, 11, 1, 1, 12}));

    DBFHandle dbf = DBFOpen(Datei("FROM_POLYGON_interferer.dbf").c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    EXPECT_EQ(DBFGetFieldInfo(dbf, 2, nullptr, nullptr, nullptr), FTDouble);
    char name[12];
    DBFGetFieldInfo(dbf, 2, name, nullptr, nullptr);
    EXPECT_STREQ(name, "Interf-val");
    EXPECT_EQ(Klassen(dbf), klassen);
    // the margin to the nearest same-frequency station; a cell nobody reaches has none (it does
    // not take the best station of the cell before it)
    EXPECT_DOUBLE_EQ(DBF_Zahl(dbf, 0, 2), 5);
    EXPECT_TRUE(DBFIsAttributeNULL(dbf, 1, 2));
    EXPECT_TRUE(DBFIsAttributeNULL(dbf, 2, 2));  // best is station 2, alone on 200 MHz
    EXPECT_TRUE(DBFIsAttributeNULL(dbf, 3, 2));
    EXPECT_DOUBLE_EQ(DBF_Zahl(dbf, 4, 2), 9.5);
    EXPECT_DOUBLE_EQ(DBF_Zahl(dbf, 5, 2), 8);
    EXPECT_STREQ(DBFReadStringAttribute(dbf, 5, 1), "41N 29' 24.0''   081W 34' 48.0''");
    DBFClose(dbf);

    Laufparameter.Aktuelle_Funkstelle = -1;
    ASSERT_TRUE(Shapedatei_Anlegen(Shapelauf::Stärkster_Wert));
    Laufzeiger_Setzen();
    klassen.clear();
    while (int16_t k = Maximumschritt()) klassen.push_back(k);
    Shapedatei_Schließen();
    EXPECT_EQ(klassen, (std::vector<int>{3, 1, 2, 1, 1, 4}));
    dbf = DBFOpen(Datei("FROM_POLYGON_Sum.dbf").c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    DBFGetFieldInfo(dbf, 2, name, nullptr, nullptr);
    EXPECT_STREQ(name, "Max-Fst");
    const double erwartet[] = {55, -1000, 45, -1000, 39.5, 70};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(DBF_Zahl(dbf, i, 2), erwartet[i]) << i;
    EXPECT_EQ(Klassen(dbf), klassen);
    DBFClose(dbf);

    SHPHandle shp = SHPOpen(Datei("FROM_POLYGON_Sum").c_str(), "rb");
    ASSERT_NE(shp, nullptr);
    int anzahl = 0;
    SHPGetInfo(shp, &anzahl, nullptr, nullptr, nullptr);
    EXPECT_EQ(anzahl, 6);
    SHPClose(shp);
}

TEST(Laufdiagrammzeilen, PatternRowsOfThePassPanel) {
    Sprachtexte_Nummern();
    const TDiagrammzeilen nd = Laufdiagrammzeilen("ND", "000ND00", "");
    EXPECT_EQ(nd.Titel, "T44");
    EXPECT_FALSE(nd.Wert_Sichtbar);
    EXPECT_FALSE(nd.Winkel_Sichtbar);
    const TDiagrammzeilen hcm = Laufdiagrammzeilen("HCM", "10EA03P", "Dipol");
    EXPECT_EQ(hcm.Titel, "T45");
    EXPECT_EQ(hcm.Wert, "10EA03P");
    EXPECT_TRUE(hcm.Wert_Sichtbar && hcm.Winkel_Sichtbar);
    const TDiagrammzeilen cat = Laufdiagrammzeilen("CAT", "10EA03P", "Dipol");
    EXPECT_EQ(cat.Titel, "T46");
    EXPECT_EQ(cat.Wert, "Dipol");
    const TDiagrammzeilen anders = Laufdiagrammzeilen("??", "", "");
    EXPECT_FALSE(anders.Titel_Setzen);
    EXPECT_FALSE(anders.Wert_Setzen);
    EXPECT_TRUE(anders.Winkel_Sichtbar);
}

TEST(Schutzabstandsprüfung, ChangeOfTheBox) {
    struct Fall {
        const char* text;
        int meldung;
        bool wert_setzen;
        double wert;
        bool ändern;
        const char* neu;
    } fälle[] = {
        {"", 0, false, 0, false, ""},
        {"12.5", 0, true, 12.5, false, "12.5"},
        {"1,5", 0, true, 1.5, true, "1.5"},
        {"-", 0, true, 0, false, "-"},  // a lone minus counts as 0 dB and stays
        {"123456", 293, false, 0, true, "12345"},
        {"1,5678", 293, false, 0, true, "1,567"},
        {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", 276, false, 0, true, ""},  // five characters, ten bytes
        {"abc", 276, false, 0, true, ""},
        {"1a", 276, false, 0, true, ""},
        {"-3", 277, true, -3, true, ""},
        {"0", 0, true, 0, false, "0"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.text);
        const TSchutzabstandsänderung r = Schutzabstand_Ändern(f.text);
        EXPECT_EQ(r.Meldung, f.meldung);
        EXPECT_EQ(r.Wert_Setzen, f.wert_setzen);
        if (f.wert_setzen) {
            EXPECT_EQ(r.Wert, f.wert);
        }
        EXPECT_EQ(r.Ändern, f.ändern);
        if (f.ändern || r.Caret_Ans_Ende) {
            EXPECT_EQ(r.Neuer_Text, f.neu);
        }
    }
}

}  // namespace
