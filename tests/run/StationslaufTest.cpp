// The computing side of a station pass without the window: area frame, walk, cell positions, cell
// values, classes, model error messages and overlay defaults. Expected frames and positions come
// from tests/run/erwartung_lauf.py, which computes them from the formulas on its own.
#include "run/Stationslauf.h"

#include "engine/Ausbreitungskurven.h"
#include "engine/Geländeraster.h"
#include "engine/Pfadprofil.h"
#include "engine/Tervoldmodell.h"
#include "run/Ergebnisdateien.h"
#include "run/Shapeausgabe.h"

#include "Ergebnisordner.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The 1024 x 768 screen: map 656 x 589 pixels. A station on the south shore of Lake Erie, on the
// sample terrain, omnidirectional, Tervold model.
class Stationslauf : public Ergebnisordner {
protected:
    void SetUp() override {
        Ergebnisordner::SetUp();
        Bildschirmmaße.Bildbreite = 656;
        Bildschirmmaße.Bildhöhe = 589;
        Funkstelle = {};
        auto& f = Funkstelle;
        f.Breite_Dezimal[0] = 41.5;
        f.Länge_Dezimal[0] = -81.6;
        f.Sender_X[0] = 328;
        f.Sender_Y[0] = 294;
        f.Diagrammart_Horizontal[0] = "ND";
        f.Diagrammart_Vertikal[0] = "ND";
        f.Sendeantennenhöhe[0] = 50;
        f.Frequenz_MHz[0] = 100;
        f.ERP_Funkstelle[0] = 30;
        f.Geländehöhe_Standort[0] = 180;
        Laufparameter.Aktuelle_Funkstelle = 0;
        Laufparameter.Anzahl_Funkstellen = 1;
        Laufparameter.Modellname = MODELL_TERVOLD;
        Laufparameter.Zeitprozent = 50;
        Laufparameter.Empfangsantennenhöhe = 10;
        Laufparameter.Schwelle1 = 40;
        Laufparameter.Schwelle2 = 60;
        Laufparameter.Schwelle3 = 80;
        Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
        Ausbreitungskurven_Laden_1();
        Ausbreitungskurven_Laden_2();
        Ausbreitungskurven_Laden_3();
        Anzeigeoptionen = {};
    }
    // The set-up's steps up to the files, for side length S at step s.
    void Gebiet(double S, int16_t s) {
        Programmeinstellungen.Pixelschritt = s;
        ASSERT_TRUE(Ergebnisraster_Anlegen(1));
        Einzelgebiet_Berechnen(0, S);
        int16_t fehlgeschlagen = -1;
        Geländedaten_Einlesen(fehlgeschlagen);
        ASSERT_EQ(fehlgeschlagen, 0);
        Rasterschritte_Setzen(S);
        Laufzeiger_Setzen();
        Stationslauf_Beginnen();
    }
};

TEST_F(Stationslauf, FrameOfACentredStation) {
    Einzelgebiet_Berechnen(0, 20);
    const TKartengebiet& K = Kartengebiet;
    EXPECT_DOUBLE_EQ(K.km_pro_Pixel, 20.0 / 656);
    EXPECT_NEAR(K.West_Länge, -81.72007118345402, 1e-11);
    EXPECT_NEAR(K.Ost_Länge, -81.47992881654596, 1e-11);
    EXPECT_NEAR(K.Mitte_Länge, -81.6, 1e-11);
    EXPECT_NEAR(K.Süd_Breite, 41.41911958238287, 1e-11);
    EXPECT_NEAR(K.Nord_Breite, 41.580606246709934, 1e-11);
    const double ecken[4][2] = {{K.Ecke_NW_Breite, K.Ecke_NW_Länge}, {K.Ecke_NO_Breite, K.Ecke_NO_Länge},
                                {K.Ecke_SW_Breite, K.Ecke_SW_Länge}, {K.Ecke_SO_Breite, K.Ecke_SO_Länge}};
    const double erwartet[4][2] = {{41.58054363192945, -81.72022093742662}, {41.58054363192945, -81.47977906257337},
                                   {41.41905732220175, -81.71992153290255}, {41.41905732220175, -81.48007846709744}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ecken[i][0], erwartet[i][0], 1e-11) << i;
        EXPECT_NEAR(ecken[i][1], erwartet[i][1], 1e-11) << i;
    }
    // the map is H / W x S high: 589 x 20 / 656 km over 111.2 km per degree
    EXPECT_NEAR(K.Nord_Breite - K.Süd_Breite, 589 * 20.0 / 656 / 111.2, 1e-9);
}

