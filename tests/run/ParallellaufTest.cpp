// Passes whose rows worker threads compute: the files (values files, shapefiles, pictures, corner
// file) are byte for byte those of the window thread alone, for one station and for a chain with
// an interference pass, with both models; the ticks keep the window responsive; a pass ended in
// the middle leaves whole files and no thread behind; the count of threads comes from
// QUOR_THREADS; a file that fails midway ends as without workers. Step 3 on the 656 x 589 map of
// the sample terrain around Lake Erie.
#include "display/ui/FunkProg.h"
#include "engine/Ausbreitungskurven.h"
#include "engine/Pfadprofil.h"
#include "engine/Profil.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "run/Zeilenrechner.h"
#include "platform/Kernzahl.h"
#include "run/ui/Einzellauf.h"
#include "run/ui/SenderPBer.h"

#include "../display/Kartenfenster_Umgebung.h"
#include "../Dateigrenze.h"
#include "../Testzahlen.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <shapefil.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

using Dateiinhalte = std::map<std::string, std::string>;

int Maschinenfäden() { return std::max(2u, std::thread::hardware_concurrency()); }

std::string Inhalt(const fs::path& p) {
    std::ifstream d(p, std::ios::binary);
    std::stringstream s;
    s << d.rdbuf();
    return s.str();
}

class Parallellauf : public Kartenfenster_Test {
protected:
    void SetUp() override {
        Kartenfenster_Test::SetUp();
        Ausbreitungskurven_Laden_1();
        Ausbreitungskurven_Laden_2();
        Ausbreitungskurven_Laden_3();
        Funkstelle = {};
        // 41°24'N 81°30'W, 30 m mast, 150 MHz, 100 W
        Station(0, 41.4, -81.5, 150, 20);
        auto& l = Laufparameter;
        l.Aktuelle_Funkstelle = 0;
        l.Anzahl_Funkstellen = 1;
        l.Zeitprozent = 50;
        l.Empfangsantennenhöhe = 10;
        l.Schwelle1 = 30;
        l.Schwelle2 = 45;
        l.Schwelle3 = 60;
        l.Schwelle1_Text = "30";
        l.Schwelle2_Text = "45";
        l.Schwelle3_Text = "60";
        l.Schutzabstand_dB = 6;
        Programmeinstellungen.Pixelschritt = 3;
        Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
        altes_ende = FunkProg::Programmende;
        FunkProg::Programmende = [this] { ++Programmenden; };
    }
    void TearDown() override {
        Laufdateien_Schliessen();
        Rechenfäden_Festlegen(0);
        SenderPBer_Fenster().hide();
        FunkProg::Programmende = altes_ende;
        Kartenfenster_Test::TearDown();
    }
    void Station(int i, double b, double l, int32_t mhz, double erp) {
        auto& f = Funkstelle;
        f.Funkstelle_Name[i] = "S" + std::to_string(i);
        f.Breite_Dezimal[i] = b;
        f.Länge_Dezimal[i] = l;
        f.Diagrammart_Horizontal[i] = "ND";
        f.Diagrammart_Vertikal[i] = "ND";
        f.HCM_Code_Horizontal[i] = f.HCM_Code_Vertikal[i] = "000ND00";
        f.Sendeantennenhöhe[i] = 30;
        f.Frequenz_MHz[i] = mhz;
        f.ERP_Funkstelle[i] = erp;
        f.Geländehöhe_Standort[i] = 180;
    }
    // Three stations, two on 150 MHz (one with an entered site height and a directional pattern
    // whose azimuth is a text), so the chain has an interference pass.
    void Drei_Stationen() {
        auto& f = Funkstelle;
        Station(1, 41.45, -81.35, 150, 27);
        f.Standorthöhe_Text[1] = "190.6";
        f.Diagrammart_Horizontal[1] = "HCM";
        f.HCM_Code_Horizontal[1] = "10EA03P";
        f.Antennen_Azimut_Text[1] = "120.5";
        Station(2, 41.35, -81.6, 160, 23);
        Laufparameter.Anzahl_Funkstellen = 3;
        Laufparameter.Gleiche_Frequenz = JA;
    }

