// The finished one-station map of the sample terrain (Lake Erie shore, side 10 km, step 3) answers
// the user: pointer values against the values file, markers through a redraw and their deletion,
// the overlay switches and the region choice, and the service circle, with the menus around them.
#include "display/ui/FunkProg.h"

#include "Kartenfenster_Umgebung.h"
#include "../Testzahlen.h"
#include "../catalogue/Importdatei.h"
#include "catalogue/ui/Antennen_FN.h"
#include "catalogue/ui/Antennenkatalog.h"
#include "../Wertedatei.h"
#include "display/Kartendialogregeln.h"
#include "display/Overlaydaten.h"
#include "display/ui/Ansichtsdialoge.h"
#include "display/ui/Einzelergebnis.h"
#include "display/ui/Schwellendialoge.h"
#include "engine/Ausbreitungskurven.h"
#include "engine/Profil.h"
#include "input/ui/Eingabe.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildfeld.h"
#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Koordinatentexte.h"
#include "startup/ui/Farbdialoge.h"
#include "../Fensterecke.h"
#include "../Warten.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int SPALTEN = 219;  // cells per row of the walk at step 3

using Zeile = Wertezeile;

class Fertige_Karte : public Kartenfenster_Test {
protected:
    void SetUp() override {
        Kartenfenster_Test::SetUp();
        FunkProg::Laufstart = [] { Berechnung_Starten(); };
        Probestation_Setzen();
        Regionsliste = {};
    }
    void TearDown() override {
        if (Antennenkatalog_Geladen()) Antennenkatalog_Fenster().hide();
        if (Antennen_FN* a = Antennen_FN_Fenster()) a->close();
        if (eingabe_benutzt) Eingabe_Form()->hide();
        Laufdateien_Schliessen();
        Regionsliste = {};
        Kartenfenster_Test::TearDown();
    }
    // The run to its end, ticked as the timer would tick it.
    FunkProg* Fertig() {
        FunkProg_Zeigen();
        FunkProg* f = FunkProg_Fenster();
        f->SePosM->click();
        for (int t = 0; f->Timer1->isActive() && t < 100000; ++t) f->Timer1_Timer();
        EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, JA);
        EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
        meldungen.Texte.clear();
        return f;
    }
    std::string Ergebnis(const std::string& name) const { return Pfade.Ergebnispfad + "/" + name; }

    // The station of the set-up typed into the emptied input form box by box, as the user moves
    // to each with Tab; the site height is left to the terrain.
    Eingabe* Station_Eintippen() {
        eingabe_benutzt = true;
        Eingabe* e = Eingabe_Form();
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(e, Wartefrist_ms));
        // the statistical model, whatever an earlier use of the form left chosen (its time box)
        Text_Setzen(e->BerMA, Sprachtexte[54]);
        const std::pair<const char*, const char*> boxen[] = {
            {"Fst_Name", "Richtfunk Nord"}, {"Deg1", "41"}, {"NSEW1", "N"}, {"Min1", "30"}, {"Sec1", "0"},
            {"Deg2", "81"}, {"NSEW2", "W"}, {"Min2", "36"}, {"Sec2", "0"}, {"TxAh", "50"}, {"RxAh", "10"},
            {"TxF", "100"}, {"TxLstg", "1"}, {"TxLD", "kW"}, {"KaDä", "0"}, {"AntGW", "0"}, {"BezA", "E"},
            {"AziE", "0"}, {"TimeI", "50"}, {"ErsteE", "75"}, {"ZweiteE", "85"}, {"DritteE", "95"}, {"SetLE", "10"}};
        for (const auto& [name, text] : boxen) {
            QWidget* w = e->Element(name);
            EXPECT_NE(w, nullptr) << name;
            if (!w) continue;
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w, QString::fromUtf8(text));
            EXPECT_TRUE(meldungen.Texte.empty()) << name << ": " << meldungen.Texte.front();
        }
        e->Element("Fst_Name")->setFocus(Qt::TabFocusReason);
        return e;
    }
    // A mouse click on an option button's circle.
    static void Option_Klicken(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }

    bool eingabe_benutzt = false;
};

