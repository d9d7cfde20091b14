// A one-station run on the map window of the 1024 x 768 screen (map 656 x 589), placed with the
// centre choice, on the sample terrain around a station on the south shore of Lake Erie.
// Frames and cell positions come from tests/run/erwartung_lauf.py.
#include "display/Kartenmenüs.h"
#include "display/ui/FunkProg.h"
#include "Adressraum.h"
#include "engine/Ausbreitungskurven.h"
#include "engine/Tervoldmodell.h"
#include "platform/Vektorregister.h"
#include "platform/ui/Bildfeld.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "run/Shapeausgabe.h"
#include "run/Zeilenrechner.h"
#include "run/Stationslauf.h"
#include "run/ui/Einzellauf.h"

#include "../display/Kartenfenster_Umgebung.h"
#include "../Dateigrenze.h"
#include "../Ordnerinhalt.h"
#include "../Testzahlen.h"
#include "../Wertedatei.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <shapefil.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <iterator>
#include <cmath>
#include <stdexcept>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

// What the display redraw leaves behind after the last pass: the map accepts the pointer again and
// the result items are open.
bool Anzeige_Neu_Aufgebaut() {
    return Anzeigezustand.Anzeige_Fertig == JA && Kartenmenü_Frei(Kartenmenü::Darst) &&
           Kartenmenü_Frei(Kartenmenü::BSPU);
}

namespace fs = std::filesystem;

using Zeile = Wertezeile;

// The class of a value by the fixture's thresholds 75, 85, 95, written out on its own.
int Klasse(float v) { return v < 75.0f ? 1 : v < 85.0f ? 2 : v < 95.0f ? 3 : 4; }

class Einzellauf : public Kartenfenster_Test {
protected:
    void SetUp() override {
        Kartenfenster_Test::SetUp();
        // These tests follow the ticks batch by batch as the window thread computes them alone;
        // the ticks with workers have their tests in ParallellaufTest.cpp.
        Rechenfäden_Festlegen(1);
        // and each tick computes exactly its batch (the budget beyond it: its own test below)
        Taktbudget_Allein_Festlegen(std::chrono::steady_clock::duration::zero());
        FunkProg::Laufstart = [] { Berechnung_Starten(); };
        Probestation_Setzen();
        altes_ende = FunkProg::Programmende;
        FunkProg::Programmende = [this] { ++Programmenden; };
    }
    void TearDown() override {
        Laufdateien_Schliessen();
        Rechenfäden_Festlegen(0);
        Taktbudget_Allein_Festlegen(std::chrono::steady_clock::duration(-1));
        FunkProg::Programmende = altes_ende;
        Kartenfenster_Test::TearDown();
    }

    FunkProg* Starten() {
        FunkProg_Zeigen();
        FunkProg* f = FunkProg_Fenster();
        f->SePosM->click();
        return f;
    }
    // Ticks as the timer would give them, without waiting for it; the count of ticks.
    int Ticks_Bis_Zum_Ende(FunkProg* f) {
        int ticks = 0;
        while (f->Timer1->isActive() && ticks < 100000) {
            f->Timer1_Timer();
            ++ticks;
        }
        return ticks;
    }
    std::string Ergebnis(const std::string& name) const { return Pfade.Ergebnispfad + "/" + name; }
    QColor Klassenfarbe(int k) const {
        const auto& c = Programmeinstellungen.Farbtabelle[k];
        return QColor(c[0], c[1], c[2]);
    }

    int Programmenden = 0;
    std::function<void()> altes_ende;
};

