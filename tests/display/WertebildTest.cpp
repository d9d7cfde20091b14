// Recolouring a finished several-station map and choosing its view, on hand-filled grids of three
// stations (no terrain and no propagation): every saved picture against the classes written out
// here, the picture format, the refusals of the view choice and the menus around these dialogs.
// Then a three-station run of the sample terrain: the pointer values, the threshold dialog in every
// view and the legend after it, against the grids the run filled.
#include "display/ui/Wertebild.h"

#include "Kartenfenster_Umgebung.h"
#include "../Ordnerinhalt.h"
#include "display/ui/Ansichtsdialoge.h"
#include "display/ui/Einzelergebnis.h"
#include "display/ui/Schwellendialoge.h"
#include "engine/Ausbreitungskurven.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildfeld.h"
#include "platform/ui/Fensteraktivierung.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "platform/ui/Steuerereignisse.h"
#include "run/Stationslauf.h"
#include "run/ui/Einzellauf.h"
#include "startup/ui/Farbdialoge.h"
#include "../Fensterecke.h"
#include "../Warten.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int SPALTEN = 219, ZEILEN = 197;  // the walk of the sample run at step 3

// The classes written out on their own, for thresholds t and protection ratio 6 dB; stations 0
// and 1 share 100 MHz, station 2 is on 101 MHz.
struct Klassen {
    float t1, t2, t3;
    int Wert(float v) const { return v < t1 ? 1 : v < t2 ? 2 : v < t3 ? 3 : 4; }
    int Zelle(int ansicht, int c, int r) const {
        auto v = [&](int i) { return Ergebnisraster.Wert(i, c, r); };
        if (ansicht >= 0) return Wert(v(ansicht));
        if (ansicht == -1) return Wert(std::max({-9999.9f, v(0), v(1), v(2)}));
        int b = -1;
        float best = -999.9f;
        for (int i = 0; i < 3; ++i)
            if (v(i) > best) best = v(i), b = i;
        if (b < 0 || !(best > t1)) return 1;
        const int partner = b == 2 ? -1 : 1 - b;
        return partner >= 0 && std::fabs(best - v(partner)) < 6.0f ? 12 : 11;
    }
};

class Neufärbung : public Kartenfenster_Test {
protected:
    void SetUp() override {
        Kartenfenster_Test::SetUp();
        // the view dialog keeps its last choice while the program runs: each test loads it afresh
        Wahl_Bilder_Entladen();
        Ergebnisraster = {};
        Rasterlauf = {};
        auto& l = Laufparameter;
        l.Anzahl_Funkstellen = 3;
        l.Aktuelle_Funkstelle = -1;
        l.Schwelle1 = 30;
        l.Schwelle2 = 45;
        l.Schwelle3 = 60;
        l.Schwelle1_Text = "30";
        l.Schwelle2_Text = "45";
        l.Schwelle3_Text = "60";
        l.Gleiche_Frequenz = JA;
        l.Schutzabstand_dB = 6;
        l.Seitenlänge_Text = "20";
        auto& f = Funkstelle;
        const int mhz[] = {100, 100, 101};
        const char* namen[] = {"Nord", "Ost", "West"};
        for (int i = 0; i < 3; ++i) {
            f.Funkstelle_Name[i] = namen[i];
            f.Frequenz_MHz[i] = mhz[i];
            f.Sender_X[i] = static_cast<int16_t>(100 + 200 * i);
            f.Sender_Y[i] = 300;
        }
        Programmeinstellungen.Pixelschritt = 3;
        Kartengebiet.Nord_Breite = 41.6;
        Kartengebiet.Süd_Breite = 41.4;
        Kartengebiet.Mitte_Länge = -81.6;
        Kartengebiet.Grad_pro_Pixel = 0.2 / 589;
    }
    void TearDown() override {
        Wahl_Bilder_Fenster().hide();
        Neue_Schwellen_Fenster().hide();
        Einzelergebnis_Fenster().hide();
        Ergebnisraster = {};
        Kartenfenster_Test::TearDown();
    }