// A station west of the middle: the south point is moved east along its parallel onto the
// central meridian before the north edge is taken.
TEST_F(Stationslauf, FrameOfAStationOffTheMiddle) {
    Funkstelle.Sender_X[0] = 100;
    Funkstelle.Sender_Y[0] = 500;
    Einzelgebiet_Berechnen(0, 40);
    const TKartengebiet& K = Kartengebiet;
    EXPECT_NEAR(K.Randabstand, 89 * 40.0 / 656, 1e-12);  // the south edge's distance, set last
    EXPECT_NEAR(K.West_Länge, -81.6732141658096, 1e-11);
    EXPECT_NEAR(K.Ost_Länge, -81.1929321479946, 1e-11);
    EXPECT_NEAR(K.Mitte_Länge, -81.4330731569021, 1e-11);
    EXPECT_NEAR(K.Süd_Breite, 41.45107710761476, 1e-11);
    EXPECT_NEAR(K.Nord_Breite, 41.774050436268915, 1e-11);
    EXPECT_NEAR(K.Ecke_NW_Länge, -81.67423834560996, 1e-11);
    EXPECT_NEAR(K.Ecke_SO_Breite, 41.45082778726913, 1e-11);
    EXPECT_NEAR(K.Ecke_SO_Länge, -81.19311243848146, 1e-11);
}

TEST_F(Stationslauf, AreasUpTo2000KmAreAccepted) {
    EXPECT_FALSE(Einzelgebiet_Zu_Groß(2000));
    EXPECT_TRUE(Einzelgebiet_Zu_Groß(2000.5));
    // a map higher than wide is limited by its height
    Bildschirmmaße.Bildbreite = 400;
    Bildschirmmaße.Bildhöhe = 500;
    EXPECT_FALSE(Einzelgebiet_Zu_Groß(1600));
    EXPECT_TRUE(Einzelgebiet_Zu_Groß(1600.1));
}

TEST_F(Stationslauf, GridsCoverEveryPixelAndStartAtZero) {
    Ergebnisraster.Feldstärkewerte.assign(10, 5.0f);
    ASSERT_TRUE(Ergebnisraster_Anlegen(3));
    EXPECT_EQ(Ergebnisraster.Stationen, 3);
    EXPECT_EQ(Ergebnisraster.Spalten, 657);
    EXPECT_EQ(Ergebnisraster.Zeilen, 590);
    EXPECT_EQ(Ergebnisraster.Feldstärkewerte.size(), 3u * 657 * 590);
    EXPECT_EQ(Ergebnisraster.Pixelkoordinaten.size(), 2u * 657 * 590);
    for (float v : Ergebnisraster.Feldstärkewerte) ASSERT_EQ(v, 0.0f);
    for (double v : Ergebnisraster.Pixelkoordinaten) ASSERT_EQ(v, 0.0);
}

