// Several-station runs on the map window of the 1024 x 768 screen (map 656 x 589) on the sample
// terrain of the Lake Erie shore, at step 3 with a margin of 5 km: the set-up, the chain of
// passes with its timers, panels and legends, the files every pass leaves, and the refusals.
// The area and the station pixels of the two-station case come from tests/run/erwartung_mehrfach.py.
#include "display/ui/FunkProg.h"
#include "Adressraum.h"
#include "display/ui/Schutzabstand.h"
#include "engine/Ausbreitungskurven.h"
#include "platform/ui/Bildfeld.h"
#include "display/Kartenlayout.h"
#include "display/Kartenmenüs.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "run/Shapeausgabe.h"
#include "run/Zeilenrechner.h"
#include "run/ui/Einzellauf.h"
#include "run/ui/SenderPBer.h"

#include "../display/Kartenfenster_Umgebung.h"
#include "../Ordnerinhalt.h"
#include "../Testzahlen.h"

#include <QAction>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <QTimer>

#include <shapefil.h>
#include <sys/resource.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int SPALTEN = 219, ZEILEN = 197, ZELLEN = SPALTEN * ZEILEN;  // the walk at step 3

std::vector<std::string> Zeilen(const std::string& pfad) {
    std::vector<std::string> z;
    std::ifstream d(pfad, std::ios::binary);
    std::string s;
    while (std::getline(d, s)) z.push_back(s);
    return z;
}

// Thresholds of the fixture, written out on their own: 30, 45, 60.
int Wertklasse_Soll(float v) { return v < 30.0f ? 1 : v < 45.0f ? 2 : v < 60.0f ? 3 : 4; }

float Wert(int station, int k) { return Ergebnisraster.Wert(station, k % SPALTEN, k / SPALTEN); }

class Durchgangskette : public Kartenfenster_Test {
protected:
    void SetUp() override {
        Kartenfenster_Test::SetUp();
        // These tests follow the ticks batch by batch as the window thread computes them alone;
        // the ticks with workers have their tests in ParallellaufTest.cpp.
        Rechenfäden_Festlegen(1);
        // and each tick computes exactly its batch
        Taktbudget_Allein_Festlegen(std::chrono::steady_clock::duration::zero());
        Ausbreitungskurven_Laden_1();
        Ausbreitungskurven_Laden_2();
        Ausbreitungskurven_Laden_3();
        auto& f = Funkstelle;
        // station 0 as the shared set-up has it, moved onto the shore; station 1 east of it
        Station(0, 41.5, -81.6, 100);
        Station(1, 41.45, -81.45, 100);
        f.Funkstelle_Name[1] = "Sender Ost";
        f.Sendeantennenhöhe_Text[1] = "25";
        f.Standorthöhe_Text[1] = "190";
        f.Geländehöhe_Standort[1] = 185;
        f.Frequenz_Text[1] = "100.4";
        f.Leistung_Text[1] = "500";
        f.Leistung_Einheit[1] = "W";
        f.Kabeldämpfung_Text[1] = "2";
        f.Antennengewinn_Text[1] = "3";
        f.Diagrammart_Vertikal[1] = "CAT";
        f.Katalogantenne_Vertikal[1] = "Dipolfeld2";
        f.Antennen_Elevation_Text[1] = "-1";
        Stationsdiagramme = {};
        auto& l = Laufparameter;
        l.Anzahl_Funkstellen = 2;
        l.Zeitprozent = 50;
        l.Empfangsantennenhöhe = 10;
        l.Schwelle1 = 30;
        l.Schwelle2 = 45;
        l.Schwelle3 = 60;
        l.Schwelle1_Text = "30";
        l.Schwelle2_Text = "45";
        l.Schwelle3_Text = "60";
        l.Seitenlänge_Text = "5";
        l.Gleiche_Frequenz = JA;
        l.Schutzabstand_dB = 6;
        Programmeinstellungen.Pixelschritt = 3;
        Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
        altes_ende = FunkProg::Programmende;
        FunkProg::Programmende = [this] { ++Programmenden; };
    }
    void TearDown() override {
        Laufdateien_Schliessen();
        Rechenfäden_Festlegen(0);
        Taktbudget_Allein_Festlegen(std::chrono::steady_clock::duration(-1));
        SenderPBer_Fenster().hide();
        FunkProg::Programmende = altes_ende;
        Kartenfenster_Test::TearDown();
    }
    void Station(int i, double b, double l, int32_t mhz) {
        auto& f = Funkstelle;
        f.Breite_Dezimal[i] = b;
        f.Länge_Dezimal[i] = l;
        f.Diagrammart_Horizontal[i] = "ND";
        f.Diagrammart_Vertikal[i] = "ND";
        f.HCM_Code_Horizontal[i] = f.HCM_Code_Vertikal[i] = "000ND00";
        f.Sendeantennenhöhe[i] = 40;
        f.Frequenz_MHz[i] = mhz;
        f.ERP_Funkstelle[i] = 30;
        f.Geländehöhe_Standort[i] = 180;
    }