// The enabling table of the map window's menu items through a fresh window, a real one-station run
// (set-up, station pass, redraw) and a reload.
TEST_F(Einzellauf, MenuEnablingThroughARun) {
    std::ofstream(ordner.Pfad("Quor.dotx")) << "x";
    Programmeinstellungen.Pixelschritt = 6;  // a small run
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    QAction* punkte[] = {f->PEnd, f->BDRU, f->BSPU, f->InWW, f->Darst, f->Farben,
                         f->Schwellen, f->VKrei, f->FPHelp, f->EineNeu, f->Mehr, f->Bilderwahl};
    const char* namen[] = {"PEnd", "BDRU", "BSPU", "InWW", "Darst", "Farben",
                           "Schwellen", "VKrei", "FPHelp", "EineNeu", "Mehr", "Bilderwahl"};
    auto prüfen = [&](const char* phase, std::array<int, 12> frei) {
        SCOPED_TRACE(phase);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(punkte[i]->isEnabled(), frei[i] == 1) << namen[i];
    };
    //          PEnd BDRU BSPU InWW Darst Farb Schw VKrei Help Eine Mehr Bild
    prüfen("fresh", {1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0});

    f->SePosM->click();  // the set-up has run and the station pass waits for its ticks
    ASSERT_TRUE(f->Timer1->isActive());
    prüfen("run", {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0});
    f->Timer1_Timer();
    ASSERT_TRUE(f->Timer1->isActive());
    prüfen("pass under way", {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0});

    ASSERT_TRUE(QTest::qWaitFor(Anzeige_Neu_Aufgebaut, 120000));
    EXPECT_FALSE(f->Timer1->isActive());
    prüfen("display built", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});

    // a fresh window starts from the load state again
    Anzeige_Verlassen();
    Entladenes_Löschen();
    FunkProg_Zeigen();
    f = FunkProg_Fenster();
    QAction* neu[] = {f->PEnd, f->BDRU, f->BSPU, f->InWW, f->Darst, f->Farben,
                      f->Schwellen, f->VKrei, f->FPHelp, f->EineNeu, f->Mehr, f->Bilderwahl};
    std::copy(std::begin(neu), std::end(neu), std::begin(punkte));
    prüfen("reloaded", {1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0});
    EXPECT_TRUE(meldungen.Texte.empty()) << meldungen.Texte[0];
}

TEST_F(Einzellauf, CornerFileAndTheStartedRun) {
    Laufparameter.Seitenlänge_Text = "20";
    FunkProg* f = Starten();
    EXPECT_EQ(Funkstelle.Sender_X[0], 328);
    EXPECT_EQ(Funkstelle.Sender_Y[0], 294);
    std::ifstream d(Ergebnis("Corners.txt"), std::ios::binary);
    std::stringstream inhalt;
    inhalt << d.rdbuf();
    EXPECT_EQ(inhalt.str(),
              "North/West corner  = 41\xB0 34' 50.0\" N  081\xB0 43' 12.8\" W\r\n"
              "North/East corner  = 41\xB0 34' 50.0\" N  081\xB0 28' 47.2\" W\r\n"
              "South/West corner  = 41\xB0 25' 08.6\" N  081\xB0 43' 11.7\" W\r\n"
              "South/East corner  = 41\xB0 25' 08.6\" N  081\xB0 28' 48.3\" W\r\n"
              "The representation is 656 times 589 pixels.\r\n");

    // the run waits for its first tick: timer, empty picture inside the frame, result menus locked
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 10);
    EXPECT_TRUE(f->PictFst->isVisible());
    EXPECT_EQ(f->PictFst->geometry(), QRect(62, 75, 655, 588));
    EXPECT_EQ(f->PictFst->Bild().size(), QSize(655, 588));
    EXPECT_FALSE(f->Fläche->AutoRedraw());
    for (QAction* a : {f->BDRU, f->BSPU, f->Darst, f->Farben, f->Schwellen, f->VKrei, f->EineNeu, f->Mehr})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(f->PEnd->isEnabled());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, 0);
    EXPECT_TRUE(f->LabNS[0]->isVisible());  // the graticule is labelled
    EXPECT_TRUE(fs::exists(Ergebnis("Quor.dat")));
    EXPECT_TRUE(fs::exists(Ergebnis("FROM_POLYGON.shp")));
    EXPECT_TRUE(fs::exists(Ergebnis("FROM_POLYGON.dbf")));
    EXPECT_TRUE(meldungen.Texte.empty());
}