// The walk visits the cells row by row from the north edge, west to east; the batch is the map
// width over the step, halves to even.
TEST_F(Stationslauf, WalkOverTheCells) {
    struct Fall {
        int16_t schritt, breite, höhe;
        int spalten, zeilen;
        std::pair<int, int> erste, zweite, letzte;
        int32_t stapel;
    } fälle[] = {
        {3, 656, 589, 219, 197, {1, 1}, {4, 1}, {655, 589}, 219},   // 656 / 3 = 218.67
        {1, 656, 589, 657, 590, {0, 0}, {1, 0}, {656, 589}, 656},
        {3, 700, 500, 234, 167, {1, 1}, {4, 1}, {700, 499}, 233},   // 700 / 3 = 233.33
        {1, 700, 500, 701, 501, {0, 0}, {1, 0}, {700, 500}, 700},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.schritt) + " " + std::to_string(f.breite));
        Programmeinstellungen.Pixelschritt = f.schritt;
        Bildschirmmaße.Bildbreite = f.breite;
        Bildschirmmaße.Bildhöhe = f.höhe;
        EXPECT_EQ(Stapelgröße(), f.stapel);
        Laufzeiger_Setzen();
        std::vector<std::pair<int, int>> zellen;
        int spalte_fehler = 0, größte_spalte = 0;
        while (Lauf_Weiter()) {
            zellen.push_back({Rasterlauf.Lauf_X, Rasterlauf.Lauf_Y});
            // the grid indexes count the cells of the walk
            if (Rasterlauf.Lauf_Zeile != static_cast<int>((zellen.size() - 1) / f.spalten)) ++spalte_fehler;
            größte_spalte = std::max<int>(größte_spalte, Rasterlauf.Lauf_Spalte);
            Rasterlauf.Lauf_Spalte++;  // the cell step counts it after the cell
        }
        ASSERT_EQ(zellen.size(), static_cast<size_t>(f.spalten) * f.zeilen);
        EXPECT_EQ(zellen[0], f.erste);
        EXPECT_EQ(zellen[1], f.zweite);
        EXPECT_EQ(zellen.back(), f.letzte);
        EXPECT_EQ(zellen[f.spalten].second, f.erste.second + f.schritt);  // the second row
        EXPECT_EQ(spalte_fehler, 0);
        EXPECT_EQ(größte_spalte, f.spalten - 1);
        EXPECT_GT(Rasterlauf.Lauf_Y, f.höhe);
        // a finished walk stays finished
        EXPECT_FALSE(Lauf_Weiter());
    }
}

TEST_F(Stationslauf, CellPositionsOfTheFirstPassAreKeptForTheLaterOnes) {
    Programmeinstellungen.Pixelschritt = 1;
    ASSERT_TRUE(Ergebnisraster_Anlegen(2));
    Einzelgebiet_Berechnen(0, 20);
    Rasterschritte_Setzen(20);
    struct Fall {
        int16_t x, y;
        double breite, länge;
    } fälle[] = {
        {0, 0, 41.58054363192945, -81.72022093742662},   // the north-west corner
        {1, 1, 41.5802698428373, -81.7198539018059},
        {328, 294, 41.49999999999999, -81.6},           // on the central meridian
        {656, 589, 41.41905732220175, -81.48007846709744},  // the south-east corner
    };
    for (const Fall& f : fälle) {
        Rasterlauf.Lauf_X = f.x;
        Rasterlauf.Lauf_Y = f.y;
        Rasterlauf.Lauf_Spalte = f.x;
        Rasterlauf.Lauf_Zeile = f.y;
        double b = 0, l = 0;
        Zellenposition(b, l);
        EXPECT_NEAR(b, f.breite, 1e-11) << f.x << "," << f.y;
        EXPECT_NEAR(l, f.länge, 1e-11) << f.x << "," << f.y;
        EXPECT_EQ(Ergebnisraster.Koordinate(0, f.x, f.y), b);
        EXPECT_EQ(Ergebnisraster.Koordinate(1, f.x, f.y), l);
    }
    // a later pass reads them back, whatever its cursor's pixel says
    Laufparameter.Aktuelle_Funkstelle = 1;
    Ergebnisraster.Koordinate(0, 5, 7) = 12.5;
    Ergebnisraster.Koordinate(1, 5, 7) = -3.25;
    Rasterlauf.Lauf_Spalte = 5;
    Rasterlauf.Lauf_Zeile = 7;
    Rasterlauf.Lauf_X = 300;
    double b = 0, l = 0;
    Zellenposition(b, l);
    EXPECT_EQ(b, 12.5);
    EXPECT_EQ(l, -3.25);
}