    FunkProg* Starten() {
        Laufparameter.Aktuelle_Funkstelle = 0;
        FunkProg_Zeigen();
        Mehrfachberechnung_Starten();
        return FunkProg_Fenster();
    }

    // What was running before each tick: the timer (1, 2 or 3) and the view index, one entry per
    // pass; every tick must find exactly one timer enabled.
    struct Takt {
        int timer;
        int16_t ansicht;
        bool operator==(const Takt&) const = default;
    };
    std::vector<Takt> Bis_Zum_Ende(FunkProg* f, const std::function<void(const Takt&)>& je_durchgang = {}) {
        std::vector<Takt> ablauf;
        for (int ticks = 0; ticks < 100000; ++ticks) {
            const int an = f->Timer1->isActive() + f->Timer2->isActive() + f->Timer3->isActive();
            if (an == 0) break;
            EXPECT_EQ(an, 1) << "tick " << ticks;
            const Takt t{f->Timer1->isActive() ? 1 : f->Timer2->isActive() ? 2 : 3, Laufparameter.Aktuelle_Funkstelle};
            if (ablauf.empty() || !(ablauf.back() == t)) {
                ablauf.push_back(t);
                if (je_durchgang) je_durchgang(t);
            }
            if (t.timer == 1) f->Timer1_Timer();
            else if (t.timer == 2) f->Timer2_Timer();
            else f->Timer3_Timer();
        }
        return ablauf;
    }
    std::string Ergebnis(const std::string& name) const { return Pfade.Ergebnispfad + "/" + name; }
    QColor Zeilenfarbe(int k) const {
        const auto& c = Programmeinstellungen.Farbtabelle[k];
        return QColor(c[0], c[1], c[2]);
    }
    // Every pixel of a pass picture in the colour row that `klasse` gives its 3 x 3 block's cell.
    int Falsche_Pixel(const std::string& name, const std::function<int(int)>& klasse) const {
        QImage bild(QString::fromStdString(Ergebnis(name)));
        EXPECT_EQ(bild.size(), QSize(655, 588)) << name;
        if (bild.isNull()) return -1;
        int falsch = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) != Zeilenfarbe(klasse((y / 3) * SPALTEN + x / 3))) ++falsch;
        return falsch;
    }

    int Programmenden = 0;
    std::function<void()> altes_ende;
};