    // The map window after a run: picture inside the frame, grids filled by a pattern that
    // crosses every threshold, result ready, display built.
    FunkProg* Fertige_Karte() {
        FunkProg_Zeigen();
        FunkProg* f = FunkProg_Fenster();
        EXPECT_TRUE(Ergebnisraster_Anlegen(3));
        auto& E = Ergebnisraster;
        for (int c = 0; c < E.Spalten; ++c)
            for (int r = 0; r < E.Zeilen; ++r) {
                E.Wert(0, c, r) = 20.0f + 0.25f * static_cast<float>(c % 200);
                E.Wert(1, c, r) = 75.0f - 0.2f * static_cast<float>(r);
                E.Wert(2, c, r) = (c + r) % 7 == 0 ? -10000.0f : 10.0f + 0.1f * static_cast<float>((3 * c + r) % 500);
            }
        Kartenbild_Vorbereiten();
        Anzeigezustand.Ergebnis_Fertig = JA;
        Kartenmenüs_Lauf_Beendet();
        Kartenmenü_Setzen(Kartenmenü::Bilderwahl, true);
        Darstellung_Aufbauen();
        return f;
    }
    std::string Ergebnis(const std::string& name) const { return Pfade.Ergebnispfad + "/" + name; }
    QColor Zeilenfarbe(int k) const {
        const auto& c = Programmeinstellungen.Farbtabelle[k];
        return QColor(c[0], c[1], c[2]);
    }
    // Pixels of a picture that do not have the colour of their cell's class in `ansicht`.
    int Falsche_Pixel(const QImage& bild, int ansicht, const Klassen& k) const {
        const int s = Programmeinstellungen.Pixelschritt;
        int falsch = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) != Zeilenfarbe(k.Zelle(ansicht, x / s, y / s))) ++falsch;
        return falsch;
    }
    int Falsche_Pixel(const std::string& datei, int ansicht, const Klassen& k) const {
        QImage bild(QString::fromStdString(Ergebnis(datei)));
        EXPECT_EQ(bild.size(), QSize(655, 588)) << datei;
        return bild.isNull() ? -1 : Falsche_Pixel(bild, ansicht, k);
    }
};

struct Ansichtsfall {
    int16_t ansicht;
    const char* bild;
};

TEST_F(Neufärbung, EveryViewGetsTheClassesOfTheNewThresholds) {
    for (int schritt : {3, 1}) {
        Programmeinstellungen.Pixelschritt = static_cast<int16_t>(schritt);
        FunkProg* f = Fertige_Karte();
        const Ansichtsfall fälle[] = {{0, "Quor_00_values.BMP"},
                                      {1, "Quor_01_values.BMP"},
                                      {2, "Quor_02_values.BMP"},
                                      {-2, "QUOR_interfere_values.BMP"},
                                      {-1, "QUOR_sum_values.BMP"}};
        for (const Ansichtsfall& fall : fälle) {
            Laufparameter.Aktuelle_Funkstelle = fall.ansicht;
            Laufparameter.Schwelle1 = 40;
            Laufparameter.Schwelle2 = 50.25f;
            Laufparameter.Schwelle3 = 58;
            Wertebild_Neu_Zeichnen();
            const Klassen k{40, 50.25f, 58};
            EXPECT_EQ(Falsche_Pixel(fall.bild, fall.ansicht, k), 0) << fall.bild << " step " << schritt;
            EXPECT_EQ(Falsche_Pixel("Quor_only_values.BMP", fall.ansicht, k), 0) << fall.bild << " step " << schritt;
            // the display was rebuilt from the view's picture (no overlays are switched on here)
            EXPECT_EQ(Falsche_Pixel(f->PictFst->Bild(), fall.ansicht, k), 0) << fall.bild;
            EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
            EXPECT_EQ(Kartenmenü_Frei(Kartenmenü::VKrei), fall.ansicht >= 0);
            EXPECT_TRUE(Kartenmenü_Frei(Kartenmenü::Schwellen));
        }
        FunkProg_Entladen();
        Entladenes_Löschen();
    }
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(Neufärbung, JpegFormatLeavesOnlyTheViewsJpegFiles) {
    Programmeinstellungen.Bildformat = 2;
    Fertige_Karte();
    for (const std::string& n : Ordnerinhalt(Pfade.Ergebnispfad)) fs::remove(Ergebnis(n));
    Laufparameter.Aktuelle_Funkstelle = -2;
    Wertebild_Neu_Zeichnen();
    EXPECT_EQ(Ordnerinhalt(Pfade.Ergebnispfad), (std::set<std::string>{"QUOR_interfere_values.JPG", "Quor_only_values.JPG"}));
    Laufparameter.Aktuelle_Funkstelle = 1;
    Wertebild_Neu_Zeichnen();
    EXPECT_EQ(Ordnerinhalt(Pfade.Ergebnispfad), (std::set<std::string>{"QUOR_interfere_values.JPG", "Quor_01_values.JPG",
                                                                   "Quor_only_values.JPG"}));
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(Neufärbung, NothingWhileAPassTimerRuns) {
    FunkProg* f = Fertige_Karte();
    const QImage vorher = f->PictFst->Bild();
    const TRasterlauf cursor = Rasterlauf;
    Laufparameter.Schwelle1 = 70;
    f->Timer2->start();
    Wertebild_Neu_Zeichnen();
    f->Timer2->stop();
    EXPECT_TRUE(Ordnerinhalt(Pfade.Ergebnispfad).empty());
    EXPECT_EQ(f->PictFst->Bild(), vorher);
    EXPECT_EQ(Rasterlauf.Lauf_Y, cursor.Lauf_Y);
}

TEST_F(Neufärbung, PictureThatCannotBeSavedIsReportedOnceAndTheDisplayRebuilt) {
    Fertige_Karte();
    Pfade.Ergebnispfad += "/fehlt";
    Anzeigezustand.Anzeige_Fertig = NEIN;
    Wertebild_Neu_Zeichnen();
    ASSERT_EQ(meldungen.Texte.size(), 1u);
    EXPECT_EQ(meldungen.Texte[0], "T146\nT147\nT148");
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
}

// ---------------------------------------------------------------- threshold dialog

TEST_F(Neufärbung, ThresholdDialogRecoloursTheInterferenceView) {
    FunkProg* f = Fertige_Karte();
    Laufparameter.Aktuelle_Funkstelle = -2;
    Darstellung_Aufbauen();
    f->Schwellen->trigger();
    Neue_Schwellen& d = Neue_Schwellen_Fenster();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Label6->text(), QString::fromUtf8("30 dBµV/m"));
    EXPECT_EQ(d.Label3->text(), QString::fromUtf8("dBµV/m"));
    for (QAction* a : {f->Schwellen, f->Darst, f->Farben}) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(f->PictFst->AutoRedraw());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, NEIN);

    const char* texte[] = {"55,5", "60", "70"};
    for (int i = 0; i < 3; ++i) {
        d.NS[i]->setFocus();
        QTest::keyClicks(d.NS[i], QString::fromUtf8(texte[i]));
    }
    EXPECT_EQ(d.NS[0]->text(), "55.5");  // the comma became a point
    d.NSÜ->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Laufparameter.Schwelle1, 55.5f);
    EXPECT_EQ(Laufparameter.Schwelle1_Text, "55.5");
    EXPECT_EQ(Laufparameter.Schwelle3_Text, "70");
    EXPECT_EQ(Falsche_Pixel("QUOR_interfere_values.BMP", -2, Klassen{55.5f, 60, 70}), 0);
    for (QAction* a : {f->Schwellen, f->Darst, f->Farben}) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(f->VKrei->isEnabled());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(Neufärbung, ThresholdHeadingsStandAboveTheirColumns) {
    Fertige_Karte()->Schwellen->trigger();
    Neue_Schwellen& d = Neue_Schwellen_Fenster();
    ASSERT_TRUE(d.isVisible());
    const QRect alt = d.Label6->geometry(), box = d.NS[0]->geometry(), einheit = d.Label3->geometry();
    const QRect k1 = d.Label1->geometry(), k2 = d.Label2->geometry();
    // side by side on one line above the first row
    EXPECT_EQ(k1.top(), k2.top());
    EXPECT_LE(k1.bottom(), alt.top());
    EXPECT_LE(k2.bottom(), box.top());
    EXPECT_LT(k1.right(), k2.left());
    // "old thresholds" over the column of the old values
    EXPECT_EQ(k1.left(), alt.left());
    EXPECT_LT(k1.right(), box.left());
    // "new thresholds" over the boxes and their units
    EXPECT_EQ(k2.left(), box.left());
    EXPECT_GE(k2.right(), einheit.left());
    EXPECT_LE(k2.right(), d.width());
    // the language file's texts fit their places whole
    const QString vorher1 = d.Label1->text(), vorher2 = d.Label2->text();
    d.Label1->setText(QString::fromUtf8("Bisherige Schwellen"));
    d.Label2->setText(QString::fromUtf8("Neue Schwellen (leer = Vorgabewert)"));
    for (QLabel* k : {d.Label1, d.Label2}) {
        const int nötig = k->wordWrap() ? k->heightForWidth(k->width()) : k->sizeHint().height();
        EXPECT_LE(nötig, k->height()) << k->objectName().toStdString();
        EXPECT_LE(k->minimumSizeHint().width(), k->width()) << k->objectName().toStdString();
    }
    d.Label1->setText(vorher1);
    d.Label2->setText(vorher2);
    d.NSAbb->click();
}