TEST_F(Stationslauf, ProfileStepAndSquareSize) {
    struct Fall {
        double S;
        int16_t schritt;
        double profilschritt;
        double halbseite_grad_pro_pixel;
    } fälle[] = {
        {100, 1, 100.0 / 656, 0.5},
        {100, 3, 100.0 / 656, 1.5},
        {20, 1, 0.1, 0.5},  // 20 / 656 km is below 0.1 km
    };
    for (const Fall& f : fälle) {
        Programmeinstellungen.Pixelschritt = f.schritt;
        Einzelgebiet_Berechnen(0, f.S);
        Rasterschritte_Setzen(f.S);
        EXPECT_DOUBLE_EQ(Pfadprofil.Schrittweite, f.profilschritt);
        EXPECT_DOUBLE_EQ(Kartengebiet.Grad_pro_Pixel, (Kartengebiet.Nord_Breite - Kartengebiet.Süd_Breite) / 589);
        // km_pro_Pixel keeps the pixel's size even when the profile step is raised
        EXPECT_DOUBLE_EQ(Kartengebiet.km_pro_Pixel, f.S / 656);
        EXPECT_NEAR(Shapeausgabe.Polygon_Halbseite, f.halbseite_grad_pro_pixel * f.S / 656 * 1000, 1e-6);
    }
}

// At step 1 the station's own cell lies on the station: the model marks it with 999.9.
TEST_F(Stationslauf, TheStationsOwnCellHolds999_9) {
    Gebiet(10, 1);
    // the cursor as the cell before has left it
    Rasterlauf.Lauf_X = 327;
    Rasterlauf.Lauf_Y = 294;
    Rasterlauf.Lauf_Spalte = 328;
    Rasterlauf.Lauf_Zeile = 294;
    const int16_t klasse = Zellschritt();
    EXPECT_EQ(Rasterlauf.Lauf_X, 328);
    EXPECT_EQ(Ergebnisraster.Wert(0, 328, 294), 999.9f);
    EXPECT_EQ(klasse, 4);
    EXPECT_EQ(Rasterlauf.Lauf_Spalte, 329);
}

// Site height: an entered one rounded to whole metres, else the terrain's; the power towards the
// cell: ERP less the pattern, plus 2.15 dB towards the isotropic antenna for the RiFu model.
TEST_F(Stationslauf, SiteHeightAndRadiatedPower) {
    // a catalogue pattern of 6 dB in every direction, taken from the station's own pair
    Stationsdiagramme[0].Katalogdiagramm_Horizontal.fill(6.0f);
    Funkstelle.Diagrammart_Horizontal[0] = "CAT";
    Funkstelle.Antennen_Azimut_Text[0] = "0";
    Gebiet(10, 1);
    Stationsdiagramme[0] = {};
    struct Fall {
        const char* modell;
        const char* standorthöhe;
        int16_t profil_0;
        double zuschlag;
    } fälle[] = {
        {"Tervold Modell", "350.6", 351, 0},
        {"Tervold Modell", "", 180, 0},
        {"RiFu Modell", "350.5", 350, 2.15},  // halves to even
        {"RiFu Modell", "", 180, 2.15},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.modell) + " '" + f.standorthöhe + "'");
        Laufparameter.Modellname = f.modell;
        Funkstelle.Standorthöhe_Text[0] = f.standorthöhe;
        Rasterlauf.Lauf_Spalte = 600;
        Rasterlauf.Lauf_Zeile = 100;
        Zellwert_Rechnen(41.55, -81.48);
        EXPECT_EQ(Pfadprofil.Profil_Höhen[0], f.profil_0);
        EXPECT_NEAR(Pfadprofil.ERP_Richtung, 30 - 6 + f.zuschlag, 1e-6);
        const float v = Ergebnisraster.Wert(0, 600, 100);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_NE(v, 0.0f);
    }
}