// The set-up of the two-station case: area, side length, station pixels, corner file, progress
// window and the first pass waiting for its tick.
TEST_F(Durchgangskette, SetUpOfTheTwoStationCase) {
    FunkProg* f = Starten();
    EXPECT_NEAR(Kartengebiet.km_pro_Pixel, 0.03430216498182131, 1e-13);
    EXPECT_EQ(Laufparameter.Seitenlänge_Text, "23");
    // the scale shows the width of the laid-out area, not the margin the window opened with
    const std::string maßstab_breite = Maßstab_Berechnen(Bildschirmmaße.Tafel_Links).Text;
    EXPECT_EQ(f->LabMaßstab->text().toStdString(), maßstab_breite);
    Laufparameter.Seitenlänge_Text = "5";
    EXPECT_NE(Maßstab_Berechnen(Bildschirmmaße.Tafel_Links).Text, maßstab_breite);
    Laufparameter.Seitenlänge_Text = "23";
    EXPECT_EQ(Funkstelle.Sender_X[0], 146);
    EXPECT_EQ(Funkstelle.Sender_Y[0], 213);
    EXPECT_EQ(Funkstelle.Sender_X[1], 510);
    EXPECT_EQ(Funkstelle.Sender_Y[1], 375);
    std::ifstream d(Ergebnis("Corners.txt"), std::ios::binary);
    std::stringstream inhalt;
    inhalt << d.rdbuf();
    EXPECT_EQ(inhalt.str(),
              "North/West corner = 41\xB0 33' 56.7\" N  081\xB0 39' 47.6\" W\r\n"
              "North/East corner = 41\xB0 33' 56.7\" N  081\xB0 23' 12.4\" W\r\n"
              "South/West vorner = 41\xB0 23' 02.7\" N  081\xB0 39' 46.2\" W\r\n"
              "South/East corner = 41\xB0 23' 02.7\" N  081\xB0 23' 13.8\" W\r\n"
              "The representation is 656 times 589 pixels.\r\n");

    // the progress window has counted both stations and is gone
    SenderPBer& w = SenderPBer_Fenster();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "T497");
    EXPECT_EQ(w.Label1->text(), "T496");
    EXPECT_EQ(w.Label2->text(), "T31");
    EXPECT_EQ(w.Label3->text(), "2");
    EXPECT_EQ(w.pos(), QPoint((1024 - 606) / 2, (768 - 235) / 2));

    // the first station's files, not the one-station names
    EXPECT_EQ(Ordnerinhalt(Pfade.Ergebnispfad),
              (std::set<std::string>{"Corners.txt", "Quor00.dat", "FROM_POLYGON00.dbf", "FROM_POLYGON00.shp",
                                     "FROM_POLYGON00.shx", "FROM_POLYGON00.prj", "FROM_POLYGON00.cpg"}));
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_FALSE(f->Timer2->isActive());
    EXPECT_FALSE(f->Timer3->isActive());
    EXPECT_EQ(f->PictFst->geometry(), QRect(62, 75, 655, 588));
    for (QAction* a : {f->BDRU, f->BSPU, f->Darst, f->Farben, f->Schwellen, f->VKrei, f->EineNeu, f->Mehr})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, 0);
    EXPECT_TRUE(f->LabZähler->isVisible());
    EXPECT_EQ(f->LabZähler->text(), "T22 1");
    EXPECT_EQ(Ergebnisraster.Stationen, 2);
    EXPECT_TRUE(meldungen.Texte.empty());
}