    FunkProg* Einzeln_Starten(const std::string& seitenlänge) {
        Laufparameter.Aktuelle_Funkstelle = 0;
        Laufparameter.Seitenlänge_Text = seitenlänge;
        FunkProg::Laufstart = [] { Berechnung_Starten(); };
        FunkProg_Zeigen();
        FunkProg* f = FunkProg_Fenster();
        f->SePosM->click();
        return f;
    }
    FunkProg* Mehrere_Starten() {
        Laufparameter.Aktuelle_Funkstelle = 0;
        Laufparameter.Seitenlänge_Text = "5";
        FunkProg_Zeigen();
        Mehrfachberechnung_Starten();
        return FunkProg_Fenster();
    }
    // Ticks as the timers would give them until the chain has ended.
    static void Bis_Zum_Ende(FunkProg* f) {
        for (int ticks = 0; ticks < 100000; ++ticks) {
            if (f->Timer1->isActive()) f->Timer1_Timer();
            else if (f->Timer2->isActive()) f->Timer2_Timer();
            else if (f->Timer3->isActive()) f->Timer3_Timer();
            else return;
        }
        ADD_FAILURE() << "the chain does not end";
    }
    // Every file the run left, read and then removed, and the window unloaded for the next run.
    Dateiinhalte Ergebnisse_Abräumen() {
        Dateiinhalte d;
        for (const auto& e : fs::directory_iterator(Pfade.Ergebnispfad)) {
            d[e.path().filename().string()] = Inhalt(e.path());
            fs::remove(e.path());
        }
        Laufdateien_Schliessen();
        FunkProg_Entladen();
        Entladenes_Löschen();
        return d;
    }
    void Gleich(const Dateiinhalte& soll, const Dateiinhalte& ist, const std::string& wie) {
        ASSERT_FALSE(soll.empty());
        EXPECT_EQ(soll.size(), ist.size()) << wie;
        for (const auto& [name, inhalt] : soll) {
            auto i = ist.find(name);
            ASSERT_NE(i, ist.end()) << wie << ": " << name;
            EXPECT_TRUE(i->second == inhalt) << wie << ": " << name << " differs (" << inhalt.size() << " / "
                                             << i->second.size() << " bytes)";
        }
    }
    std::string Ergebnis(const std::string& name) const { return Pfade.Ergebnispfad + "/" + name; }

    int Programmenden = 0;
    std::function<void()> altes_ende;
};

struct Modellfall {
    const char* modell;
    const char* name;
};
const Modellfall MODELLE[] = {{"Tervold Modell", "Tervold"}, {"RiFu Modell", "RiFu"}};

class Parallellauf_Modell : public Parallellauf, public ::testing::WithParamInterface<Modellfall> {};

TEST_P(Parallellauf_Modell, OneStationSameFilesWithAnyNumberOfThreads) {
    Laufparameter.Modellname = GetParam().modell;
    Rechenfäden_Festlegen(1);
    Bis_Zum_Ende(Einzeln_Starten("50"));
    const Dateiinhalte allein = Ergebnisse_Abräumen();
    EXPECT_EQ(allein.size(), 9u);  // Corners.txt, Quor.dat, five shapefile parts, two pictures
    EXPECT_TRUE(meldungen.Texte.empty());
    for (int fäden : {2, Maschinenfäden()}) {
        Rechenfäden_Festlegen(fäden);
        Bis_Zum_Ende(Einzeln_Starten("50"));
        EXPECT_FALSE(Zeilenlauf_Läuft());
        Gleich(allein, Ergebnisse_Abräumen(), std::to_string(fäden) + " threads");
    }
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_P(Parallellauf_Modell, ChainWithInterferenceSameFilesWithAnyNumberOfThreads) {
    Laufparameter.Modellname = GetParam().modell;
    Drei_Stationen();
    Rechenfäden_Festlegen(1);
    Bis_Zum_Ende(Mehrere_Starten());
    const Dateiinhalte allein = Ergebnisse_Abräumen();
    // 3 values files, 5 shapefiles of 5 parts, 6 pictures and the corner file
    EXPECT_EQ(allein.size(), 3u + 25u + 6u + 1u);
    for (int fäden : {2, Maschinenfäden()}) {
        Rechenfäden_Festlegen(fäden);
        Bis_Zum_Ende(Mehrere_Starten());
        Gleich(allein, Ergebnisse_Abräumen(), std::to_string(fäden) + " threads");
    }
    EXPECT_TRUE(meldungen.Texte.empty());
}

INSTANTIATE_TEST_SUITE_P(Modelle, Parallellauf_Modell, ::testing::ValuesIn(MODELLE),
                         [](const ::testing::TestParamInfo<Modellfall>& i) { return std::string(i.param.name); });

// A profile step so small that the paths beyond 0.1 km need more than 25000 steps: those cells
// keep the profile of the cell before them in the walk, which a worker does not have for the
// first cell of its row. The files still match the window thread's alone.
TEST_F(Parallellauf, PathsTooLongToSampleKeepTheirPredecessorsProfile) {
    Laufparameter.Modellname = MODELL_TERVOLD;
    const double schritt = 0.1 / 25000;
    auto lauf = [&](int fäden) {
        Rechenfäden_Festlegen(fäden);
        FunkProg* f = Einzeln_Starten("5");
        // the cells before the first sampled one take the profile as it was before the pass
        Pfadprofil = {};
        Pfadprofil.Schrittweite = schritt;
        Stationslauf_Beginnen();  // the pass takes the step again
        Bis_Zum_Ende(f);
        return Ergebnisse_Abräumen();
    };
    const Dateiinhalte allein = lauf(1);
    // some cells are sampled, most are not
    std::istringstream zeilen(allein.at("Quor.dat"));
    std::string z;
    int nah = 0, fern = 0;
    while (std::getline(zeilen, z)) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        double zahlen[3];
        ASSERT_TRUE(Zahlen_Der_Zeile(z, ',', 3, zahlen)) << z;
        const double b = zahlen[0], l = zahlen[1];
        double km;
        Entfernung_Berechnen(41.4, -81.5, b, l, km);
        (km / schritt > 25000 ? fern : nah) += 1;
    }
    EXPECT_GT(nah, 30);
    EXPECT_GT(fern, 10 * nah);
    Gleich(allein, lauf(Maschinenfäden()), "workers");
}