// The whole run at step 3 through the event loop, the way the program runs it.
TEST_F(Einzellauf, Step3RunThroughTheEventLoop) {
    // An idle-time observer: between two ticks the event loop must get control, so no two
    // observations are more than one batch (219 cells) apart.
    std::vector<int32_t> gesehen;
    QTimer beobachter;
    beobachter.setInterval(0);
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        if (gesehen.empty() || gesehen.back() != Shapeausgabe.Satz_Nr) gesehen.push_back(Shapeausgabe.Satz_Nr);
    });
    FunkProg* f = Starten();
    beobachter.start();
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == -1; }, 120000));
    beobachter.stop();
    EXPECT_FALSE(f->Timer1->isActive());

    int32_t größter_sprung = 0;
    for (size_t i = 1; i < gesehen.size(); ++i)
        if (gesehen[i] > gesehen[i - 1]) größter_sprung = std::max(größter_sprung, gesehen[i] - gesehen[i - 1]);
    EXPECT_LE(größter_sprung, 219);
    EXPECT_GE(gesehen.size(), 190u);

    // values file: one line per cell in walk order, from the north-west to the south-east centre
    const auto zeilen = Wertedatei_Lesen(Ergebnis("Quor.dat"));
    ASSERT_EQ(zeilen.size(), 219u * 197u);
    EXPECT_EQ(zeilen.size(), 43143u);
    EXPECT_NEAR(zeilen.front().breite, 41.5401505016083, 1e-12);
    EXPECT_NEAR(zeilen.front().länge, -81.65988974473032, 1e-12);
    EXPECT_NEAR(zeilen.back().breite, 41.459544298878576, 1e-12);
    EXPECT_NEAR(zeilen.back().länge, -81.54018475154227, 1e-12);

    // shapefile: one square per line, in the same order, 1500 x km_pro_Pixel m from its centre
    SHPHandle shp = SHPOpen(Ergebnis("FROM_POLYGON").c_str(), "rb");
    DBFHandle dbf = DBFOpen(Ergebnis("FROM_POLYGON.dbf").c_str(), "rb");
    ASSERT_NE(shp, nullptr);
    ASSERT_NE(dbf, nullptr);
    int anzahl = 0, typ = 0;
    SHPGetInfo(shp, &anzahl, &typ, nullptr, nullptr);
    EXPECT_EQ(anzahl, 43143);
    EXPECT_EQ(typ, SHPT_POLYGON);
    EXPECT_EQ(DBFGetRecordCount(dbf), 43143);
    const double halbseite = 1500 * 10.0 / 656;
    for (int k : {0, 1, 218, 219, 20000, 43142}) {
        SHPObject* o = SHPReadObject(shp, k);
        ASSERT_NE(o, nullptr);
        EXPECT_NEAR((o->dfXMax - o->dfXMin) / 2, halbseite, 1e-6) << k;
        double e, n;
        UTM32_Reihe(zeilen[k].länge, zeilen[k].breite, e, n);
        EXPECT_NEAR((o->dfXMax + o->dfXMin) / 2, e, 0.51) << k;
        EXPECT_NEAR((o->dfYMax + o->dfYMin) / 2, n, 0.51) << k;
        SHPDestroyObject(o);
        // written with a leading blank, which the library drops when it reads the field back
        EXPECT_EQ(std::string(DBFReadStringAttribute(dbf, k, 0)), std::to_string(k));
        EXPECT_NEAR(DBF_Zahl(dbf, k, 2), zeilen[k].wert, 0.005 + 1e-4 * std::fabs(zeilen[k].wert));
        EXPECT_EQ(DBFReadIntegerAttribute(dbf, k, 3), Klasse(zeilen[k].wert)) << k;
    }
    SHPClose(shp);
    DBFClose(dbf);

    // both pictures: (W - 1) x (H - 1), every pixel in the colour of its 3 x 3 block's class
    for (const char* name : {"Quor_00_values.BMP", "Quor_only_values.BMP"}) {
        QImage bild(QString::fromStdString(Ergebnis(name)));
        ASSERT_FALSE(bild.isNull()) << name;
        EXPECT_EQ(bild.size(), QSize(655, 588));
        int falsch = 0;
        std::set<int> klassen;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const int k = Klasse(zeilen[(y / 3) * 219 + x / 3].wert);
                klassen.insert(k);
                if (bild.pixelColor(x, y) != Klassenfarbe(k)) ++falsch;
            }
        EXPECT_EQ(falsch, 0) << name;
        EXPECT_GE(klassen.size(), 2u) << "the thresholds should split the area";
    }

    // hand-on to the display
    EXPECT_TRUE(Anzeige_Neu_Aufgebaut());
    EXPECT_TRUE(f->EineNeu->isEnabled());
    EXPECT_TRUE(f->Mehr->isEnabled());
    EXPECT_EQ(Anzeigeoptionen.Zeige_Alle_Orte, -1);  // 10 km
    EXPECT_EQ(Anzeigeoptionen.Zeige_Seegrenzen, 0);
    EXPECT_EQ(Rasterlauf.Wertedatei_Offen, 0);
    EXPECT_TRUE(meldungen.Texte.empty());
}