// Two stations on one whole MHz (100 and 100.4), started from the protection-ratio dialog with
// 6 dB: 0, 1, interference, strongest value, display; every pass's files, their contents against
// the station grids, panels and legends on the way.
TEST_F(Durchgangskette, TwoStationsOnOneFrequency) {
    Laufparameter.Schutzabstand_dB = 0;
    Laufparameter.Aktuelle_Funkstelle = 1;  // as the input left it
    Schutzabstand& dialog = Schutzabstand_Fenster();
    dialog.SchuAbst->clear();
    Schutzabstand_Zeigen();
    QTest::keyClicks(dialog.SchuAbst, "6");
    EXPECT_EQ(Laufparameter.Schutzabstand_dB, 6);
    QTest::mouseClick(dialog.SCH_W, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(FunkProg_Geladen());
    FunkProg* f = FunkProg_Fenster();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, 0);
    EXPECT_EQ(Laufparameter.Seitenlänge_Text, "23");  // the set-up has run
    std::vector<std::string> notizen;
    const auto ablauf = Bis_Zum_Ende(f, [&](const Takt& t) {
        if (t.ansicht == 1) {
            // the panel of the second station
            EXPECT_EQ(f->LabZähler->text(), "T22 2");
            EXPECT_EQ(f->FPTxNam->text(), "Sender Ost");
            EXPECT_EQ(f->LabTxAhW->text(), "25");
            EXPECT_EQ(f->LabMSLEW->text(), "190");
            EXPECT_EQ(f->LabMSLDW->text(), "185");
            EXPECT_EQ(f->LabFreW->text(), "100.4");
            EXPECT_EQ(f->LabLstgW->text(), "500 W");
            EXPECT_EQ(f->LabKaDW->text(), "2");
            EXPECT_EQ(f->LabAGwW->text(), "3");
            EXPECT_EQ(f->LabHATT->text(), "T44");
            EXPECT_FALSE(f->LabHAntW->isVisible());
            EXPECT_FALSE(f->LabAzimW->isVisible());
            EXPECT_EQ(f->LabVATT->text(), "T46");
            EXPECT_EQ(f->LabVAntW->text(), "Dipolfeld2");
            EXPECT_TRUE(f->LabVAntW->isVisible());
            EXPECT_EQ(f->LabElevW->text(), "-1");
            EXPECT_TRUE(f->LabElevW->isVisible());
            // the first station's picture is gone from the map
            EXPECT_EQ(f->PictFst->Bild().pixelColor(300, 300), QColor(Qt::white));
        }
        if (t.ansicht == -2) {
            EXPECT_FALSE(f->LabZähler->isVisible());
            EXPECT_EQ(f->FPTxNam->text(), "T131");
            EXPECT_EQ(f->LabFreW->text(), "");
            EXPECT_FALSE(f->LabVAntW->isVisible());
            EXPECT_FALSE(f->LabElevW->isVisible());
            EXPECT_EQ(f->LabSchwÜ->text(), "T131");
            EXPECT_EQ(f->LabKleinste->text(), "T132");
            EXPECT_EQ(f->Kleinste->palette().color(QPalette::Window), Zeilenfarbe(11));
            EXPECT_EQ(f->LabMittlere->text(), "T133");
            EXPECT_EQ(f->Mittlere->palette().color(QPalette::Window), Zeilenfarbe(12));
            EXPECT_EQ(f->LabZweite->text(), "T498");
            EXPECT_EQ(f->Zweite->palette().color(QPalette::Window), Zeilenfarbe(1));
            EXPECT_FALSE(f->LabGrößte->isVisible());
            EXPECT_FALSE(f->Größte->isVisible());
            EXPECT_FALSE(f->EineNeu->isEnabled());
        }
        if (t.ansicht == -1) {
            EXPECT_EQ(f->FPTxNam->text(), "T387");
            EXPECT_EQ(f->LabSchwÜ->text(), "T127");
            EXPECT_EQ(f->LabKleinste->text(), "T129 30");
            EXPECT_EQ(f->LabMittlere->text(), "T130 30");
            EXPECT_EQ(f->LabZweite->text(), "T130 45");
            EXPECT_EQ(f->Zweite->palette().color(QPalette::Window), Zeilenfarbe(3));
            EXPECT_TRUE(f->LabGrößte->isVisible());
            EXPECT_TRUE(f->Größte->isVisible());
            EXPECT_FALSE(f->Bilderwahl->isEnabled());
        }
    });
    EXPECT_EQ(ablauf, (std::vector<Takt>{{1, 0}, {1, 1}, {3, -2}, {2, -1}}));

    // the finished display of the strongest value
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, -1);
    EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, -1);
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, -1);
    EXPECT_EQ(f->FPTxNam->text(), "T387");
    for (QAction* a : {f->EineNeu, f->Mehr, f->Bilderwahl, f->Darst, f->BSPU}) EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(f->VKrei->isEnabled());
    EXPECT_EQ(Anzeigeoptionen.Zeige_Alle_Orte, -1);  // the map is 23 km wide
    EXPECT_TRUE(meldungen.Texte.empty());

    EXPECT_EQ(Ordnerinhalt(Pfade.Ergebnispfad),
              (std::set<std::string>{"Corners.txt", "Quor00.dat", "Quor01.dat", "FROM_POLYGON00.dbf",
                                     "FROM_POLYGON00.shp", "FROM_POLYGON00.shx", "FROM_POLYGON00.prj",
                                     "FROM_POLYGON00.cpg", "FROM_POLYGON01.dbf", "FROM_POLYGON01.shp",
                                     "FROM_POLYGON01.shx", "FROM_POLYGON01.prj", "FROM_POLYGON01.cpg",
                                     "FROM_POLYGON_interferer.dbf", "FROM_POLYGON_interferer.shp",
                                     "FROM_POLYGON_interferer.shx", "FROM_POLYGON_interferer.prj",
                                     "FROM_POLYGON_interferer.cpg", "FROM_POLYGON_Sum.dbf", "FROM_POLYGON_Sum.shp",
                                     "FROM_POLYGON_Sum.shx", "FROM_POLYGON_Sum.prj", "FROM_POLYGON_Sum.cpg",
                                     "Quor_00_values.BMP", "Quor_01_values.BMP", "Quor_only_values.BMP",
                                     "QUOR_interfere_values.BMP", "QUOR_sum_values.BMP"}));

    // values files: one line per cell, the same positions in both, each value that of its grid
    const auto z0 = Zeilen(Ergebnis("Quor00.dat")), z1 = Zeilen(Ergebnis("Quor01.dat"));
    ASSERT_EQ(z0.size(), size_t(ZELLEN));
    ASSERT_EQ(z1.size(), size_t(ZELLEN));
    int andere_orte = 0;
    for (int k = 0; k < ZELLEN; ++k) {
        if (z0[k].substr(0, z0[k].rfind(',')) != z1[k].substr(0, z1[k].rfind(','))) ++andere_orte;
        for (int s = 0; s < 2; ++s) {
            const std::string& z = s == 0 ? z0[k] : z1[k];
            const float v = Lies_Float(z.substr(z.rfind(',') + 1));
            ASSERT_NEAR(v, Wert(s, k), 1e-5 * std::fabs(Wert(s, k)) + 1e-6) << s << " " << k;
        }
    }
    EXPECT_EQ(andere_orte, 0);
    // the two stations give different maps, and the values fall off from each station
    int gleich = 0;
    for (int k = 0; k < ZELLEN; ++k) gleich += Wert(0, k) == Wert(1, k);
    EXPECT_LT(gleich, ZELLEN / 100);
    EXPECT_GT(Wert(0, 71 * SPALTEN + 48), Wert(1, 71 * SPALTEN + 48) + 10);  // next to station 0 (146, 213)
    EXPECT_GT(Wert(1, 125 * SPALTEN + 170), Wert(0, 125 * SPALTEN + 170) + 10);  // next to station 1 (510, 375)

    // every shapefile has one record per cell
    for (const char* basis : {"FROM_POLYGON00", "FROM_POLYGON01", "FROM_POLYGON_interferer", "FROM_POLYGON_Sum"}) {
        SHPHandle shp = SHPOpen(Ergebnis(basis).c_str(), "rb");
        DBFHandle dbf = DBFOpen(Ergebnis(std::string(basis) + ".dbf").c_str(), "rb");
        ASSERT_NE(shp, nullptr) << basis;
        ASSERT_NE(dbf, nullptr) << basis;
        int anzahl = 0;
        SHPGetInfo(shp, &anzahl, nullptr, nullptr, nullptr);
        EXPECT_EQ(anzahl, ZELLEN) << basis;
        EXPECT_EQ(DBFGetRecordCount(dbf), ZELLEN) << basis;
        char name[12];
        DBFGetFieldInfo(dbf, 1, name, nullptr, nullptr);
        EXPECT_STREQ(name, "Co-ordinat") << basis;
        EXPECT_EQ(std::string(DBFReadStringAttribute(dbf, ZELLEN - 1, 0)), std::to_string(ZELLEN - 1)) << basis;
        SHPClose(shp);
        DBFClose(dbf);
    }

    // strongest value: the larger station value of every cell, classed by it
    DBFHandle summe = DBFOpen(Ergebnis("FROM_POLYGON_Sum.dbf").c_str(), "rb");
    ASSERT_NE(summe, nullptr);
    int falsch_wert = 0, falsch_klasse = 0;
    std::set<int> wertklassen;
    for (int k = 0; k < ZELLEN; ++k) {
        const float m = std::max(Wert(0, k), Wert(1, k));
        if (std::fabs(DBF_Zahl(summe, k, 2) - m) > 0.0051) ++falsch_wert;
        const int c = DBFReadIntegerAttribute(summe, k, 3);
        wertklassen.insert(c);
        if (c != Wertklasse_Soll(m)) ++falsch_klasse;
    }
    DBFClose(summe);
    EXPECT_EQ(falsch_wert, 0);
    EXPECT_EQ(falsch_klasse, 0);
    EXPECT_GE(wertklassen.size(), 3u);

    // interference: the best server against the other station by the 6 dB ratio
    DBFHandle störung = DBFOpen(Ergebnis("FROM_POLYGON_interferer.dbf").c_str(), "rb");
    ASSERT_NE(störung, nullptr);
    std::map<int, int> anzahl;
    int falsch_störung = 0, falsch_abstand = 0;
    for (int k = 0; k < ZELLEN; ++k) {
        const float a = Wert(0, k), b = Wert(1, k);
        const float best = std::max(a, b), abstand = std::fabs(a - b);
        const int soll = best > 30.0f ? (abstand < 6.0f ? 12 : 11) : 1;
        const int c = DBFReadIntegerAttribute(störung, k, 3);
        ++anzahl[c];
        if (c != soll) ++falsch_störung;
        if (std::fabs(DBF_Zahl(störung, k, 2) - abstand) > 0.0051) ++falsch_abstand;
    }
    DBFClose(störung);
    EXPECT_EQ(falsch_störung, 0);
    EXPECT_EQ(falsch_abstand, 0);
    std::set<int> klassen;
    for (auto [c, n] : anzahl) klassen.insert(c);
    EXPECT_EQ(klassen, (std::set<int>{1, 11, 12})) << "the ratio and T1 should make all three classes";

    // the pictures of every pass, each painted by its own classes
    EXPECT_EQ(Falsche_Pixel("Quor_00_values.BMP", [](int k) { return Wertklasse_Soll(Wert(0, k)); }), 0);
    EXPECT_EQ(Falsche_Pixel("Quor_01_values.BMP", [](int k) { return Wertklasse_Soll(Wert(1, k)); }), 0);
    EXPECT_EQ(Falsche_Pixel("Quor_only_values.BMP", [](int k) { return Wertklasse_Soll(Wert(1, k)); }), 0);
    EXPECT_EQ(Falsche_Pixel("QUOR_sum_values.BMP",
                            [](int k) { return Wertklasse_Soll(std::max(Wert(0, k), Wert(1, k))); }),
              0);
    EXPECT_EQ(Falsche_Pixel("QUOR_interfere_values.BMP",
                            [](int k) {
                                const float a = Wert(0, k), b = Wert(1, k);
                                return std::max(a, b) > 30.0f ? (std::fabs(a - b) < 6.0f ? 12 : 11) : 1;
                            }),
              0);
}