// Model failures are counted cell by cell in walk order and reported once with the same count.
TEST_F(Parallellauf, ModelFailuresAreReportedWithTheSameCount) {
    Laufparameter.Modellname = MODELL_TERVOLD;
    Laufparameter.Zeitprozent = 5;  // no curve table for it: the model fails at every cell but the station's
    std::vector<std::vector<std::string>> texte;
    for (int fäden : {1, Maschinenfäden()}) {
        Rechenfäden_Festlegen(fäden);
        meldungen.Texte.clear();
        Bis_Zum_Ende(Einzeln_Starten("5"));
        texte.push_back(meldungen.Texte);
        Ergebnisse_Abräumen();
    }
    ASSERT_EQ(texte[0].size(), 1u);
    // (paths shorter than a step do not reach the tables)
    EXPECT_EQ(texte[0][0].rfind("T457 T54 (", 0), 0u) << texte[0][0];
    EXPECT_GT(std::stoi(texte[0][0].substr(10)), 40000);
    EXPECT_EQ(texte[1], texte[0]);
}

// Rows the window thread computes itself (their first cell keeps the profile of the cell before
// it, which a worker does not have) count their model failures once, as the pass without workers
// does: the count comes with the committed cell, not also from the computing thread.
TEST_F(Parallellauf, FailuresOfRowsTheWindowThreadComputesAreCountedOnce) {
    Laufparameter.Modellname = MODELL_TERVOLD;
    Laufparameter.Zeitprozent = 5;  // no curve table for it: the model fails at every cell that reaches the tables
    std::vector<std::vector<std::string>> texte;
    for (int fäden : {1, Maschinenfäden()}) {
        Rechenfäden_Festlegen(fäden);
        meldungen.Texte.clear();
        FunkProg* f = Einzeln_Starten("5");
        Pfadprofil = {};
        Pfadprofil.Schrittweite = 0.1 / 25000;  // most paths too long to sample
        Stationslauf_Beginnen();
        Bis_Zum_Ende(f);
        texte.push_back(meldungen.Texte);
        Ergebnisse_Abräumen();
    }
    ASSERT_EQ(texte[0].size(), 1u);
    EXPECT_EQ(texte[0][0].rfind("T457 T54 (", 0), 0u) << texte[0][0];
    EXPECT_EQ(texte[1], texte[0]);
}