// A map of the full 60 km that the sample tile holds around the station, at step 3: every cell
// gets a finite value, the field falls off from the station and nothing is reported.
TEST_F(Einzellauf, FullSizeRunAtStep3) {
    Laufparameter.Seitenlänge_Text = "60";
    FunkProg* f = Starten();
    ASSERT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(Ticks_Bis_Zum_Ende(f), 198);
    const auto zeilen = Wertedatei_Lesen(Ergebnis("Quor.dat"));
    ASSERT_EQ(zeilen.size(), 43143u);
    int endlich = 0;
    for (const Zeile& z : zeilen) endlich += std::isfinite(z.wert) && z.wert != 0.0f;
    EXPECT_EQ(endlich, 43143);
    // next to the station (centre 328, 295) against the corners
    const float nah = zeilen[98 * 219 + 109].wert;
    for (size_t ecke : {size_t(0), size_t(218), size_t(196 * 219), size_t(43142)}) EXPECT_GT(nah, zeilen[ecke].wert + 10);
    EXPECT_TRUE(meldungen.Texte.empty());
    EXPECT_TRUE(Anzeige_Neu_Aufgebaut());
    EXPECT_EQ(Anzeigeoptionen.Zeige_Alle_Orte, 0);
    EXPECT_EQ(Anzeigeoptionen.Zeige_Kleinstädte, 0);
    EXPECT_EQ(Anzeigeoptionen.Zeige_Mittelstädte, -1);
}

// GDAL reads the pass's shapefile as polygons with the four fields.
TEST_F(Einzellauf, ShapefileReadByGdal) {
    if (std::system("ogrinfo --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    Laufparameter.Seitenlänge_Text = "5";
    Ticks_Bis_Zum_Ende(Starten());
    std::string befehl = "ogrinfo -ro -al -so '" + Ergebnis("FROM_POLYGON.shp") + "' 2>/dev/null";
    std::string text;
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
        pclose(p);
    }
    EXPECT_NE(text.find("Geometry: Polygon"), std::string::npos) << text;
    EXPECT_NE(text.find("Feature Count: 43143"), std::string::npos) << text;
    EXPECT_NE(text.find("No: String (10.0)"), std::string::npos) << text;
    EXPECT_NE(text.find("co-ordinat: String (35.0)"), std::string::npos) << text;
    EXPECT_NE(text.find("Field str: Real (10.2)"), std::string::npos) << text;
    EXPECT_NE(text.find("Color-No: Integer (8.0)"), std::string::npos) << text;
}

// Every pixel at step 1; the station's own cell holds the model's 999.9.
TEST_F(Einzellauf, Step1RunCoversEveryPixel) {
    Programmeinstellungen.Pixelschritt = 1;
    Laufparameter.Seitenlänge_Text = "5";
    FunkProg* f = Starten();
    // a tick is one batch of 656 cells: each tick ends one cell further back in its row
    f->Timer1_Timer();
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(Shapeausgabe.Satz_Nr, 656);
    EXPECT_EQ(Rasterlauf.Lauf_X, 655);
    EXPECT_EQ(Rasterlauf.Lauf_Y, 0);
    f->Timer1_Timer();
    EXPECT_EQ(Shapeausgabe.Satz_Nr, 1312);
    EXPECT_EQ(Rasterlauf.Lauf_X, 654);
    EXPECT_EQ(Rasterlauf.Lauf_Y, 1);
    // 657 x 590 = 387630 cells in 591 ticks, the last one cut short
    EXPECT_EQ(Ticks_Bis_Zum_Ende(f), 589);

    const auto zeilen = Wertedatei_Lesen(Ergebnis("Quor.dat"));
    ASSERT_EQ(zeilen.size(), 657u * 590u);
    EXPECT_NEAR(zeilen.front().breite, 41.52014765656095, 1e-12);  // the north-west corner
    EXPECT_NEAR(zeilen.front().länge, -81.63002715927774, 1e-12);
    EXPECT_NEAR(zeilen.back().breite, 41.479775996019804, 1e-12);  // the south-east corner
    EXPECT_NEAR(zeilen.back().länge, -81.56999155361319, 1e-12);
    const Zeile& sender = zeilen[294 * 657 + 328];
    EXPECT_NEAR(sender.breite, 41.5, 1e-12);
    EXPECT_NEAR(sender.länge, -81.6, 1e-12);
    EXPECT_EQ(sender.wert, 999.9f);

    SHPHandle shp = SHPOpen(Ergebnis("FROM_POLYGON").c_str(), "rb");
    ASSERT_NE(shp, nullptr);
    int anzahl = 0;
    SHPGetInfo(shp, &anzahl, nullptr, nullptr, nullptr);
    EXPECT_EQ(anzahl, 387630);
    SHPObject* o = SHPReadObject(shp, 387629);
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR((o->dfYMax - o->dfYMin) / 2, 500 * 5.0 / 656, 1e-6);
    SHPDestroyObject(o);
    SHPClose(shp);

    QImage bild(QString::fromStdString(Ergebnis("Quor_00_values.BMP")));
    ASSERT_EQ(bild.size(), QSize(655, 588));
    int falsch = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != Klassenfarbe(Klasse(zeilen[y * 657 + x].wert))) ++falsch;
    EXPECT_EQ(falsch, 0);
    EXPECT_EQ(bild.pixelColor(328, 294), Klassenfarbe(4));
    EXPECT_TRUE(Anzeige_Neu_Aufgebaut());
}