TEST_F(Neufärbung, CancelledThresholdDialogOpensTheCircleOnlyInAStationView) {
    FunkProg* f = Fertige_Karte();
    for (int16_t ansicht : {int16_t(-1), int16_t(2)}) {
        Laufparameter.Aktuelle_Funkstelle = ansicht;
        f->Schwellen->trigger();
        Neue_Schwellen_Fenster().NSAbb->click();
        EXPECT_FALSE(Neue_Schwellen_Fenster().isVisible());
        EXPECT_EQ(f->VKrei->isEnabled(), ansicht >= 0);
        for (QAction* a : {f->Schwellen, f->Darst, f->Farben}) EXPECT_TRUE(a->isEnabled());
        EXPECT_FALSE(f->PictFst->AutoRedraw());
        EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
    }
    EXPECT_EQ(Laufparameter.Schwelle1, 30.0f);
}

TEST_F(Neufärbung, FailedThresholdCheckLeavesTheOldThresholdsWhole) {
    FunkProg* f = Fertige_Karte();
    f->Schwellen->trigger();
    Neue_Schwellen& d = Neue_Schwellen_Fenster();
    struct Fall {
        const char *a, *b, *c;
        const char* meldung;
        int leer;  // box emptied, -1 none
    } fälle[] = {{"50", "40", "60", "T319", -1}, {"35", "50", "200", "T310", 2}, {"35", "50", "50", "T320", -1}};
    for (const Fall& fall : fälle) {
        meldungen.Texte.clear();
        Text_Setzen(d.NS[0], fall.a);
        Text_Setzen(d.NS[1], fall.b);
        Text_Setzen(d.NS[2], fall.c);
        d.NSÜ->click();
        ASSERT_EQ(meldungen.Texte, std::vector<std::string>{fall.meldung});
        EXPECT_TRUE(d.isVisible());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(d.NS[i]->text().isEmpty(), i == fall.leer) << fall.meldung << " " << i;
        EXPECT_EQ(Laufparameter.Schwelle1, 30.0f);
        EXPECT_EQ(Laufparameter.Schwelle2, 45.0f);
        EXPECT_EQ(Laufparameter.Schwelle3, 60.0f);
        EXPECT_EQ(Laufparameter.Schwelle1_Text, "30");
        EXPECT_EQ(Laufparameter.Schwelle3_Text, "60");
    }
    // a letter is refused as it is typed
    meldungen.Texte.clear();
    Text_Setzen(d.NS[0], "");
    d.NS[0]->setFocus();
    QTest::keyClicks(d.NS[0], "4x");
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T276"});
    EXPECT_EQ(d.NS[0]->text(), "");
}