// The chain as the program runs it, through the event loop and the timers' own signals: whenever
// the loop gets control between two ticks, exactly one timer is enabled.
TEST_F(Durchgangskette, ChainThroughTheEventLoop) {
    FunkProg* f = Starten();
    std::set<int> gesehen;
    int falsch = 0;
    QTimer beobachter;
    beobachter.setInterval(0);
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        if (Anzeigezustand.Ergebnis_Fertig == -1) return;
        const int an = f->Timer1->isActive() + f->Timer2->isActive() + f->Timer3->isActive();
        if (an != 1) ++falsch;
        gesehen.insert(f->Timer1->isActive() ? 1 : f->Timer2->isActive() ? 2 : 3);
    });
    beobachter.start();
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == -1; }, 120000));
    beobachter.stop();
    EXPECT_EQ(falsch, 0);
    EXPECT_EQ(gesehen, (std::set<int>{1, 2, 3}));
    EXPECT_FALSE(f->Timer1->isActive() || f->Timer2->isActive() || f->Timer3->isActive());
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, -1);
    EXPECT_TRUE(fs::exists(Ergebnis("QUOR_interfere_values.BMP")));
    EXPECT_TRUE(fs::exists(Ergebnis("QUOR_sum_values.BMP")));
    EXPECT_TRUE(meldungen.Texte.empty());
}