// The cells of the two runs compared around the station (41.5 N, 81.6 W) with the main direction
// north: those more than 120 degrees off it weaker by `dämpfung`, those within 60 degrees as the
// omnidirectional run has them. Thousands of each, the few cells next to the station aside.
void Hinten_Gedämpft(const std::vector<Zeile>& rund, const std::vector<Zeile>& gerichtet, double dämpfung) {
    ASSERT_EQ(gerichtet.size(), rund.size());
    int hinten = 0, vorn = 0;
    for (size_t i = 0; i < rund.size(); ++i) {
        const double dn = rund[i].breite - 41.5, de = (rund[i].länge + 81.6) * std::cos(41.5 * M_PI / 180);
        if (std::hypot(dn, de) < 0.01) continue;  // near the station the path is a few points only
        const double richtung = std::atan2(de, dn) * 180 / M_PI;  // from north, east positive
        if (std::fabs(richtung) > 120) {
            EXPECT_NEAR(rund[i].wert - gerichtet[i].wert, dämpfung, 0.011) << i;
            ++hinten;
        } else if (std::fabs(richtung) < 60) {
            EXPECT_NEAR(rund[i].wert - gerichtet[i].wert, 0.0, 0.011) << i;
            ++vorn;
        }
    }
    EXPECT_GT(hinten, 5000);
    EXPECT_GT(vorn, 5000);
}