TEST_F(Neufärbung, ThresholdDialogBeforeAnyResult) {
    FunkProg_Zeigen();
    Neue_Schwellen_Zeigen();
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T366"});
    EXPECT_FALSE(Neue_Schwellen_Fenster().isVisible());
    EXPECT_EQ(Laufparameter.Schwelle1, 30.0f);
}

// ---------------------------------------------------------------- view choice

TEST_F(Neufärbung, ViewChoiceTakesEffectOnlyByItsButton) {
    FunkProg* f = Fertige_Karte();
    f->Bilderwahl->trigger();
    Wahl_Bilder& w = Wahl_Bilder_Fenster();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text1->text(), "1");
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, -1);  // selecting the option on load changes nothing
    EXPECT_TRUE(w.Option2->isEnabled());

    w.Option2->click();
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, -1);
    EXPECT_FALSE(f->VKrei->isEnabled());

    // a station; its picture is one colour here
    QImage eins(655, 588, QImage::Format_RGB32);
    eins.fill(QColor(1, 2, 3));
    ASSERT_TRUE(eins.save(QString::fromStdString(Ergebnis("Quor_01_values.BMP")), "BMP"));
    f->Bilderwahl->trigger();
    w.Option1->click();
    Text_Setzen(w.Text1, "2");
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, 1);
    EXPECT_EQ(f->FPTxNam->text(), "Ost");
    EXPECT_TRUE(f->VKrei->isEnabled());
    EXPECT_EQ(f->LabKleinste->text(), "T129 30");
    EXPECT_TRUE(f->Größte->isVisible());
    EXPECT_EQ(f->PictFst->Bild().pixelColor(300, 200), QColor(1, 2, 3));  // its picture was loaded

    // the interference situation
    f->Bilderwahl->trigger();
    w.Option2->click();
    w.Command2->click();
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, -2);
    EXPECT_EQ(f->LabSchwÜ->text(), "T131");
    EXPECT_FALSE(f->Größte->isVisible());
    EXPECT_FALSE(f->VKrei->isEnabled());

    // the strongest value
    f->Bilderwahl->trigger();
    w.Option3->click();
    w.Command2->click();
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, -1);
    EXPECT_EQ(f->FPTxNam->text(), "T387");
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(Neufärbung, ViewChoiceRefusesNoStationAndStationZero) {
    FunkProg* f = Fertige_Karte();
    Laufparameter.Aktuelle_Funkstelle = -2;
    f->Bilderwahl->trigger();
    Wahl_Bilder& w = Wahl_Bilder_Fenster();
    w.Option1->click();
    for (const char* text : {"0", ""}) {
        meldungen.Texte.clear();
        Text_Setzen(w.Text1, text);
        w.Command2->click();
        EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T388"}) << text;
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, -2);
    }
    // typed numbers: above the count, a letter
    meldungen.Texte.clear();
    Text_Setzen(w.Text1, "");
    w.Text1->setFocus();
    QTest::keyClicks(w.Text1, "4");
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T389 3 T390!"});
    EXPECT_EQ(w.Text1->text(), "");
    meldungen.Texte.clear();
    QTest::keyClicks(w.Text1, "1a");
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T276"});
    EXPECT_EQ(w.Text1->text(), "1");
    w.Command1->click();
}

TEST_F(Neufärbung, NoInterferenceViewWithoutASharedFrequency) {
    Laufparameter.Gleiche_Frequenz = NEIN;
    FunkProg* f = Fertige_Karte();
    f->Bilderwahl->trigger();
    EXPECT_FALSE(Wahl_Bilder_Fenster().Option2->isEnabled());
    Wahl_Bilder_Fenster().Command1->click();
}

// ---------------------------------------------------------------- pointer values