// Through the event loop with workers: every tick commits at least its batch of 219 cells, the
// map grows row by row, and between two ticks the event loop gets control (an idle observer runs).
TEST_F(Parallellauf, TicksWithWorkersKeepTheWindowResponsive) {
    Laufparameter.Modellname = MODELL_RIFU;
    Rechenfäden_Festlegen(Maschinenfäden());
    FunkProg* f = Einzeln_Starten("50");
    struct Ereignis {
        bool takt;
        int32_t satz;
    };
    std::vector<Ereignis> ablauf;
    std::vector<int64_t> taktdauern;
    QElapsedTimer uhr;
    // connected after the tick handler: runs when the tick has returned
    QObject::connect(f->Timer1, &QTimer::timeout, [&] {
        ablauf.push_back({true, Shapeausgabe.Satz_Nr});
        taktdauern.push_back(uhr.nsecsElapsed());
    });
    QTimer beobachter;
    beobachter.setInterval(0);
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        if (ablauf.empty() || ablauf.back().takt) ablauf.push_back({false, Shapeausgabe.Satz_Nr});
        uhr.start();
    });
    beobachter.start();
    uhr.start();
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == -1; }, 120000));
    beobachter.stop();
    EXPECT_FALSE(Zeilenlauf_Läuft());

    int takte = 0, vorher = 0;
    for (size_t i = 0; i < ablauf.size(); ++i) {
        if (!ablauf[i].takt) continue;
        ++takte;
        EXPECT_TRUE(i > 0 && !ablauf[i - 1].takt) << "two ticks without the event loop between them, tick " << takte;
        // the last tick ends the pass: Satz_Nr is 0 again
        if (ablauf[i].satz != 0) {
            EXPECT_GE(ablauf[i].satz - vorher, 219) << "tick " << takte;
        }
        vorher = ablauf[i].satz;
    }
    EXPECT_GE(takte, 2);
    EXPECT_LT(takte, 197);  // fewer ticks than batches: the budget commits more than one
    // a tick's budget is 25 ms from its start; generous for a loaded machine
    for (int64_t d : taktdauern) EXPECT_LT(d, 1'000'000'000) << d;

    // the files are the whole pass
    SHPHandle shp = SHPOpen(Ergebnis("FROM_POLYGON").c_str(), "rb");
    ASSERT_NE(shp, nullptr);
    int anzahl = 0;
    SHPGetInfo(shp, &anzahl, nullptr, nullptr, nullptr);
    SHPClose(shp);
    EXPECT_EQ(anzahl, 219 * 197);
}

// The commit beyond the batch: with a budget left it waits for rows the workers are still
// computing (a commit that gave up at the first row not yet done would leave the window thread
// idle until the next tick); with none left it commits exactly the batch.
void Zählen(int16_t, int16_t, int16_t, void* data) { ++*static_cast<int*>(data); }

TEST_F(Parallellauf, TheBudgetWaitsForRowsStillBeingComputed) {
    Laufparameter.Modellname = MODELL_TERVOLD;
    Rechenfäden_Festlegen(2);
    Einzeln_Starten("50");
    Zeilenlauf_Starten();
    int gemalt = 0;
    EXPECT_TRUE(Zellen_Übernehmen(219 + 5, std::chrono::steady_clock::duration::zero(), Zählen, &gemalt));
    EXPECT_EQ(gemalt, 219 + 5);
    EXPECT_FALSE(Zellen_Übernehmen(219, std::chrono::minutes(2), Zählen, &gemalt));
    EXPECT_EQ(gemalt, 219 * 197);
    EXPECT_EQ(Shapeausgabe.Satz_Nr, 219 * 197);
}