TEST_F(Einzellauf, TicksAtStep3AndTheEndOfTheWalk) {
    Laufparameter.Seitenlänge_Text = "5";
    FunkProg* f = Starten();
    f->Timer1_Timer();
    EXPECT_EQ(Shapeausgabe.Satz_Nr, 219);
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_FALSE(f->EineNeu->isEnabled());
    // 197 full batches; the 198th finds the walk finished at its first cell
    EXPECT_EQ(Ticks_Bis_Zum_Ende(f), 197);
    EXPECT_TRUE(Anzeige_Neu_Aufgebaut());
    EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, -1);
    EXPECT_FALSE(f->Timer1->isActive());
}

// Beyond its batch a tick without workers computes the next cells while its budget lasts: with a
// budget that outlasts the pass the first tick computes the whole walk and ends the pass; the
// files are byte for byte those of the ticks of one batch each.
TEST_F(Einzellauf, ATickGoesOnWithTheNextCellsWhileItsBudgetLasts) {
    Laufparameter.Seitenlänge_Text = "5";
    auto dateien = [&] {
        std::map<std::string, std::string> d;
        for (const auto& e : fs::directory_iterator(Pfade.Ergebnispfad)) {
            std::ifstream f(e.path(), std::ios::binary);
            std::stringstream t;
            t << f.rdbuf();
            d[e.path().filename().string()] = t.str();
            fs::remove(e.path());
        }
        Laufdateien_Schliessen();
        FunkProg_Entladen();
        Entladenes_Löschen();
        return d;
    };
    FunkProg* f = Starten();
    EXPECT_EQ(Ticks_Bis_Zum_Ende(f), 198);
    const auto batchweise = dateien();
    ASSERT_EQ(batchweise.size(), 9u);  // corner file, values file, five shapefile parts, two pictures

    Taktbudget_Allein_Festlegen(std::chrono::hours(1));
    f = Starten();
    f->Timer1_Timer();
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_TRUE(Anzeige_Neu_Aufgebaut());
    EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, -1);
    const auto in_einem = dateien();
    ASSERT_EQ(in_einem.size(), batchweise.size());
    for (const auto& [name, inhalt] : batchweise) {
        const auto i = in_einem.find(name);
        ASSERT_NE(i, in_einem.end()) << name;
        EXPECT_TRUE(i->second == inhalt) << name << " differs";
    }
}

// A message during a batch (here: the values file cannot be written) comes while the timer is
// off, so a second tick cannot start under the message box.
// The disk is full for the first batches: the values file and the shapefile fail in them (the
// shapefile's name is that of the part whose buffer went out first).
TEST_F(Einzellauf, TheTimerIsOffDuringTheBatch) {
    struct Prüfer : Meldungsrekorder {
        std::vector<bool> timer_an;
        void Zeigen(const std::string& text) override {
            Meldungsrekorder::Zeigen(text);
            timer_an.push_back(FunkProg_Fenster()->Timer1->isActive());
        }
    } prüfer;
    Laufparameter.Seitenlänge_Text = "5";
    FunkProg* f = Starten();
    {
        Dateigrenze grenze(0);
        if (!grenze.gesetzt()) GTEST_SKIP() << "the file size limit cannot be set";
        // a batch is 219 cells; the buffers of both files are full long before 100 batches
        for (int ticks = 0; prüfer.Texte.size() < 2 && f->Timer1->isActive() && ticks < 100; ++ticks)
            f->Timer1_Timer();
    }
    Ticks_Bis_Zum_Ende(f);
    ASSERT_EQ(prüfer.Texte.size(), 2u) << ::testing::PrintToString(prüfer.Texte);
    EXPECT_EQ(std::count(prüfer.Texte.begin(), prüfer.Texte.end(), "T275 'Quor.dat'"), 1);
    EXPECT_TRUE(prüfer.Texte[0].rfind("T275 'FROM_POLYGON.", 0) == 0 ||
                prüfer.Texte[1].rfind("T275 'FROM_POLYGON.", 0) == 0);
    EXPECT_EQ(prüfer.timer_an, (std::vector<bool>{false, false}));
    EXPECT_TRUE(Anzeige_Neu_Aufgebaut());  // the run went on without the values file
}