TEST_F(Neufärbung, PointerValuesOfSeveralStationsEmptyWhatTheyDoNotFill) {
    FunkProg* f = Fertige_Karte();
    Einzelergebnis& e = Einzelergebnis_Fenster();
    for (QLabel* l : e.LabWert) l->setText("alt");
    Laufparameter.Anzahl_Funkstellen = 2;
    ASSERT_TRUE(Zeiger_Bewegen(f->PictFst, QPoint(31, 40)));
    ASSERT_TRUE(e.isVisible());
    // cell (10, 13): station 0 at 22.5, station 1 at 72.4
    EXPECT_EQ(e.LabWert[0]->text(), "Ost");
    EXPECT_EQ(e.LabWert[1]->text(), QString::fromUtf8("72.4 dBµV/m"));
    EXPECT_EQ(e.LabWert[2]->text(), "Nord");
    EXPECT_EQ(e.LabWert[3]->text(), QString::fromUtf8("22.5 dBµV/m"));
    EXPECT_EQ(e.LabWert[4]->text(), "");
    EXPECT_EQ(e.LabWert[5]->text(), "");
    EXPECT_TRUE(e.LabWert[5]->isVisible());
    EXPECT_EQ(e.Label3->text(), "T141");
    // a dialog over the map suspends the pointer
    Anzeigezustand.Anzeige_Fertig = NEIN;
    ASSERT_TRUE(Zeiger_Bewegen(f->PictFst, QPoint(100, 40)));
    EXPECT_EQ(e.LabWert[3]->text(), QString::fromUtf8("22.5 dBµV/m"));
}

// The point-value window stands at 0.72 of the screen's width with its outer corner, title
// included, and keeps that place each time it is shown again: one station at 0.34 of the usable
// height (737 here; 0.28 of it high), several at 0.17 (0.45 high).
TEST_F(Neufärbung, PointValueWindowKeepsItsPlaceEachTimeItIsShown) {
    FunkProg* f = Fertige_Karte();
    Einzelergebnis& e = Einzelergebnis_Fenster();
    struct Fall {
        int stationen;
        QPoint ecke;
        QSize größe;
    } fälle[] = {{1, {737, 251}, {256, 206}}, {1, {737, 251}, {256, 206}}, {2, {737, 125}, {256, 332}},
                 {1, {737, 251}, {256, 206}}};
    int x = 31;
    for (const Fall& fall : fälle) {
        Laufparameter.Anzahl_Funkstellen = fall.stationen;
        e.hide();
        x = x == 31 ? 34 : 31;  // another cell each time
        ASSERT_TRUE(Zeiger_Bewegen(f->PictFst, QPoint(x, 40)));
        ASSERT_TRUE(e.isVisible());
        EXPECT_TRUE(Steht_Bei(&e, fall.ecke)) << fall.stationen << " station(s)";
        EXPECT_EQ(e.size(), fall.größe) << fall.stationen << " station(s)";
    }
}

// ---------------------------------------------------------------- a run of the sample terrain