TEST_F(Fertige_Karte, PointerShowsPositionHeightAndTheValueOfItsCell) {
    FunkProg* f = Fertig();
    const auto zeilen = Wertedatei_Lesen(Ergebnis("Quor.dat"));
    ASSERT_EQ(zeilen.size(), 219u * 197u);
    Einzelergebnis& e = Einzelergebnis_Fenster();
    EXPECT_FALSE(e.isVisible());

    struct Fall {
        int spalte, zeile;
    } zellen[] = {{0, 0}, {50, 40}, {109, 98}, {200, 150}, {217, 194}, {218, 195}};
    for (const Fall& z : zellen) {
        const Zeile& soll = zeilen[static_cast<size_t>(z.zeile) * SPALTEN + z.spalte];
        // every pixel of the cell's block that lies on the picture (655 x 588)
        for (int d : {1, 0, 2}) {
            const QPoint punkt(3 * z.spalte + d, 3 * z.zeile + d);
            // (0, 0) is QTest's "the middle of the widget"
            if (punkt.x() >= 655 || punkt.y() >= 588 || punkt.isNull()) continue;
            ASSERT_TRUE(Zeiger_Bewegen(f->PictFst, punkt));
            ASSERT_TRUE(e.isVisible());
            EXPECT_EQ(e.LabWert[0]->text().toStdString(), Format(soll.wert, "###0.0") + " dB\xC2\xB5V/m")
                << z.spalte << "," << z.zeile << " pixel " << d;
            if (d != 1) continue;
            // the position of the centre pixel is the cell's position in the values file
            std::string koo;
            Koordinaten_Text(soll.breite, soll.länge, koo);
            EXPECT_EQ(e.LabKoo->text().toStdString(), koo) << z.spalte << "," << z.zeile;
            int16_t h, k;
            Höhe_Morpho_Punkt(soll.breite, soll.länge, h, k);
            EXPECT_EQ(e.LabHö->text().toStdString(), Format(h, "###0") + " m");
        }
    }
    EXPECT_EQ(e.Label3->text(), "T141");
    EXPECT_EQ(e.windowTitle(), "T137");
    EXPECT_FALSE(e.LabWert[1]->isVisible());
    // one station: the window's place and size by the table of the one-station case
    EXPECT_TRUE(Steht_Bei(&e, QPoint(static_cast<int>(std::lround(0.72 * 1024)), static_cast<int>(std::lround(0.34 * 737)))));
    EXPECT_EQ(e.height(), static_cast<int>(std::lround(0.28 * 737)));

    // the pointer on the window outside the map hides the window; on the frame's inside it stays
    ASSERT_TRUE(Zeiger_Bewegen(f->Fläche, QPoint(30, 300)));
    EXPECT_FALSE(e.isVisible());
    ASSERT_TRUE(Zeiger_Bewegen(f->PictFst, QPoint(10, 10)));
    EXPECT_TRUE(e.isVisible());
    ASSERT_TRUE(Zeiger_Bewegen(f->Fläche, QPoint(61, 300)));  // on the frame's left column
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(Fertige_Karte, MarkerSurvivesTheRedrawAndTheOverlayDialogDeletesAll) {
    FunkProg* f = Fertig();
    const QImage ohne = f->PictFst->Bild();
    MMtext& m = MMtext_Fenster();

    // a right click asks nothing
    QTest::mouseClick(f->PictFst, Qt::RightButton, {}, QPoint(200, 150));
    EXPECT_TRUE(meldungen.Texte.empty());

    // a "No" sets nothing
    meldungen.Antworten = {false};
    QTest::mouseClick(f->PictFst, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(meldungen.Fragen_Texte, std::vector<std::string>{"T143"});
    EXPECT_EQ(Marken.Marken_Index, -1);
    EXPECT_FALSE(m.isVisible());

    QTest::mouseClick(f->PictFst, Qt::LeftButton, {}, QPoint(200, 150));
    ASSERT_EQ(Marken.Marken_Index, 0);
    EXPECT_EQ(Marken.Marke_X[0], 200);
    EXPECT_EQ(Marken.Marke_Y[0], 150);
    EXPECT_EQ(Anzeigeoptionen.Zeige_Marken, JA);
    ASSERT_TRUE(m.isVisible());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, NEIN);
    // the cross: columns 197..203 of row 150 and rows 147..153 of column 200
    const QImage mit_kreuz = f->PictFst->Bild();
    for (int d = -3; d <= 3; ++d) {
        EXPECT_EQ(mit_kreuz.pixelColor(200 + d, 150), QColor(Qt::black)) << d;
        EXPECT_EQ(mit_kreuz.pixelColor(200, 150 + d), QColor(Qt::black)) << d;
    }
    EXPECT_FALSE(f->PictFst->AutoRedraw());

    ASSERT_TRUE(QTest::qWaitForWindowActive(&m, Wartefrist_ms));
    EXPECT_TRUE(m.TextEin->hasFocus());
    QTest::keyClicks(m.TextEin, "Turm");
    QTest::keyClick(m.TextEin, Qt::Key_Return);
    EXPECT_TRUE(m.TTFert->hasFocus());
    QTest::keyClick(m.TTFert, Qt::Key_Return);  // the second Enter presses the button
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(Marken.Marke_Text[0], "Turm");
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
    const QImage gesetzt = f->PictFst->Bild();
    EXPECT_NE(gesetzt, mit_kreuz);  // the text below the cross

    // the redraw puts the marker back at the same pixels with the same look
    Darstellung_Aufbauen();
    EXPECT_EQ(f->PictFst->Bild(), gesetzt);

    // a second marker, Enter in the empty box: no text, the map answers again
    QTest::mouseClick(f->PictFst, Qt::LeftButton, {}, QPoint(400, 500));
    ASSERT_TRUE(m.isVisible());
    QTest::keyClick(m.TextEin, Qt::Key_Return);
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(Marken.Marken_Index, 1);
    EXPECT_EQ(Marken.Marke_Text[1], "");
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);

    // the 101st marker: text 144 before any question, nothing changes
    const QImage hundert = f->PictFst->Bild();
    Marken.Marken_Index = 99;
    meldungen.Texte.clear();
    meldungen.Fragen_Texte.clear();
    QTest::mouseClick(f->PictFst, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T144"});
    EXPECT_TRUE(meldungen.Fragen_Texte.empty());
    EXPECT_EQ(Marken.Marken_Index, 99);
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(f->PictFst->Bild(), hundert);
    Marken.Marken_Index = 1;

    // the overlay dialog deletes them all
    f->Darst->trigger();
    DarstAusw& d = DarstAusw_Fenster();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, NEIN);
    EXPECT_TRUE(d.Schalter[5]->isChecked());  // DarstMM
    ASSERT_TRUE(d.MML->isEnabled());
    d.MML->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Marken.Marken_Index, -1);
    EXPECT_EQ(Marken.Marke_Text[0], "");
    EXPECT_FALSE(d.MML->isEnabled());
    EXPECT_EQ(f->PictFst->Bild(), ohne);
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
}