// What a run leaves when it stops mid-way (the program killed: nothing closed) is only its own
// beginning: the earlier run's results of the same names are gone (pictures of both formats
// too; links of those names are removed, their targets stay), the corner file is the new one,
// and the shapefile is a whole one of the records written up to the last update of its headers.
// Files of passes this run does not have stay.
TEST_F(Einzellauf, ARunStoppedMidWayLeavesOnlyItsOwnBeginning) {
    struct Abstand {
        Abstand() { Shapeköpfe_Abstand_Setzen(std::chrono::seconds(0)); }
        ~Abstand() { Shapeköpfe_Abstand_Setzen(std::chrono::seconds(1)); }
    } jedesmal;
    const fs::path draußen = ordner.pfad / "draussen";
    fs::create_directory(draußen);
    const char* alte[] = {"Corners.txt", "Quor.dat", "FROM_POLYGON.shp", "FROM_POLYGON.shx", "FROM_POLYGON.dbf",
                          "FROM_POLYGON.prj", "FROM_POLYGON.cpg", "Quor_00_values.BMP", "Quor_00_values.JPG",
                          "Quor_only_values.BMP", "Quor_only_values.JPG"};
    for (const char* n : alte) std::ofstream(Ergebnis(n)) << "alt";
    std::ofstream(draußen / "Quor_00_values.BMP") << "fremd";
    fs::remove(Ergebnis("Quor_00_values.BMP"));
    fs::create_symlink(draußen / "Quor_00_values.BMP", Ergebnis("Quor_00_values.BMP"));
    std::ofstream(Ergebnis("Quor01.dat")) << "anderer Lauf";
    Laufparameter.Seitenlänge_Text = "5";
    FunkProg* f = Starten();
    for (int i = 0; i < 3; ++i) f->Timer1_Timer();
    ASSERT_TRUE(f->Timer1->isActive());
    ASSERT_EQ(Shapeausgabe.Satz_Nr, 3 * 219);

    EXPECT_EQ(Ordnerinhalt(Pfade.Ergebnispfad),
              (std::set<std::string>{"Corners.txt", "Quor.dat", "FROM_POLYGON.shp", "FROM_POLYGON.shx",
                                     "FROM_POLYGON.dbf", "FROM_POLYGON.prj", "FROM_POLYGON.cpg", "Quor01.dat"}));
    std::ifstream d(draußen / "Quor_00_values.BMP");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(d), {}), "fremd");
    std::ifstream ecken(Ergebnis("Corners.txt"), std::ios::binary);
    std::string erste;
    std::getline(ecken, erste);
    EXPECT_EQ(erste.rfind("North/West corner  = ", 0), 0u);
    // what is on the disk of the values file (the rest is in its buffer) is of this run
    std::ifstream werte(Ergebnis("Quor.dat"), std::ios::binary);
    const std::string w((std::istreambuf_iterator<char>(werte)), {});
    EXPECT_TRUE(w.empty() || std::isdigit(static_cast<unsigned char>(w[0]))) << w.substr(0, 20);

    // the headers were brought up to date every 64 records: at the 640th
    SHPHandle shp = SHPOpen(Ergebnis("FROM_POLYGON").c_str(), "rb");
    ASSERT_NE(shp, nullptr);
    int anzahl = 0;
    SHPGetInfo(shp, &anzahl, nullptr, nullptr, nullptr);
    EXPECT_EQ(anzahl, 640);
    int falsch = 0;
    for (int k = 0; k < anzahl; ++k) {
        SHPObject* o = SHPReadObject(shp, k);
        if (!o || o->nVertices != 5) ++falsch;
        if (o) SHPDestroyObject(o);
    }
    SHPClose(shp);
    EXPECT_EQ(falsch, 0);
    DBFHandle dbf = DBFOpen(Ergebnis("FROM_POLYGON.dbf").c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    EXPECT_EQ(DBFGetRecordCount(dbf), 640);
    EXPECT_EQ(DBFReadIntegerAttribute(dbf, 639, 0), 639);
    DBFClose(dbf);
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(Einzellauf, JpegFormatLeavesOnlyJpgPictures) {
    Programmeinstellungen.Bildformat = 2;
    Laufparameter.Seitenlänge_Text = "5";
    Ticks_Bis_Zum_Ende(Starten());
    EXPECT_EQ(Ordnerinhalt(Pfade.Ergebnispfad),
              (std::set<std::string>{"Corners.txt", "FROM_POLYGON.dbf", "FROM_POLYGON.shp", "FROM_POLYGON.shx",
                                     "FROM_POLYGON.prj", "FROM_POLYGON.cpg", "Quor.dat", "Quor_00_values.JPG",
                                     "Quor_only_values.JPG"}));
    QImage bild(QString::fromStdString(Ergebnis("Quor_00_values.JPG")), "JPG");
    EXPECT_EQ(bild.size(), QSize(655, 588));
    EXPECT_TRUE(meldungen.Texte.empty());
}

// The results folder goes away during the pass: one picture message, and the display is still
// built from what there is.
TEST_F(Einzellauf, APictureThatCannotBeSavedIsReportedOnce) {
    Laufparameter.Seitenlänge_Text = "5";
    FunkProg* f = Starten();
    std::ofstream(Ergebnis("kein_Ordner")) << "x";
    Pfade.Ergebnispfad = Ergebnis("kein_Ordner");
    Ticks_Bis_Zum_Ende(f);
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T146\nT147\nT148"});
    EXPECT_TRUE(Anzeige_Neu_Aufgebaut());
    EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, -1);
}