// The end of the program in the middle of a pass with workers: the workers are gone, and the
// files hold exactly the committed cells, each once, the table and the shapes alike.
TEST_F(Parallellauf, EndedMidwayLeavesWholeFiles) {
    Laufparameter.Modellname = MODELL_TERVOLD;
    Rechenfäden_Festlegen(Maschinenfäden());
    FunkProg* f = Einzeln_Starten("50");
    // Five batches and a part of the next row, committed as a tick commits them but without its
    // time budget: five real ticks finish the whole map when the workers are fast enough (15
    // threads with the terrain already read), so only a count of cells keeps the pass midway.
    // (the commit reads the clock every 32 cells, so it may go on a little past its batch)
    Zeilenlauf_Starten();
    int gemalt = 0;
    ASSERT_TRUE(Zellen_Übernehmen(5 * 219 + 7, std::chrono::steady_clock::duration::zero(), Zählen, &gemalt));
    const int32_t übernommen = Shapeausgabe.Satz_Nr;
    EXPECT_EQ(gemalt, übernommen);
    EXPECT_GE(übernommen, 5 * 219 + 7);
    EXPECT_LT(übernommen, 6 * 219);  // within a row
    EXPECT_TRUE(Zeilenlauf_Läuft());
    EXPECT_EQ(Zeilenlauf_Arbeiter(), Maschinenfäden());
    EXPECT_TRUE(f->Timer1->isActive());
    f->PEnd->trigger();
    EXPECT_EQ(Programmenden, 1);
    EXPECT_FALSE(Zeilenlauf_Läuft());
    EXPECT_FALSE(f->Timer1->isActive());

    DBFHandle dbf = DBFOpen(Ergebnis("FROM_POLYGON.dbf").c_str(), "rb");
    SHPHandle shp = SHPOpen(Ergebnis("FROM_POLYGON").c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    ASSERT_NE(shp, nullptr);
    int anzahl = 0;
    SHPGetInfo(shp, &anzahl, nullptr, nullptr, nullptr);
    EXPECT_EQ(anzahl, übernommen);
    EXPECT_EQ(DBFGetRecordCount(dbf), übernommen);
    for (int k : {0, übernommen - 1}) EXPECT_EQ(std::string(DBFReadStringAttribute(dbf, k, 0)), std::to_string(k));
    DBFClose(dbf);
    SHPClose(shp);
    const std::string werte = Inhalt(Ergebnis("Quor.dat"));
    EXPECT_EQ(std::count(werte.begin(), werte.end(), '\n'), übernommen);
    EXPECT_EQ(werte.substr(werte.size() - 2), "\r\n");

    // leaving the display in the middle of a pass stops the workers as well
    Einzeln_Starten("50");
    Zeilenlauf_Starten();
    ASSERT_TRUE(Zellen_Übernehmen(219, std::chrono::steady_clock::duration::zero(), Zählen, &gemalt));
    EXPECT_TRUE(Zeilenlauf_Läuft());
    Anzeige_Verlassen();
    EXPECT_FALSE(Zeilenlauf_Läuft());
}

// ---------------------------------------------------------------- the thread count

// QUOR_THREADS as the program takes it: a whole number of at least 1 is the count (at most 256),
// anything else leaves the machine's hardware threads. One thread is the pass without workers;
// more start that many workers at the first tick.
struct Umgebungsfall {
    const char* name;
    const char* wert;  // nullptr: not set
    int fäden;         // 0: the machine's hardware threads
};
const Umgebungsfall UMGEBUNGEN[] = {
    {"Unset", nullptr, 0},
    {"One", "1", 1},
    {"Two", "2", 2},
    {"Five", "5", 5},
    {"Signed", "+3", 3},
    {"Empty", "", 0},
    {"Zero", "0", 0},
    {"Negative", "-2", 0},
    {"Letters", "viele", 0},
    {"NumberAndText", "4x", 0},
    {"Fraction", "2.5", 0},
    {"Huge", "100000", 256},
    {"BeyondLong", "999999999999999999999999", 256},
    {"HugeNegative", "-999999999999999999999999", 0},
};

// Keeps QUOR_THREADS as it was before the test and puts it back afterwards.
class Parallellauf_Umgebung : public Parallellauf, public ::testing::WithParamInterface<Umgebungsfall> {
protected:
    void SetUp() override {
        if (const char* t = std::getenv("QUOR_THREADS")) alt = t;
        Parallellauf::SetUp();
    }
    void TearDown() override {
        // the workers first: no thread of the pass runs while the environment changes
        Laufdateien_Schliessen();
        Setzen(alt ? alt->c_str() : nullptr);
        Parallellauf::TearDown();
    }
    static void Setzen(const char* wert) {
        if (wert) setenv("QUOR_THREADS", wert, 1);
        else unsetenv("QUOR_THREADS");
    }
    // without QUOR_THREADS: the cores the process may use (tests/platform/KernzahlTest.cpp)
    static int Hardwarefäden() { return std::min(Nutzbare_Kerne(), 256); }

    std::optional<std::string> alt;
};

TEST_P(Parallellauf_Umgebung, ThreadCountFromTheEnvironment) {
    const Umgebungsfall& f = GetParam();
    Setzen(f.wert);
    Rechenfäden_Festlegen(0);
    const int soll = f.fäden ? f.fäden : Hardwarefäden();
    EXPECT_EQ(Rechenfäden(), soll);

    Laufparameter.Modellname = MODELL_TERVOLD;
    FunkProg* p = Einzeln_Starten("5");
    EXPECT_FALSE(Zeilenlauf_Läuft());
    // with their budgets many fast workers finish this small map within the first tick, and the
    // pass has ended before the workers could be counted: the tick does its batch only
    struct Budget {
        Budget() {
            Taktbudget_Mit_Arbeitern_Festlegen(std::chrono::steady_clock::duration::zero());
            Taktbudget_Allein_Festlegen(std::chrono::steady_clock::duration::zero());
        }
        ~Budget() {
            Taktbudget_Mit_Arbeitern_Festlegen(std::chrono::steady_clock::duration(-1));
            Taktbudget_Allein_Festlegen(std::chrono::steady_clock::duration(-1));
        }
    } nur_der_stapel;
    p->Timer1_Timer();
    EXPECT_EQ(Zeilenlauf_Läuft(), soll > 1);
    EXPECT_EQ(Zeilenlauf_Arbeiter(), soll > 1 ? soll : 0);
    // a tick commits its batch (with workers a little more: the commit reads the clock every 32
    // cells), less than a second one
    EXPECT_GE(Shapeausgabe.Satz_Nr, 219);
    EXPECT_LT(Shapeausgabe.Satz_Nr, 2 * 219);
    EXPECT_TRUE(p->Timer1->isActive());
    Laufdateien_Schliessen();
    EXPECT_EQ(Zeilenlauf_Arbeiter(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fadenzahlen, Parallellauf_Umgebung, ::testing::ValuesIn(UMGEBUNGEN),
                         [](const ::testing::TestParamInfo<Umgebungsfall>& i) { return std::string(i.param.name); });

// The environment is read once; a count fixed by the program goes before it, and going back to
// the environment reads it again.
TEST_F(Parallellauf_Umgebung, TheEnvironmentIsReadOnceUntilTheCountIsReleased) {
    Setzen("3");
    Rechenfäden_Festlegen(0);
    EXPECT_EQ(Rechenfäden(), 3);
    Setzen("4");
    EXPECT_EQ(Rechenfäden(), 3);
    Rechenfäden_Festlegen(6);
    EXPECT_EQ(Rechenfäden(), 6);
    Rechenfäden_Festlegen(0);
    EXPECT_EQ(Rechenfäden(), 4);
    Setzen(nullptr);
    Rechenfäden_Festlegen(0);
    EXPECT_EQ(Rechenfäden(), Hardwarefäden());
}

// ---------------------------------------------------------------- a disk that fills up

// A file that fails in the middle of a pass with workers (no file of the process may grow beyond
// 300000 bytes: the shapefile's .shp reaches it near row 10 of 197, the values file near row 40,
// both while the workers run; once every file of the case has failed, the disk has room again):
// the messages are those of the window thread alone, each once; a failed file is closed at its
// message and nothing is written to it afterwards, though it could grow again; no worker is left
// at the pass's end; and every file left is byte for byte that of the pass without workers.
struct Teilgeschrieben {
    const char* datei;
    size_t meldung;  // the message that closed it
};
struct Schreibfehlerfall {
    const char* name;
    const char* versperrt;  // a folder of this name keeps that file from being made, or nullptr
    std::vector<std::string> meldungen;
    std::vector<Teilgeschrieben> gescheitert;
};
const Schreibfehlerfall SCHREIBFEHLER[] = {
    {"ValuesFile", "FROM_POLYGON.dbf", {"T267 'FROM_POLYGON.dbf'", "T275 'Quor.dat'"}, {{"Quor.dat", 1}}},
    {"Shapefile", "Quor.dat", {"T267 'Quor.dat'", "T275 'FROM_POLYGON.shp'"},
     {{"FROM_POLYGON.shp", 1}, {"FROM_POLYGON.dbf", 1}}},
    {"Both", nullptr, {"T275 'FROM_POLYGON.shp'", "T275 'Quor.dat'"},
     {{"FROM_POLYGON.shp", 0}, {"FROM_POLYGON.dbf", 0}, {"Quor.dat", 1}}},
};
constexpr rlim_t GRENZE = 300000;

bool Schreibfehler(const std::string& meldung) { return meldung.rfind("T275", 0) == 0; }

class Parallellauf_Schreibfehler : public Parallellauf, public ::testing::WithParamInterface<Schreibfehlerfall> {};

TEST_P(Parallellauf_Schreibfehler, AFileFailingMidwayEndsAsWithoutWorkers) {
    const Schreibfehlerfall& f = GetParam();
    Laufparameter.Modellname = MODELL_RIFU;
    // at every message: its text, the workers then running and the size of every file
    struct Stand {
        std::string text;
        int arbeiter;
        std::map<std::string, uintmax_t> größen;
    };
    struct Rekorder : Meldungsrekorder {
        std::vector<Stand> stände;
        std::optional<Dateigrenze>* grenze = nullptr;
        long fehler_bis_frei = 0;  // write failures until the disk has room again
        void Zeigen(const std::string& text) override {
            Meldungsrekorder::Zeigen(text);
            Stand s{text, Zeilenlauf_Arbeiter(), {}};
            for (const auto& e : fs::directory_iterator(Pfade.Ergebnispfad))
                if (e.is_regular_file()) s.größen[e.path().filename().string()] = e.file_size();
            stände.push_back(s);
            if (Schreibfehler(text) && --fehler_bis_frei == 0) grenze->reset();
        }
    };
    bool grenze_gesetzt = true;
    auto lauf = [&](int fäden, std::vector<Stand>& stände) {
        Rechenfäden_Festlegen(fäden);
        if (f.versperrt) fs::create_directory(Ergebnis(f.versperrt));
        std::optional<Dateigrenze> grenze;
        grenze.emplace(GRENZE);
        grenze_gesetzt = grenze->gesetzt();
        Rekorder rekorder;
        rekorder.grenze = &grenze;
        rekorder.fehler_bis_frei = std::count_if(f.meldungen.begin(), f.meldungen.end(), Schreibfehler);
        if (grenze_gesetzt) {
            Bis_Zum_Ende(Einzeln_Starten("5"));
            EXPECT_FALSE(grenze.has_value()) << "not every file of the case failed";
        }
        grenze.reset();
        EXPECT_FALSE(Zeilenlauf_Läuft());
        EXPECT_EQ(Zeilenlauf_Arbeiter(), 0);
        stände = rekorder.stände;
        return Ergebnisse_Abräumen();
    };
    std::vector<Stand> allein_stände;
    const Dateiinhalte allein = lauf(1, allein_stände);
    if (!grenze_gesetzt) GTEST_SKIP() << "the file size limit cannot be set";
    // the values file stopped in the middle of the walk
    for (const Teilgeschrieben& g : f.gescheitert)
        if (std::string(g.datei) == "Quor.dat") {
            const std::string& werte = allein.at("Quor.dat");
            EXPECT_LT(std::count(werte.begin(), werte.end(), '\n'), 219 * 197 / 2);
        }

    for (int fäden : {1, 2, Maschinenfäden()}) {
        SCOPED_TRACE(std::to_string(fäden) + " threads");
        std::vector<Stand> stände = allein_stände;
        const Dateiinhalte dateien = fäden == 1 ? allein : lauf(fäden, stände);
        std::vector<std::string> texte;
        for (const Stand& s : stände) texte.push_back(s.text);
        ASSERT_EQ(texte, f.meldungen);
        // a write failure comes during the pass, with the workers running; the others before it
        for (const Stand& s : stände)
            EXPECT_EQ(s.arbeiter, Schreibfehler(s.text) && fäden > 1 ? fäden : 0) << s.text;
        for (const Teilgeschrieben& g : f.gescheitert) {
            SCOPED_TRACE(g.datei);
            const auto& bei_meldung = stände[g.meldung].größen;
            ASSERT_EQ(bei_meldung.count(g.datei), 1u);
            ASSERT_EQ(dateien.count(g.datei), 1u);
            EXPECT_GT(bei_meldung.at(g.datei), 0u);
            EXPECT_EQ(dateien.at(g.datei).size(), bei_meldung.at(g.datei));
        }
        if (fäden > 1) Gleich(allein, dateien, "workers");
    }
}

INSTANTIATE_TEST_SUITE_P(Schreibfehler, Parallellauf_Schreibfehler, ::testing::ValuesIn(SCHREIBFEHLER),
                         [](const ::testing::TestParamInfo<Schreibfehlerfall>& i) { return std::string(i.param.name); });

}  // namespace