// Classes are compared in single precision: a value equal to T1 is class 2, equal to T2 class 3,
// equal to T3 class 4.
TEST_F(Stationslauf, ClassOfACellAtTheThresholds) {
    Gebiet(10, 1);
    auto klasse_der_zelle = [] {
        Rasterlauf.Lauf_X = 99;
        Rasterlauf.Lauf_Y = 40;
        Rasterlauf.Lauf_Spalte = 100;
        Rasterlauf.Lauf_Zeile = 40;
        return Zellschritt();
    };
    klasse_der_zelle();
    const float v = Ergebnisraster.Wert(0, 100, 40);
    ASSERT_TRUE(std::isfinite(v));
    const float unter = std::nextafter(v, -1e9f), über = std::nextafter(v, 1e9f);
    struct Fall {
        float t1, t2, t3;
        int16_t klasse;
    } fälle[] = {
        {über, über + 1, über + 2, 1}, {v, über, über + 1, 2}, {unter, über, über + 1, 2},
        {unter - 1, v, über, 3},       {unter - 2, unter - 1, v, 4}, {unter - 2, unter - 1, unter, 4},
    };
    for (const Fall& f : fälle) {
        Laufparameter.Schwelle1 = f.t1;
        Laufparameter.Schwelle2 = f.t2;
        Laufparameter.Schwelle3 = f.t3;
        EXPECT_EQ(klasse_der_zelle(), f.klasse) << f.t1 << " " << f.t2 << " " << f.t3;
        EXPECT_EQ(Ergebnisraster.Wert(0, 100, 40), v);
    }
}

// Failed model computations are counted through the pass and reported once, with the count.
TEST_F(Stationslauf, ModelErrorsAreReportedOncePerPassWithTheirCount) {
    Tervold_Fehler.Anzahl_Zellen = 17;
    RiFu_Fehler.Anzahl_Zellen = 3;
    Modellfehler_Melden();
    ASSERT_EQ(rekorder->Texte.size(), 2u);
    EXPECT_EQ(rekorder->Texte[0], "T457 T54 (17)");
    EXPECT_EQ(rekorder->Texte[1], "T457 T55 (3)");
    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 0);
    EXPECT_EQ(RiFu_Fehler.Anzahl_Zellen, 0);
    Modellfehler_Melden();
    EXPECT_EQ(rekorder->Texte.size(), 2u);

    // a pass starts its counts from 0
    Tervold_Fehler.Anzahl_Zellen = 4;
    RiFu_Fehler.Anzahl_Zellen = 4;
    Stationslauf_Beginnen();
    Modellfehler_Melden();
    EXPECT_EQ(rekorder->Texte.size(), 2u);
}

// A cell whose model fails keeps the value the grid had for it.
TEST_F(Stationslauf, AFailedCellKeepsItsValue) {
    Gebiet(10, 1);
    Laufparameter.Zeitprozent = 5;  // no curve table for it: the model fails
    Ergebnisraster.Wert(0, 600, 100) = -7.5f;
    Rasterlauf.Lauf_Spalte = 600;
    Rasterlauf.Lauf_Zeile = 100;
    Zellwert_Rechnen(41.55, -81.48);
    EXPECT_EQ(Ergebnisraster.Wert(0, 600, 100), -7.5f);
    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 1);
}