// Every switch of the overlay dialog in turn: off and redrawn, on again and redrawn, which must
// give back the picture with all of them on. The names of the switches whose group left the
// picture unchanged.
std::vector<std::string> Schalter_Ohne_Wirkung(FunkProg* f) {
    f->Darst->trigger();
    DarstAusw& d = DarstAusw_Fenster();
    for (QCheckBox* c : d.Schalter)
        if (!c->isChecked()) c->click();
    EXPECT_EQ(Anzeigeoptionen.Zeige_Seegrenzen, JA);
    d.DarstAuswZ->click();
    EXPECT_FALSE(d.isVisible());
    const QImage alle = f->PictFst->Bild();

    std::vector<std::string> ohne_wirkung;
    for (QCheckBox* c : d.Schalter) {
        f->Darst->trigger();
        c->click();
        d.DarstAuswZ->click();
        if (f->PictFst->Bild() == alle) ohne_wirkung.push_back(c->objectName().toStdString());
        f->Darst->trigger();
        c->click();
        d.DarstAuswZ->click();
        EXPECT_EQ(f->PictFst->Bild(), alle) << c->objectName().toStdString();
    }
    return ohne_wirkung;
}

void Marke_Setzen(FunkProg* f, QPoint p) {
    QTest::mouseClick(f->PictFst, Qt::LeftButton, {}, p);
    MMtext_Fenster().TTFert->click();
}

TEST_F(Fertige_Karte, EachOverlaySwitchRemovesAndRestoresItsGroup) {
    FunkProg* f = Fertig();
    Marke_Setzen(f, QPoint(100, 100));  // so that the markers' switch has something to show
    // the sample data have nothing of these groups in this area
    EXPECT_EQ(Schalter_Ohne_Wirkung(f),
              (std::vector<std::string>{"DarstBord_L", "DarstBord_S", "DarstFluss", "DarstBWS", "DarstOrte"}));
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T143"});
}