// The set-up removes an earlier run's results of every pass of this run before it writes its own:
// after it, the folder holds the first pass's files and only those results that this run of two
// stations on one frequency does not write (the one-station run's, a third station's).
TEST_F(Durchgangskette, TheSetUpRemovesTheEarlierRunsResultsFirst) {
    for (const char* n : {"Corners.txt", "Quor00.dat", "Quor01.dat", "Quor02.dat", "FROM_POLYGON01.shp",
                          "FROM_POLYGON01.prj", "FROM_POLYGON_Sum.dbf", "FROM_POLYGON_interferer.shx",
                          "Quor_00_values.JPG", "Quor_01_values.BMP", "Quor_only_values.BMP", "QUOR_sum_values.JPG",
                          "QUOR_interfere_values.BMP", "FROM_POLYGON.shp", "Quor_02_values.BMP"})
        std::ofstream(Ergebnis(n)) << "alt";
    Starten();
    EXPECT_EQ(Ordnerinhalt(Pfade.Ergebnispfad),
              (std::set<std::string>{"Corners.txt", "Quor00.dat", "FROM_POLYGON00.dbf", "FROM_POLYGON00.shp",
                                     "FROM_POLYGON00.shx", "FROM_POLYGON00.prj", "FROM_POLYGON00.cpg",
                                     "Quor02.dat", "FROM_POLYGON.shp", "Quor_02_values.BMP"}));
}