// Three stations on the Lake Erie shore, computed at step 3 with a margin of 5 km: "Nord" and
// "Nord Richt" stand on one site at 100 MHz, the second with a catalogue pattern that keeps the
// full power within 80 degrees of east and takes 20 dB off from 100 degrees on, so the two are
// equal over the eastern part of the map and differ by up to 20 dB over the western one; "Ost"
// is on 101 MHz and so interferes with neither.
class Probelauf : public Neufärbung {
protected:
    void SetUp() override {
        Neufärbung::SetUp();
        Ausbreitungskurven_Laden_1();
        Ausbreitungskurven_Laden_2();
        Ausbreitungskurven_Laden_3();
        Station(0, "Nord", 41.5, -81.6, 100, 30);
        Station(1, "Nord Richt", 41.5, -81.6, 100, 30);
        Station(2, "Ost", 41.45, -81.45, 101, 27);
        Diagrammtabelle muster{};
        for (int i = 0; i < 3600; ++i) {
            const double a = i / 10.0, ab = std::min(a, 360 - a);  // angle off the main direction
            muster[static_cast<size_t>(i)] = static_cast<float>(ab <= 80 ? 0 : ab >= 100 ? 20 : (ab - 80));
        }
        auto& f = Funkstelle;
        f.Diagrammart_Horizontal[1] = "CAT";
        f.Katalogantenne_Horizontal[1] = "Richtfeld";
        f.Antennen_Azimut_Text[1] = "90";
        Stationsdiagramme = {};
        Stationsdiagramme[1].Katalogdiagramm_Horizontal = muster;
        auto& l = Laufparameter;
        l.Zeitprozent = 50;
        l.Empfangsantennenhöhe = 10;
        l.Seitenlänge_Text = "5";
        Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    }
    void TearDown() override {
        Laufdateien_Schliessen();
        Stationsdiagramme = {};
        Neufärbung::TearDown();
    }
    void Station(int i, const char* name, double b, double l, int32_t mhz, double erp) {
        auto& f = Funkstelle;
        f.Funkstelle_Name[i] = name;
        f.Breite_Dezimal[i] = b;
        f.Länge_Dezimal[i] = l;
        f.Diagrammart_Horizontal[i] = "ND";
        f.Diagrammart_Vertikal[i] = "ND";
        f.HCM_Code_Horizontal[i] = f.HCM_Code_Vertikal[i] = "000ND00";
        f.Standorthöhe_Text[i] = "";
        f.Sendeantennenhöhe[i] = 40;
        f.Frequenz_MHz[i] = mhz;
        f.ERP_Funkstelle[i] = erp;
        f.Geländehöhe_Standort[i] = 180;
    }
    // The chain of passes to its end, ticked as the timers would tick it, and the overlays
    // switched off through their dialog so that the map shows the values picture alone.
    FunkProg* Gerechnet() {
        Laufparameter.Aktuelle_Funkstelle = 0;
        FunkProg_Zeigen();
        Mehrfachberechnung_Starten();
        FunkProg* f = FunkProg_Fenster();
        for (int t = 0; t < 100000; ++t) {
            if (f->Timer1->isActive()) f->Timer1_Timer();
            else if (f->Timer2->isActive()) f->Timer2_Timer();
            else if (f->Timer3->isActive()) f->Timer3_Timer();
            else break;
        }
        EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, JA);
        EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
        EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, -1);
        EXPECT_EQ(Ergebnisraster.Stationen, 3);
        EXPECT_TRUE(meldungen.Texte.empty());
        f->Darst->trigger();
        DarstAusw& d = DarstAusw_Fenster();
        for (QCheckBox* c : d.Schalter)
            if (c->isChecked()) c->click();
        d.DarstAuswZ->click();
        EXPECT_FALSE(d.isVisible());
        return f;
    }
    // The view as the user chooses it: a station by its number, the interference situation or
    // the strongest value.
    void Ansicht_Wählen(FunkProg* f, int16_t ansicht) {
        f->Bilderwahl->trigger();
        Wahl_Bilder& w = Wahl_Bilder_Fenster();
        ASSERT_TRUE(w.isVisible());
        if (ansicht >= 0) {
            w.Option1->click();
            Text_Setzen(w.Text1, std::to_string(ansicht + 1));
        } else {
            (ansicht == -2 ? w.Option2 : w.Option3)->click();
        }
        w.Command2->click();
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(Laufparameter.Aktuelle_Funkstelle, ansicht);
        EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
    }
    // Three thresholds typed into the dialog and applied.
    void Schwellen_Eingeben(FunkProg* f, const std::array<const char*, 3>& texte) {
        f->Schwellen->trigger();
        Neue_Schwellen& d = Neue_Schwellen_Fenster();
        ASSERT_TRUE(d.isVisible());
        for (int i = 0; i < 3; ++i) {
            d.NS[i]->setFocus();
            QTest::keyClicks(d.NS[i], QString::fromUtf8(texte[static_cast<size_t>(i)]));
        }
        d.NSÜ->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
    }
    // The visible rows of the map window's legend, heading first.
    static std::vector<std::string> Legende(FunkProg* f) {
        std::vector<std::string> z{f->LabSchwÜ->text().toStdString()};
        for (QLabel* l : {f->LabKleinste, f->LabMittlere, f->LabZweite, f->LabGrößte})
            if (l->isVisible()) z.push_back(l->text().toStdString());
        return z;
    }
};

// Over cells all across the map the pointer window names the three strongest stations with their
// grid values, strongest first, and of equal values the lower station number first; the order is
// worked out here from the grids.
TEST_F(Probelauf, PointerShowsTheThreeStrongestOfTheGridsLowerIndexFirstOnEqualValues) {
    FunkProg* f = Gerechnet();
    Einzelergebnis& e = Einzelergebnis_Fenster();
    const char* namen[] = {"Nord", "Nord Richt", "Ost"};
    int zellen = 0, gleichauf = 0, zuerst[3] = {0, 0, 0};
    for (int c = 1; c < SPALTEN; c += 7)
        for (int r = 1; r < ZEILEN; r += 9) {
            const QPoint punkt(3 * c + (c + r) % 3, 3 * r + (c * r) % 3);
            if (punkt.x() >= 655 || punkt.y() >= 588) continue;
            float v[3];
            for (int i = 0; i < 3; ++i) v[i] = Ergebnisraster.Wert(i, c, r);
            int rang[3] = {0, 1, 2};
            // stable: of equal values the lower index stays in front
            std::stable_sort(std::begin(rang), std::end(rang), [&](int a, int b) { return v[a] > v[b]; });
            ASSERT_TRUE(Zeiger_Bewegen(f->PictFst, punkt));
            ASSERT_TRUE(e.isVisible());
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(e.LabWert[2 * k]->text().toStdString(), namen[rang[k]]) << c << "," << r << " rank " << k;
                EXPECT_EQ(e.LabWert[2 * k + 1]->text().toStdString(), Format(v[rang[k]], "###0.0") + " dB\xC2\xB5V/m")
                    << c << "," << r << " rank " << k;
            }
            ++zellen;
            ++zuerst[rang[0]];
            if (v[rang[0]] == v[rang[1]] || v[rang[1]] == v[rang[2]]) ++gleichauf;
        }
    // the cells cover both sides of the directional antenna and the third station's area
    EXPECT_GT(zellen, 600);
    EXPECT_GT(gleichauf, zellen / 2);
    EXPECT_LT(gleichauf, zellen - 50);
    EXPECT_GT(zuerst[0], 100);
    EXPECT_GT(zuerst[2], 50);
    EXPECT_EQ(e.Label3->text(), "T141");
    EXPECT_TRUE(e.LabWert[5]->isVisible());
    EXPECT_TRUE(meldungen.Texte.empty());
}