// One line-file record: ten vertices along the parallel `breite` from `länge0` eastwards, each
// vertex longitude then latitude in radians (little-endian doubles), then the reference point.
std::string Liniensatz(double breite, double länge0, double schritt) {
    std::string s;
    auto anhängen = [&s](double grad) {
        const double bogen = grad * 3.14159265358979 / 180;
        uint64_t u;
        std::memcpy(&u, &bogen, sizeof u);
        for (int i = 0; i < 8; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
    };
    for (int k = 0; k < 10; ++k) {
        anhängen(länge0 + schritt * k);
        anhängen(breite);
    }
    anhängen(länge0 + 4.5 * schritt);
    anhängen(breite);
    return s;
}

// The groups the sample area lacks, from files of their own: a line of each line group on a
// parallel of its own, and one village (in every villages file, so the town switches, which
// choose the file, do not change it).
TEST_F(Fertige_Karte, SwitchesOfTheGroupsTheSampleAreaLacks) {
    FunkProg* f = Fertig();
    Marke_Setzen(f, QPoint(100, 100));
    const std::string daten = Pfade.Ergebnispfad + "/../Daten";
    struct Gruppe {
        const char* datei;
        double breite;
    } gruppen[] = {{"Bord_L/a.000", 41.52}, {"Bord_S/a.000", 41.51}, {"River/a.RIV", 41.49}, {"BWS/a.BWS", 41.48}};
    for (const Gruppe& g : gruppen) {
        const fs::path p = fs::path(daten) / "Border" / g.datei;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << Liniensatz(g.breite, -81.64, 0.008);
    }
    fs::create_directories(daten + "/Border/Villages");
    char dorf[81];
    std::snprintf(dorf, sizeof dorf, "%-50s%s%s", "Dorf", Fest(-81.58, 5, 15, true).c_str(), Fest(41.505, 5, 15).c_str());
    for (int n = 1; n <= 8; ++n)
        std::ofstream(daten + "/Border/Villages/Villages" + std::to_string(n) + ".dat", std::ios::binary) << dorf << "\r\n";
    Pfade.Datenpfad = daten;
    EXPECT_EQ(Schalter_Ohne_Wirkung(f),
              (std::vector<std::string>{"DarstKleinStd", "DarstMittStd", "DarstGrStd", "DarstKüste"}));
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T143"});
}

TEST_F(Fertige_Karte, ChosenRegionsAreDrawnAtTheNextRedraw) {
    FunkProg* f = Fertig();
    // a data folder with two regions: a square around the station and one far away
    const std::string daten = Pfade.Ergebnispfad + "/../Daten";
    fs::create_directories(daten + "/Border/Regions");
    fs::create_directories(daten + "/Border/Regionen");
    std::ofstream(daten + "/Border/Regions/Reg01.dat") << "\"Fern\"\r\n";
    std::ofstream(daten + "/Border/Regionen/Reg01.dat") << "\"Fern\"\r\n10,50\r\n11,50\r\n11,51\r\n";
    std::ofstream(daten + "/Border/Regions/Reg02.dat") << "\"Quadrat\"\r\n";
    std::ofstream(daten + "/Border/Regionen/Reg02.dat")
        << "\"Quadrat\"\r\n-81.62,41.48\r\n-81.58,41.48\r\n-81.58,41.52\r\n-81.62,41.52\r\n-81.62,41.48\r\n";
    Pfade.Datenpfad = daten;
    Regionen_Einlesen();
    ASSERT_EQ(Regionsliste.Regionen_Anzahl, 2);
    Anzeigeoptionen = {};
    Darstellung_Aufbauen();
    const QImage ohne = f->PictFst->Bild();

    f->Darst->trigger();
    DarstAusw_Fenster().Regionen->click();
    Regionen_Auswahl& r = Regionen_Auswahl_Fenster();
    ASSERT_TRUE(r.isVisible());
    EXPECT_TRUE(DarstAusw_Fenster().isVisible());
    ASSERT_EQ(r.List1->count(), 2);
    EXPECT_EQ(r.List1->item(1)->text(), "   02  Quadrat");
    QTest::mouseClick(r.List1->viewport(), Qt::LeftButton, {}, r.List1->visualItemRect(r.List1->item(1)).center());
    EXPECT_EQ(r.List1->item(1)->text(), "x  02  Quadrat");
    EXPECT_EQ(r.List1->item(0)->text(), "   01  Fern");
    r.Command1->click();
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(f->PictFst->Bild(), ohne);  // nothing is redrawn yet

    DarstAusw_Fenster().DarstAuswZ->click();
    const QImage mit = f->PictFst->Bild();
    EXPECT_NE(mit, ohne);
    // the square's outline in the region colour, its name inside it
    const auto& c = Programmeinstellungen.Farbtabelle[13];
    int umriss = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixelColor(x, y) != ohne.pixelColor(x, y) && mit.pixelColor(x, y) == QColor(c[0], c[1], c[2])) ++umriss;
    EXPECT_GT(umriss, 400);

    // the space key on the line takes the mark off again
    f->Darst->trigger();
    DarstAusw_Fenster().Regionen->click();
    r.List1->setFocus();
    r.List1->setCurrentRow(1);
    QTest::keyClick(r.List1, Qt::Key_Space);
    EXPECT_EQ(r.List1->item(1)->text(), "   02  Quadrat");
    r.Command1->click();
    DarstAusw_Fenster().DarstAuswZ->click();
    EXPECT_EQ(f->PictFst->Bild(), ohne);
}