// A pass computes its cells from the station's and the run's values as they stood when it
// started: a change of the records while it runs reaches the next pass only, with either model.
TEST_F(Stationslauf, RecordsChangedDuringAPassReachOnlyTheNextPass) {
    const TZellort orte[] = {{600, 100, 600, 100}, {10, 500, 10, 500}, {328, 20, 328, 20}, {200, 294, 200, 294}};
    for (const char* modell : {"Tervold Modell", "RiFu Modell"}) {
        SCOPED_TRACE(modell);
        Laufparameter.Modellname = modell;
        Funkstelle.Sendeantennenhöhe[0] = 50;
        Funkstelle.Frequenz_MHz[0] = 100;
        Funkstelle.Breite_Dezimal[0] = 41.5;
        Laufparameter.Empfangsantennenhöhe = 10;
        Laufparameter.Zeitprozent = 50;
        Gebiet(10, 1);
        auto werte = [&] {
            std::vector<double> w;
            for (const TZellort& o : orte) {
                TZellergebnis z;
                Stationszelle(Durchgangskontext, o, z);
                w.push_back(z.Feldwert);
            }
            return w;
        };
        const std::vector<double> vorher = werte();
        Funkstelle.Sendeantennenhöhe[0] = 5;
        Funkstelle.Frequenz_MHz[0] = 900;
        Funkstelle.Breite_Dezimal[0] = 41.45;
        Laufparameter.Empfangsantennenhöhe = 1.5;
        Laufparameter.Zeitprozent = 1;
        EXPECT_EQ(werte(), vorher);
        Stationslauf_Beginnen();
        const std::vector<double> nachher = werte();
        for (size_t i = 0; i < nachher.size(); ++i) EXPECT_NE(nachher[i], vorher[i]) << i;
        EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen + RiFu_Fehler.Anzahl_Zellen, 0);
    }
}

TEST_F(Stationslauf, ThePassTakesItsStationsPatterns) {
    Stationsdiagramme[2].Katalogdiagramm_Horizontal[10] = 7.5f;
    Stationsdiagramme[2].Katalogdiagramm_Vertikal[20] = 3.25f;
    Antennendiagramme = {};
    Laufparameter.Aktuelle_Funkstelle = 2;
    Stationslauf_Beginnen();
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[10], 7.5f);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Vertikal[20], 3.25f);
    Stationsdiagramme[2] = {};
}

TEST_F(Stationslauf, OverlayDefaultsFollowTheSideLength) {
    struct Fall {
        double S;
        Flag alle, klein, mittel;
    } fälle[] = {
        {30, JA, JA, JA}, {30.5, NEIN, JA, JA}, {50, NEIN, JA, JA}, {50.5, NEIN, NEIN, JA},
        {150, NEIN, NEIN, JA}, {151, NEIN, NEIN, NEIN},
    };
    for (const Fall& f : fälle) {
        Anzeigeoptionen = {};
        Anzeigeoptionen.Zeige_Seegrenzen = JA;
        Anzeigeoptionen.Zeige_Wasserstraßen = JA;
        Anzeigeoptionen.Zeige_Marken = JA;
        Anzeigeoptionen_Vorgeben(f.S);
        const TAnzeigeoptionen& A = Anzeigeoptionen;
        SCOPED_TRACE(f.S);
        EXPECT_EQ(A.Zeige_Senderkreuz, JA);
        EXPECT_EQ(A.Zeige_Landgrenzen, JA);
        EXPECT_EQ(A.Zeige_Seegrenzen, NEIN);
        EXPECT_EQ(A.Zeige_Flüsse, JA);
        EXPECT_EQ(A.Zeige_Wasserstraßen, NEIN);
        EXPECT_EQ(A.Zeige_Küste, JA);
        EXPECT_EQ(A.Zeige_Alle_Orte, f.alle);
        EXPECT_EQ(A.Zeige_Kleinstädte, f.klein);
        EXPECT_EQ(A.Zeige_Mittelstädte, f.mittel);
        EXPECT_EQ(A.Zeige_Großstädte, JA);
        EXPECT_EQ(A.Zeige_Marken, JA);  // kept
    }
}

}  // namespace
