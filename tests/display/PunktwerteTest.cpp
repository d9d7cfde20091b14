// What the point-value window shows for a map pixel, and the class of a cell in every view of a
// finished run, on small hand-filled result grids (no terrain, no run).
#include "display/Punktwerte.h"
#include "display/Wertebildklassen.h"

#include "run/Stationslauf.h"
#include "common/Records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A map of 30 x 21 pixels, 1 km per pixel, north edge 50° N, centre meridian 10° E, step 3.
class Kleine_Karte : public ::testing::Test {
protected:
    void SetUp() override {
        Bildschirmmaße = {};
        Bildschirmmaße.Bildbreite = 30;
        Bildschirmmaße.Bildhöhe = 21;
        Kartengebiet = {};
        Kartengebiet.Nord_Breite = 50;
        Kartengebiet.Grad_pro_Pixel = 0.01;
        Kartengebiet.Mitte_Länge = 10;
        Programmeinstellungen = {};
        Programmeinstellungen.Pixelschritt = 3;
        Laufparameter = {};
        Laufparameter.Seitenlänge_Text = "30";
        Laufparameter.Modellname = MODELL_TERVOLD;
        Funkstelle = {};
        const char* namen[] = {"Alpha", "Beta", "Gamma", "Delta"};
        for (int i = 0; i < 4; ++i) Funkstelle.Funkstelle_Name[i] = namen[i];
        Marken = {};
    }
    void TearDown() override { Ergebnisraster = {}; }
    void Stationen(int n, std::initializer_list<float> werte_in_zelle_5_2) {
        ASSERT_TRUE(Ergebnisraster_Anlegen(n));
        Laufparameter.Anzahl_Funkstellen = static_cast<int16_t>(n);
        int i = 0;
        for (float v : werte_in_zelle_5_2) Ergebnisraster.Wert(i++, 5, 2) = v;
    }
};

TEST_F(Kleine_Karte, PositionOnTheCentreMeridian) {
    Stationen(1, {42.04f});
    // x = W/2: azimuth east, distance 0; row 6 lies 0.06° south of the north edge
    const TPunktwerte w = Punktwerte_Berechnen(15, 6);
    EXPECT_EQ(w.Koordinaten, "49\xC2\xB0 56' 24.0\" N  010\xC2\xB0 00' 00.0\" E");
    EXPECT_EQ(w.Werte[0], "42.0 dB\xC2\xB5V/m");
}

// At step 3 the pixels 3k, 3k + 1 and 3k + 2 of either axis belong to cell k.
TEST_F(Kleine_Karte, EveryPixelOfABlockShowsItsCell) {
    Stationen(1, {61.96f});
    Ergebnisraster.Wert(0, 6, 2) = 1;
    Ergebnisraster.Wert(0, 5, 3) = 2;
    for (int x : {15, 16, 17})
        for (int y : {6, 7, 8}) EXPECT_EQ(Punktwerte_Berechnen(x, y).Werte[0], "62.0 dB\xC2\xB5V/m") << x << "," << y;
    EXPECT_EQ(Punktwerte_Berechnen(18, 8).Werte[0], "1.0 dB\xC2\xB5V/m");
    EXPECT_EQ(Punktwerte_Berechnen(17, 9).Werte[0], "2.0 dB\xC2\xB5V/m");
    Programmeinstellungen.Pixelschritt = 1;
    EXPECT_EQ(Punktwerte_Berechnen(5, 2).Werte[0], "62.0 dB\xC2\xB5V/m");
}

TEST_F(Kleine_Karte, OneStationShowsTheCurrentViewOnly) {
    Stationen(1, {-12.34f});
    Laufparameter.Modellname = MODELL_RIFU;
    const TPunktwerte w = Punktwerte_Berechnen(16, 7);
    EXPECT_EQ(w.Werte[0], "-12.3 dBW/m\xC2\xB2");
    for (int i = 1; i < 6; ++i) EXPECT_EQ(w.Werte[i], "") << i;
}

TEST_F(Kleine_Karte, ThreeStrongestLowestIndexFirstOnEqualValues) {
    Stationen(4, {40.0f, 55.5f, 55.5f, 70.25f});
    const TPunktwerte w = Punktwerte_Berechnen(16, 7);
    const std::array<std::string, 6> soll = {"Delta", "70.3 dB\xC2\xB5V/m", "Beta", "55.5 dB\xC2\xB5V/m",
                                             "Gamma", "55.5 dB\xC2\xB5V/m"};
    EXPECT_EQ(w.Werte, soll);
}

TEST_F(Kleine_Karte, TwoStationsLeaveTheThirdLinesEmpty) {
    Stationen(2, {33.0f, 33.0f});
    const TPunktwerte w = Punktwerte_Berechnen(16, 7);
    const std::array<std::string, 6> soll = {"Alpha", "33.0 dB\xC2\xB5V/m", "Beta", "33.0 dB\xC2\xB5V/m", "", ""};
    EXPECT_EQ(w.Werte, soll);
}