TEST_F(Fertige_Karte, ServiceCircleAtTheRadiusGiven) {
    FunkProg* f = Fertig();
    Anzeigeoptionen = {};
    Darstellung_Aufbauen();
    const QImage ohne = f->PictFst->Bild();
    ASSERT_TRUE(f->VKrei->isEnabled());

    f->VKrei->trigger();
    RadiusE& d = RadiusE_Fenster();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.RE->text(), "0.0");
    EXPECT_EQ(d.RE->selectedText(), "0.0");
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, NEIN);
    EXPECT_TRUE(f->PictFst->AutoRedraw());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d, Wartefrist_ms));
    d.RE->setFocus();

    // above half the side (5 km) refused as typed
    QTest::keyClicks(d.RE, "5.1");
    EXPECT_EQ(meldungen.Texte, (std::vector<std::string>{"T377"}));
    EXPECT_EQ(d.RE->text(), "");
    meldungen.Texte.clear();
    QTest::keyClicks(d.RE, "5");
    EXPECT_TRUE(meldungen.Texte.empty());
    Text_Setzen(d.RE, "");
    QTest::keyClicks(d.RE, "2");
    QTest::keyClick(d.RE, Qt::Key_Return);
    EXPECT_TRUE(d.RaÜ->hasFocus());
    d.RaÜ->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Anzeigezustand.Versorgungsradius, 2.0f);
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);

    // 2 km at 10 km over 656 pixels: 131 pixels (131.2 rounded)
    const QImage mit = f->PictFst->Bild();
    const int x0 = Funkstelle.Sender_X[0], y0 = Funkstelle.Sender_Y[0];
    for (auto [dx, dy] : {std::pair{131, 0}, {-131, 0}, {0, 131}, {0, -131}})
        EXPECT_EQ(mit.pixelColor(x0 + dx, y0 + dy), QColor(Qt::black)) << dx << "," << dy;
    int innen = 0, ring = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x) {
            if (mit.pixelColor(x, y) == ohne.pixelColor(x, y)) continue;
            const double r = std::hypot(x - x0, y - y0);
            if (r < 130) ++innen;
            else if (r <= 132) ++ring;
        }
    EXPECT_EQ(innen, 0);
    EXPECT_GT(ring, 600);  // most of the 2 pi 131 pixels of the circle

    // cancelling keeps the radius and switches persistent drawing off again
    f->VKrei->trigger();
    EXPECT_EQ(d.RE->text(), "2.0");
    d.RadAbb->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(f->PictFst->AutoRedraw());
    EXPECT_EQ(Anzeigezustand.Versorgungsradius, 2.0f);
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);

    // an empty box draws no circle
    f->VKrei->trigger();
    Text_Setzen(d.RE, "");
    d.RaÜ->click();
    EXPECT_EQ(Anzeigezustand.Versorgungsradius, 0.0f);
    EXPECT_EQ(f->PictFst->Bild(), ohne);
}

TEST_F(Fertige_Karte, MenusBeforeDuringAndAfterTheDialogs) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    // a fresh window: nothing of a result can be chosen
    for (QAction* a : {f->Darst, f->Schwellen, f->VKrei, f->Bilderwahl}) EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(DarstAusw_Fenster().MML->isEnabled());
    f = Fertig();
    for (QAction* a : {f->Darst, f->Schwellen, f->VKrei, f->Farben, f->BDRU, f->BSPU, f->EineNeu, f->Mehr})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(f->Bilderwahl->isEnabled());

    // the threshold dialog: locked while open, the recolouring opens them again
    f->Schwellen->trigger();
    for (QAction* a : {f->Schwellen, f->Darst, f->Farben}) EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(f->VKrei->isEnabled());
    Neue_Schwellen& s = Neue_Schwellen_Fenster();
    Text_Setzen(s.NS[0], "80");
    Text_Setzen(s.NS[1], "90");
    Text_Setzen(s.NS[2], "100");
    s.NSÜ->click();
    for (QAction* a : {f->Darst, f->Schwellen, f->VKrei, f->Farben, f->BDRU, f->BSPU, f->EineNeu, f->Mehr})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);

    // the station pass's picture in the new classes, cell by cell from the values file
    const auto zeilen = Wertedatei_Lesen(Ergebnis("Quor.dat"));
    ASSERT_EQ(zeilen.size(), 219u * 197u);
    for (const char* name : {"Quor_00_values.BMP", "Quor_only_values.BMP"}) {
        QImage bild(QString::fromStdString(Ergebnis(name)));
        ASSERT_EQ(bild.size(), QSize(655, 588));
        int falsch = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const float v = zeilen[static_cast<size_t>(y / 3) * SPALTEN + x / 3].wert;
                const int k = v < 80 ? 1 : v < 90 ? 2 : v < 100 ? 3 : 4;
                const auto& c = Programmeinstellungen.Farbtabelle[k];
                if (bild.pixelColor(x, y) != QColor(c[0], c[1], c[2])) ++falsch;
            }
        EXPECT_EQ(falsch, 0) << name;
    }

    // the overlay and circle dialogs leave the menus as they are
    f->Darst->trigger();
    f->VKrei->trigger();
    for (QAction* a : {f->Darst, f->Schwellen, f->VKrei, f->Farben}) EXPECT_TRUE(a->isEnabled());
    RadiusE_Fenster().RadAbb->click();
    DarstAusw_Fenster().DarstAuswZ->click();
    for (QAction* a : {f->Darst, f->Schwellen, f->VKrei, f->Farben, f->EineNeu, f->Mehr}) EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(meldungen.Texte.empty());
}