// Failed model cells are reported once at the end of the pass, with their count: the cells that
// kept the grid's 0. With no curves for 5 % of the time every cell fails but those nearer to the
// station than the profile step of 0.1 km, which get free space without the curves. Counted by hand:
// the walk at step 3 has 219 x 197 cells (columns 1, 4 .. 655, rows 1, 4 .. 589); the station sits
// at pixel (328, 294), a pixel is 5 / 656 km, so 0.1 km is 13.12 pixels; the cells nearer than that
// lie at dx = 3i and dy = 1, -2, 4, -5, 7, -8, 10, -11, 13 with 9, 9, 9, 9, 7, 7, 5, 5, 1 columns: 61.
TEST_F(Einzellauf, ModelErrorsAreReportedOnceAtTheEnd) {
    Laufparameter.Zeitprozent = 5;  // the model has no curves for it
    Laufparameter.Seitenlänge_Text = "5";
    Ticks_Bis_Zum_Ende(Starten());
    constexpr int zellen = 219 * 197, nahe = 61;
    const auto zeilen = Wertedatei_Lesen(Ergebnis("Quor.dat"));
    ASSERT_EQ(zeilen.size(), static_cast<size_t>(zellen));
    int nullen = 0;
    for (const Zeile& z : zeilen) nullen += z.wert == 0.0f;
    EXPECT_EQ(nullen, zellen - nahe);
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T457 T54 (" + std::to_string(zellen - nahe) + ")"});
    EXPECT_EQ(Tervold_Fehler.Anzahl_Zellen, 0);
}

// Refusals before any file is made: nothing in the results folder, no timer.
TEST_F(Einzellauf, RefusedBeforeAnyFile) {
    struct Fall {
        const char* name;
        std::string modell, seite;
        std::string meldung;
        int programmenden;
    } fälle[] = {
        {"unknown model", "Okumura Modell", "10", "T145", 1},
        {"side length", MODELL_TERVOLD, "2000.5", "T471\nT472\nT453", 0},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Laufparameter.Modellname = fall.modell;
        Laufparameter.Seitenlänge_Text = fall.seite;
        Programmenden = 0;
        meldungen.Texte.clear();
        FunkProg* f = Starten();
        EXPECT_EQ(meldungen.Texte, std::vector<std::string>{fall.meldung});
        EXPECT_EQ(Programmenden, fall.programmenden);
        EXPECT_TRUE(Ordnerinhalt(Pfade.Ergebnispfad).empty());
        EXPECT_FALSE(f->Timer1->isActive());
        EXPECT_FALSE(f->PictFst->isVisible());
        if (fall.programmenden == 0) {
            EXPECT_TRUE(f->EineNeu->isEnabled());  // the display can be left
        }
        FunkProg_Entladen();
        Entladenes_Löschen();
    }
}

// The result grids cannot be had: a message and no run, no crash. A map of 30000 x 30000 pixels
// needs 3.6 GB of values and 14 GB of positions; the address space is limited to what the process
// holds now and 256 MB more, so the allocation fails whatever the machine has.
TEST_F(Einzellauf, GridsThatCannotBeAllocatedStartNoRun) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    Bildschirmmaße.Bildbreite = 30000;
    Bildschirmmaße.Bildhöhe = 30000;
    {
        Adressraum_Begrenzung grenze(rlim_t(256) << 20);
        ASSERT_TRUE(grenze.Aktiv());
        f->SePosM->click();
    }
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T453"});
    EXPECT_TRUE(Ordnerinhalt(Pfade.Ergebnispfad).empty());
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_TRUE(f->EineNeu->isEnabled());
    EXPECT_TRUE(Ergebnisraster.Feldstärkewerte.empty());
    EXPECT_EQ(Ergebnisraster.Spalten, 0);
}