TEST_F(Kleine_Karte, PixelOffTheGridsShowsNoValue) {
    Stationen(1, {1.0f});
    const TPunktwerte w = Punktwerte_Berechnen(200, 7);
    for (const std::string& t : w.Werte) EXPECT_EQ(t, "");
    EXPECT_FALSE(w.Koordinaten.empty());
}

TEST_F(Kleine_Karte, HundredMarkersAtMost) {
    Marken.Marken_Index = -1;
    EXPECT_TRUE(Marke_Möglich());
    Marken.Marken_Index = 98;
    EXPECT_TRUE(Marke_Möglich());  // the 100th
    Marken.Marken_Index = 99;
    EXPECT_FALSE(Marke_Möglich());
}

// ---------------------------------------------------------------- classes of the views

class Ansichtsklassen : public Kleine_Karte {
protected:
    void SetUp() override {
        Kleine_Karte::SetUp();
        ASSERT_TRUE(Ergebnisraster_Anlegen(3));
        Laufparameter.Anzahl_Funkstellen = 3;
        Laufparameter.Schwelle1 = 30;
        Laufparameter.Schwelle2 = 45;
        Laufparameter.Schwelle3 = 60;
        Laufparameter.Schutzabstand_dB = 6;
        Funkstelle.Frequenz_MHz[0] = 100;
        Funkstelle.Frequenz_MHz[1] = 100;
        Funkstelle.Frequenz_MHz[2] = 101;
    }
    void Zelle(int spalte, float a, float b, float c) {
        Ergebnisraster.Wert(0, spalte, 0) = a;
        Ergebnisraster.Wert(1, spalte, 0) = b;
        Ergebnisraster.Wert(2, spalte, 0) = c;
    }
};

TEST_F(Ansichtsklassen, StationViewByTheThresholds) {
    const float werte[] = {29.99f, 30.0f, 44.99f, 45.0f, 59.99f, 60.0f, 120.0f};
    const int16_t soll[] = {1, 2, 2, 3, 3, 4, 4};
    for (int i = 0; i < 7; ++i) {
        Zelle(i, -50, werte[i], -50);
        EXPECT_EQ(Ansichtsklasse(1, static_cast<int16_t>(i), 0), soll[i]) << werte[i];
        EXPECT_EQ(Ansichtsklasse(0, static_cast<int16_t>(i), 0), 1);
    }
}

TEST_F(Ansichtsklassen, StrongestValueView) {
    Zelle(0, 10, 50, 20);       // 50: class 3
    Zelle(1, 60, -5, 59);       // 60: class 4
    Zelle(2, -10000, -10000, -20000);  // nothing above -9999.9: class 1
    EXPECT_EQ(Ansichtsklasse(-1, 0, 0), 3);
    EXPECT_EQ(Ansichtsklasse(-1, 1, 0), 4);
    EXPECT_EQ(Ansichtsklasse(-1, 2, 0), 1);
}

TEST_F(Ansichtsklassen, InterferenceViewWithTheBestStationFoundPerCell) {
    Zelle(0, 30, 10, 10);      // best exactly T1: not served
    Zelle(1, 50, 44, 10);      // same-frequency station exactly at the ratio: served only
    Zelle(2, 50, 44.5f, 10);   // within the ratio: interfered
    Zelle(3, 69, 69, 70);      // best on 101 MHz, no other station there
    Zelle(4, 50, 50, 10);      // equal best values: the first is the best, the second interferes
    Zelle(5, 10, 55, 52);      // best is station 1, station 0 is 45 dB below; station 2 is on 101
    Zelle(6, -1000, -1000, -1000);  // nobody reaches the cell
    const int16_t soll[] = {1, 11, 12, 11, 12, 11, 1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Ansichtsklasse(-2, static_cast<int16_t>(i), 0), soll[i]) << "cell " << i;
}

TEST_F(Ansichtsklassen, OtherViewsPaintNothing) {
    EXPECT_EQ(Ansichtsklasse(-3, 0, 0), 0);
    EXPECT_EQ(Ansichtsklasse(3, 0, 0), 0);  // no layer for a fourth station
}

TEST_F(Ansichtsklassen, PictureNamesOfTheViews) {
    Pfade = {};
    Pfade.Ergebnispfad = "/r";
    EXPECT_EQ(Ansichtsbild_Datei(3, "BMP"), "/r/Quor_03_values.BMP");
    EXPECT_EQ(Ansichtsbild_Datei(-1, "JPG"), "/r/QUOR_sum_values.JPG");
    EXPECT_EQ(Ansichtsbild_Datei(-2, "BMP"), "/r/QUOR_interfere_values.BMP");
    EXPECT_EQ(Ansichtsbild_Datei(-3, "BMP"), "");
}

}  // namespace