// The colour dialog's apply button over a finished map repaints it in the new colours.
TEST_F(Fertige_Karte, ColourDialogApplyRecoloursTheMap) {
    Fertig();
    const QColor neu[5] = {{}, {10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {100, 110, 120}};
    for (int k = 1; k <= 4; ++k) {
        auto& c = Programmeinstellungen.Farbtabelle[k];
        c[0] = static_cast<uint8_t>(neu[k].red());
        c[1] = static_cast<uint8_t>(neu[k].green());
        c[2] = static_cast<uint8_t>(neu[k].blue());
    }
    FarbEF_Zeigen();
    FarbEF_Fenster()->FarbZB->click();
    EXPECT_FALSE(FarbEF_Fenster()->isVisible());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
    const auto zeilen = Wertedatei_Lesen(Ergebnis("Quor.dat"));
    ASSERT_EQ(zeilen.size(), 219u * 197u);
    QImage bild(QString::fromStdString(Ergebnis("Quor_00_values.BMP")));
    ASSERT_EQ(bild.size(), QSize(655, 588));
    int falsch = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const float v = zeilen[static_cast<size_t>(y / 3) * SPALTEN + x / 3].wert;
            const int k = v < 75 ? 1 : v < 85 ? 2 : v < 95 ? 3 : 4;
            if (bild.pixelColor(x, y) != neu[k]) ++falsch;
        }
    EXPECT_EQ(falsch, 0);
    EXPECT_TRUE(meldungen.Texte.empty());
}

// A catalogue pattern of 20 dB towards the back weakens the cells behind the antenna by exactly
// that, and leaves the cells in front as the omnidirectional run has them.
TEST_F(Fertige_Karte, CataloguePatternWeakensTheCellsBehindTheAntenna) {
    Fertig();
    const auto rund = Wertedatei_Lesen(Ergebnis("Quor.dat"));
    ASSERT_EQ(rund.size(), 219u * 197u);
    Anzeige_Verlassen();
    Entladenes_Löschen();

    // 0 dB within 80 degrees of north (the azimuth 0), 20 dB from 100 to 260 degrees
    Diagrammtabelle muster{};
    for (int i = 0; i < 3600; ++i) {
        const double a = i / 10.0, ab = std::min(a, 360 - a);  // angle off the main direction
        muster[static_cast<size_t>(i)] = static_cast<float>(ab <= 80 ? 0 : ab >= 100 ? 20 : (ab - 80));
    }
    auto& f = Funkstelle;
    f.Diagrammart_Horizontal[0] = "CAT";
    f.Katalogantenne_Horizontal[0] = "Richtantenne";
    f.Antennen_Azimut_Text[0] = "0";
    Stationsdiagramme[0].Katalogdiagramm_Horizontal = muster;
    Antennendiagramme.Katalogdiagramm_Horizontal = muster;
    Fertig();
    Hinten_Gedämpft(rund, Wertedatei_Lesen(Ergebnis("Quor.dat")), 20.0);
}