TEST_F(Einzellauf, TerrainNotLoadedStartsNoPass) {
    Funkstelle.Breite_Dezimal[0] = 52.5;  // no tile of the sample data there
    Funkstelle.Länge_Dezimal[0] = 13.4;
    FunkProg* f = Starten();
    EXPECT_FALSE(meldungen.Texte.empty());
    EXPECT_EQ(Ordnerinhalt(Pfade.Ergebnispfad), std::set<std::string>{"Corners.txt"});
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_FALSE(f->PictFst->isVisible());
    EXPECT_TRUE(f->LabNS[0]->isVisible());  // the graticule stays
    EXPECT_TRUE(f->EineNeu->isEnabled());
}

// What the window's painting leaves in the vector registers does not slow down the cells of a
// tick: every cell step of a batch starts with their upper halves free, though the event loop
// left them in use and every cell before it was painted.
std::vector<bool> Belegt_Bei_Zelle;
int16_t Zellschritt_Mit_Prüfung() {
    Belegt_Bei_Zelle.push_back(Obere_Vektorhälften_Belegt());
    return Zellschritt();
}

TEST_F(Einzellauf, CellStepsStartWithTheUpperVectorHalvesFree) {
    if (!Vektorzustand_Lesbar()) GTEST_SKIP() << "the processor does not report the register state";
    Laufparameter.Seitenlänge_Text = "5";
    FunkProg* f = Starten();
    Belegt_Bei_Zelle.clear();
    for (int takt = 0; takt < 3; ++takt) {
        Obere_Vektorhälften_Belegen();
        Durchgang_Takt(1, Zellschritt_Mit_Prüfung, [] {}, true);
    }
    EXPECT_TRUE(f->Timer1->isActive());
    ASSERT_EQ(Belegt_Bei_Zelle.size(), 3u * 219u);
    EXPECT_EQ(std::count(Belegt_Bei_Zelle.begin(), Belegt_Bei_Zelle.end(), true), 0);
}

// An error that escapes a cell step ends the pass in the tick: nothing leaves the timer's handler,
// the timer stays off, the files of the pass are closed with what was committed, the user is told
// once and can leave the display.
int Schritte_Bis_Fehler = 0;
int16_t Zellschritt_Mit_Fehler() {
    if (Schritte_Bis_Fehler-- == 0) throw std::runtime_error("kein Speicher");
    return Zellschritt();
}

TEST_F(Einzellauf, AnErrorOutsideTheCellEndsThePassInTheTick) {
    Laufparameter.Seitenlänge_Text = "5";
    FunkProg* f = Starten();
    ASSERT_TRUE(f->Timer1->isActive());
    meldungen.Texte.clear();
    Schritte_Bis_Fehler = 300;  // in the second tick
    bool beendet = false;
    static bool* ende_gerufen;
    ende_gerufen = &beendet;
    for (int takt = 0; takt < 2; ++takt)
        EXPECT_NO_THROW(Durchgang_Takt(1, Zellschritt_Mit_Fehler, [] { *ende_gerufen = true; }, true));
    EXPECT_FALSE(beendet);
    EXPECT_FALSE(f->Timer1->isActive());
    ASSERT_EQ(meldungen.Texte.size(), 1u);
    EXPECT_NE(meldungen.Texte[0].find("kein Speicher"), std::string::npos);
    EXPECT_TRUE(f->EineNeu->isEnabled());
    // the values file holds the 300 committed cells, one line each, and is closed
    EXPECT_EQ(Rasterlauf.Wertedatei_Offen, 0);
    EXPECT_EQ(Wertedatei_Lesen(Ergebnis("Quor.dat")).size(), 300u);
}

// The block rule at step 3 on a picture larger than the map: a centre on the last row H paints
// only the rows H - 1 and H; at step 1 a cell is one pixel.
TEST_F(Einzellauf, CellPainting) {
    Bildfeld bild;
    bild.Bildgröße_Festlegen(12, 14);
    bild.Cls();
    Bildschirmmaße.Bildhöhe = 10;
    const QColor rot(255, 0, 0), grün(0, 255, 0);
    Programmeinstellungen.Pixelschritt = 3;
    Zelle_Malen(bild, 4, 10, rot);  // bottom row
    Zelle_Malen(bild, 7, 4, grün);
    Programmeinstellungen.Pixelschritt = 1;
    Zelle_Malen(bild, 0, 0, grün);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 12; ++x) {
            QColor soll = Qt::white;
            if (x >= 3 && x <= 5 && (y == 9 || y == 10)) soll = rot;
            if (x >= 6 && x <= 8 && y >= 3 && y <= 5) soll = grün;
            if (x == 0 && y == 0) soll = grün;
            EXPECT_EQ(bild.Bild().pixelColor(x, y), soll) << x << "," << y;
        }
}

}  // namespace