// Each view chosen as the user chooses it and given thresholds of its own through the dialog:
// the map, the view's picture and the last picture have every pixel in the colour of its cell's
// class under those thresholds, which the picture of the pass had not.
TEST_F(Probelauf, ThresholdDialogRecoloursEveryViewByTheNewThresholds) {
    FunkProg* f = Gerechnet();
    const struct Fall {
        int16_t ansicht;
        std::array<const char*, 3> texte;
        Klassen klassen;
        const char* bild;
    } fälle[] = {
        {0, {"5", "12,5", "25"}, {5, 12.5f, 25}, "Quor_00_values.BMP"},
        {1, {"0", "8", "20"}, {0, 8, 20}, "Quor_01_values.BMP"},
        {2, {"3", "10", "18.5"}, {3, 10, 18.5f}, "Quor_02_values.BMP"},
        {-2, {"12", "40", "60"}, {12, 40, 60}, "QUOR_interfere_values.BMP"},
        {-1, {"7", "15", "35"}, {7, 15, 35}, "QUOR_sum_values.BMP"},
    };
    for (const Fall& fall : fälle) {
        Ansicht_Wählen(f, fall.ansicht);
        // the classes of the new thresholds are not those the pass painted
        EXPECT_GT(Falsche_Pixel(f->PictFst->Bild(), fall.ansicht, fall.klassen), 10000) << fall.bild;
        std::set<int> klassen;
        for (int c = 0; c < SPALTEN; ++c)
            for (int r = 0; r < ZEILEN; ++r) klassen.insert(fall.klassen.Zelle(fall.ansicht, c, r));
        EXPECT_EQ(klassen.size(), fall.ansicht == -2 ? 3u : 4u) << fall.bild;

        Schwellen_Eingeben(f, fall.texte);
        EXPECT_EQ(Laufparameter.Schwelle1, fall.klassen.t1);
        EXPECT_EQ(Laufparameter.Schwelle2, fall.klassen.t2);
        EXPECT_EQ(Laufparameter.Schwelle3, fall.klassen.t3);
        EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, fall.ansicht);
        EXPECT_EQ(Falsche_Pixel(f->PictFst->Bild(), fall.ansicht, fall.klassen), 0) << fall.bild;
        EXPECT_EQ(Falsche_Pixel(fall.bild, fall.ansicht, fall.klassen), 0) << fall.bild;
        EXPECT_EQ(Falsche_Pixel("Quor_only_values.BMP", fall.ansicht, fall.klassen), 0) << fall.bild;
    }
    EXPECT_TRUE(meldungen.Texte.empty());
}

// The legend takes the accepted thresholds as they were typed: at once in the strongest-value
// view, not in the interference view, whose rows are its classes, and in a station view chosen
// after them; the dialog shows them as the old ones when it opens again.
TEST_F(Probelauf, LegendShowsTheAcceptedThresholds) {
    FunkProg* f = Gerechnet();
    using Zeilen = std::vector<std::string>;
    EXPECT_EQ(Legende(f), (Zeilen{"T127", "T129 30", "T130 30", "T130 45", "T130 60"}));

    Schwellen_Eingeben(f, {"22,5", "40", "55"});
    EXPECT_EQ(Legende(f), (Zeilen{"T127", "T129 22.5", "T130 22.5", "T130 40", "T130 55"}));
    QFrame* kästen[] = {f->Kleinste, f->Mittlere, f->Zweite, f->Größte};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(kästen[k - 1]->palette().color(QPalette::Window), Zeilenfarbe(k)) << k;

    Ansicht_Wählen(f, -2);
    EXPECT_EQ(Legende(f), (Zeilen{"T131", "T132", "T133", "T498"}));
    f->Schwellen->trigger();
    Neue_Schwellen& d = Neue_Schwellen_Fenster();
    EXPECT_EQ(d.Label6->text(), QString::fromUtf8("22.5 dBµV/m"));
    EXPECT_EQ(d.Label7->text(), QString::fromUtf8("40 dBµV/m"));
    EXPECT_EQ(d.Label8->text(), QString::fromUtf8("55 dBµV/m"));
    d.NSAbb->click();
    Schwellen_Eingeben(f, {"10", "20", "30.5"});
    EXPECT_EQ(Legende(f), (Zeilen{"T131", "T132", "T133", "T498"}));
    EXPECT_EQ(f->Zweite->palette().color(QPalette::Window), Zeilenfarbe(1));

    Ansicht_Wählen(f, 2);
    EXPECT_EQ(f->FPTxNam->text(), "Ost");
    EXPECT_EQ(Legende(f), (Zeilen{"T127", "T129 10", "T130 10", "T130 20", "T130 30.5"}));
    EXPECT_EQ(f->Größte->palette().color(QPalette::Window), Zeilenfarbe(4));
    EXPECT_TRUE(meldungen.Texte.empty());
}