// The same pattern the way the user brings it in: a pattern file imported from the antenna
// catalogue window, its horizontal entry taken over for the station typed into the input form,
// and the map of the committed station against the map of the same station typed in
// omnidirectional.
TEST_F(Fertige_Karte, ImportedPatternTakenOverOnTheInputFormWeakensTheCellsBehindTheAntenna) {
    fs::create_directory(ordner.pfad / "Station_data");
    fs::create_directory(ordner.pfad / "Antenna_data");
    fs::create_directory(ordner.pfad / "Import");
    // whole degrees: 0 dB within 80 degrees of the main direction, 20 dB from 100 to 260 degrees
    const auto horizontal = Importebene([](int g) {
        const int ab = std::min(g, 360 - g);
        return std::to_string(ab <= 80 ? 0 : ab >= 100 ? 20 : ab - 80);
    });
    const auto vertikal = Importebene([](int) { return "0"; });
    std::ofstream(ordner.pfad / "Import/yagi.txt", std::ios::binary)
        << Importdatei(horizontal, vertikal, "NAME Yagi 5.\r\nFREQUENCY 100\r\n");

    Eingabe_Felder_Leeren();
    Eingabe_Zeigen();
    Eingabe* e = Station_Eintippen();
    QTest::mouseClick(e->WeiterB, Qt::LeftButton);
    ASSERT_TRUE(meldungen.Texte.empty()) << meldungen.Texte.front();
    // the typed station is the set-up's
    EXPECT_EQ(Funkstelle.Diagrammart_Horizontal[0], "ND");
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 41.5, 1e-12);
    EXPECT_NEAR(Funkstelle.Länge_Dezimal[0], -81.6, 1e-12);
    EXPECT_EQ(Funkstelle.Frequenz_MHz[0], 100);
    EXPECT_NEAR(Funkstelle.ERP_Funkstelle[0], 30, 1e-12);
    FunkProg* karte = Fertig();
    const auto rund = Wertedatei_Lesen(Ergebnis("Quor.dat"));
    ASSERT_EQ(rund.size(), 219u * 197u);

    // a new calculation: the form again, emptied
    karte->EineNeu->trigger();
    Entladenes_Löschen();
    e = Station_Eintippen();
    Option_Klicken(e->AHKat);
    Antennenkatalog& k = Antennenkatalog_Fenster();
    ASSERT_TRUE(k.isVisible());
    QTest::mouseClick(k.Auto, Qt::LeftButton);
    Antennen_FN* wahl = Antennen_FN_Fenster();
    ASSERT_NE(wahl, nullptr);
    ASSERT_TRUE(wahl->Ordner_Setzen((ordner.pfad / "Import").string()));
    const auto datei = wahl->FileA->findItems(QStringLiteral("yagi.txt"), Qt::MatchExactly);
    ASSERT_EQ(datei.size(), 1);
    QTest::mouseClick(wahl->FileA->viewport(), Qt::LeftButton, {}, wahl->FileA->visualItemRect(datei.front()).center());
    EXPECT_FALSE(wahl->isVisible());
    ASSERT_TRUE(meldungen.Texte.empty()) << meldungen.Texte.front();
    const auto zeile = k.Antennenliste->findItems(QStringLiteral("Yagi 5_100MHz_Hor"), Qt::MatchExactly);
    ASSERT_EQ(zeile.size(), 1);
    EXPECT_EQ(k.Antennenliste->findItems(QStringLiteral("Yagi 5_100MHz_Ver"), Qt::MatchExactly).size(), 1);
    QTest::mouseClick(k.Antennenliste->viewport(), Qt::LeftButton, {}, k.Antennenliste->visualItemRect(zeile.front()).center());
    QTest::mouseClick(k.AÜ, Qt::LeftButton);
    EXPECT_FALSE(k.isVisible());
    EXPECT_EQ(e->KatH->text(), QStringLiteral("Yagi 5_100MHz_Hor"));
    EXPECT_TRUE(e->KatV->text().isEmpty());

    QTest::mouseClick(e->WeiterB, Qt::LeftButton);
    ASSERT_TRUE(meldungen.Texte.empty()) << meldungen.Texte.front();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(Funkstelle.Diagrammart_Horizontal[0], "CAT");
    EXPECT_EQ(Funkstelle.Katalogantenne_Horizontal[0], "Yagi 5_100MHz_Hor");
    EXPECT_EQ(Funkstelle.Diagrammart_Vertikal[0], "ND");
    Fertig();
    Hinten_Gedämpft(rund, Wertedatei_Lesen(Ergebnis("Quor.dat")), 20.0);
}

}  // namespace