// Three stations on three frequencies: no interference pass, and the strongest value follows the
// third station pass straight away.
TEST_F(Durchgangskette, ThreeStationsWithoutACommonFrequency) {
    Station(2, 41.52, -81.5, 300);
    Funkstelle.Frequenz_MHz[1] = 200;
    Laufparameter.Anzahl_Funkstellen = 3;
    Laufparameter.Gleiche_Frequenz = NEIN;
    FunkProg* f = Starten();
    const auto ablauf = Bis_Zum_Ende(f);
    EXPECT_EQ(ablauf, (std::vector<Takt>{{1, 0}, {1, 1}, {1, 2}, {2, -1}}));
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, -1);
    EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, -1);
    const auto dateien = Ordnerinhalt(Pfade.Ergebnispfad);
    EXPECT_EQ(dateien.count("Quor02.dat"), 1u);
    EXPECT_EQ(dateien.count("Quor_02_values.BMP"), 1u);
    EXPECT_EQ(dateien.count("QUOR_sum_values.BMP"), 1u);
    EXPECT_EQ(dateien.count("QUOR_interfere_values.BMP"), 0u);
    EXPECT_EQ(dateien.count("FROM_POLYGON_interferer.dbf"), 0u);
    DBFHandle summe = DBFOpen(Ergebnis("FROM_POLYGON_Sum.dbf").c_str(), "rb");
    ASSERT_NE(summe, nullptr);
    int falsch = 0;
    for (int k = 0; k < ZELLEN; ++k) {
        const float m = std::max({Wert(0, k), Wert(1, k), Wert(2, k)});
        if (std::fabs(DBF_Zahl(summe, k, 2) - m) > 0.0051) ++falsch;
    }
    DBFClose(summe);
    EXPECT_EQ(falsch, 0);
    // the legend was never switched
    EXPECT_EQ(f->LabKleinste->text(), "T129 30");
    EXPECT_TRUE(f->LabGrößte->isVisible());
    EXPECT_TRUE(meldungen.Texte.empty());
}

// Model errors are counted in each station pass and reported once at its end.
TEST_F(Durchgangskette, ModelErrorsAreReportedOncePerPass) {
    Laufparameter.Zeitprozent = 5;  // the model has no curves for it
    Bis_Zum_Ende(Starten());
    std::vector<std::string> erwartet;
    for (const char* name : {"Quor00.dat", "Quor01.dat"}) {
        int nullen = 0;
        for (const std::string& z : Zeilen(Ergebnis(name))) nullen += Lies_Float(z.substr(z.rfind(',') + 1)) == 0.0f;
        EXPECT_GT(nullen, ZELLEN / 2) << name;
        erwartet.push_back("T457 T54 (" + std::to_string(nullen) + ")");
    }
    EXPECT_EQ(meldungen.Texte, erwartet);
}