// The map window's activation may come before the dialog's step is done, or long after: here the
// window system activates the map window while the threshold dialog and then the colour dialog are
// up (a window manager that gives it the focus, a late activation). The legend still shows the
// accepted thresholds with their colours, and after the colour dialog's apply the new colours.
TEST_F(Probelauf, LegendFollowsThresholdsAndColoursWhateverTheActivationsDid) {
    FunkProg* f = Gerechnet();
    using Zeilen = std::vector<std::string>;
    QFrame* kästen[] = {f->Kleinste, f->Mittlere, f->Zweite, f->Größte};

    f->Schwellen->trigger();
    Neue_Schwellen& d = Neue_Schwellen_Fenster();
    ASSERT_TRUE(d.isVisible());
    ASSERT_TRUE(Warten_Bis([&] { return d.isActiveWindow(); }));
    QApplication::setActiveWindow(f);
    ASSERT_EQ(Aktives_Programmfenster(), f);
    const char* texte[] = {"12,5", "33", "47"};
    for (int i = 0; i < 3; ++i) {
        Text_Setzen(d.NS[i], "");
        QTest::keyClicks(d.NS[i], QString::fromUtf8(texte[i]));
    }
    d.NSÜ->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Legende(f), (Zeilen{"T127", "T129 12.5", "T130 12.5", "T130 33", "T130 47"}));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(kästen[k - 1]->palette().color(QPalette::Window), Zeilenfarbe(k)) << k;

    f->Farben->trigger();
    QWidget* farben = FarbEF_Fenster();
    ASSERT_TRUE(farben->isVisible());
    const QColor neu[5] = {{}, {200, 10, 30}, {40, 190, 60}, {70, 80, 210}, {230, 220, 20}};
    for (int k = 1; k <= 4; ++k) {
        auto& c = Programmeinstellungen.Farbtabelle[k];
        c[0] = static_cast<uint8_t>(neu[k].red());
        c[1] = static_cast<uint8_t>(neu[k].green());
        c[2] = static_cast<uint8_t>(neu[k].blue());
    }
    QApplication::setActiveWindow(f);
    FarbEF_Fenster()->FarbZB->click();
    EXPECT_FALSE(farben->isVisible());
    EXPECT_EQ(Legende(f), (Zeilen{"T127", "T129 12.5", "T130 12.5", "T130 33", "T130 47"}));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(kästen[k - 1]->palette().color(QPalette::Window), neu[k]) << k;
    // the map has the same colours
    const Klassen klassen{12.5f, 33, 47};
    EXPECT_EQ(f->PictFst->Bild().pixelColor(1, 1), neu[klassen.Zelle(-1, 0, 0)]);
    EXPECT_TRUE(meldungen.Texte.empty());
}

// The threshold dialog brings the map window to the front again, over the point-value window that
// was open beside it: the next pointer move over the map shows that window in front of the map,
// with the values of the cell under the pointer.
TEST_F(Probelauf, PointerAfterTheThresholdDialogShowsThePointValuesInFront) {
    FunkProg* f = Gerechnet();
    Einzelergebnis& e = Einzelergebnis_Fenster();
    // (two points: the pointer may already stand on the first, and then does not move)
    ASSERT_TRUE(Zeiger_Bewegen(f->PictFst, QPoint(297, 241)));
    ASSERT_TRUE(Zeiger_Bewegen(f->PictFst, QPoint(300, 240)));
    ASSERT_TRUE(e.isVisible());
    // an X server knows which window is in front at a point; the offscreen platform keeps no order
    const bool stapel = QGuiApplication::platformName() != QStringLiteral("offscreen");
    // (where the window manager has put the window by then)
    auto mitte = [&] { return e.geometry().center(); };
    ASSERT_TRUE(f->geometry().contains(mitte()));

    Schwellen_Eingeben(f, {"20", "40", "60"});
    ASSERT_TRUE(e.isVisible());
    if (stapel) {
        ASSERT_TRUE(Warten_Bis([&] { return QApplication::topLevelAt(mitte()) == f; }));
    }

    const QPoint punkt(3 * 150 + 1, 3 * 101 + 2);
    ASSERT_TRUE(Zeiger_Bewegen(f->PictFst, punkt));
    EXPECT_TRUE(e.isVisible());
    if (stapel) {
        EXPECT_TRUE(Warten_Bis([&] { return QApplication::topLevelAt(mitte()) == &e; }));
    }
    const char* namen[] = {"Nord", "Nord Richt", "Ost"};
    float v[3];
    for (int i = 0; i < 3; ++i) v[i] = Ergebnisraster.Wert(i, 150, 101);
    int rang[3] = {0, 1, 2};
    std::stable_sort(std::begin(rang), std::end(rang), [&](int a, int b) { return v[a] > v[b]; });
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(e.LabWert[2 * k]->text().toStdString(), namen[rang[k]]) << k;
        EXPECT_EQ(e.LabWert[2 * k + 1]->text().toStdString(), Format(v[rang[k]], "###0.0") + " dB\xC2\xB5V/m") << k;
    }
    EXPECT_TRUE(meldungen.Texte.empty());
}

}  // namespace