// A values file that cannot be opened for the second station: the message ends with a full stop,
// and the chain goes on without that file.
TEST_F(Durchgangskette, ValuesFileOfALaterStationCannotBeOpened) {
    fs::create_directory(Ergebnis("Quor01.dat"));
    Bis_Zum_Ende(Starten());
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T267 'Quor01.dat'."});
    EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, -1);
    EXPECT_TRUE(fs::exists(Ergebnis("QUOR_sum_values.BMP")));
}

// Refusals before any file is made.
TEST_F(Durchgangskette, AreaOver2000KmEndsTheProgram) {
    Funkstelle.Länge_Dezimal[1] = -55.0;  // about 2200 km east
    FunkProg* f = Starten();
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T471\nT472\nT453"});
    EXPECT_EQ(Programmenden, 1);
    EXPECT_TRUE(Ordnerinhalt(Pfade.Ergebnispfad).empty());
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_EQ(Laufparameter.Seitenlänge_Text, "5");
}

// 99 stations need 99 layers of 657 x 590 values (153 MB); with the address space limited to what
// the process holds now and 64 MB more, they cannot be had: a message and no run, no crash.
TEST_F(Durchgangskette, GridsForManyStationsThatCannotBeAllocatedStartNoRun) {
    for (int i = 2; i < 99; ++i) Station(i, 41.5, -81.6 + 0.001 * i, 100);
    Laufparameter.Anzahl_Funkstellen = 99;
    Laufparameter.Aktuelle_Funkstelle = 0;
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    {
        Adressraum_Begrenzung grenze(rlim_t(64) << 20);
        ASSERT_TRUE(grenze.Aktiv());
        Mehrfachberechnung_Starten();
    }
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T453"});
    EXPECT_TRUE(Ordnerinhalt(Pfade.Ergebnispfad).empty());
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_TRUE(f->EineNeu->isEnabled());
    EXPECT_TRUE(Ergebnisraster.Feldstärkewerte.empty());
    EXPECT_EQ(Programmenden, 0);
}

TEST_F(Durchgangskette, TerrainNotLoadedStartsNoPass) {
    Funkstelle.Breite_Dezimal[0] = 52.5;  // no tile of the sample data there
    Funkstelle.Länge_Dezimal[0] = 13.4;
    Funkstelle.Breite_Dezimal[1] = 52.4;
    Funkstelle.Länge_Dezimal[1] = 13.5;
    FunkProg* f = Starten();
    EXPECT_FALSE(meldungen.Texte.empty());
    EXPECT_EQ(Ordnerinhalt(Pfade.Ergebnispfad), std::set<std::string>{"Corners.txt"});
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_FALSE(SenderPBer_Fenster().isVisible());
    EXPECT_TRUE(f->EineNeu->isEnabled());
}

// Pressing the program's end during a later pass leaves no file of that pass open.
TEST_F(Durchgangskette, EndOfTheProgramDuringTheInterferencePass) {
    FunkProg* f = Starten();
    for (int ticks = 0; !f->Timer3->isActive(); ++ticks) {
        ASSERT_LT(ticks, 100000) << "the interference pass never started";
        ASSERT_TRUE(f->Timer1->isActive());
        f->Timer1_Timer();
    }
    f->Timer3_Timer();
    f->PEnd->trigger();
    EXPECT_EQ(Programmenden, 1);
    EXPECT_FALSE(f->Timer1->isActive() || f->Timer2->isActive() || f->Timer3->isActive());
    DBFHandle dbf = DBFOpen(Ergebnis("FROM_POLYGON_interferer.dbf").c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    EXPECT_EQ(DBFGetRecordCount(dbf), SPALTEN);  // the one batch
    DBFClose(dbf);
}

}  // namespace
