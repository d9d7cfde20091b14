// The colour dialogs: item buttons, palette clicks that save the settings at once, user colours
// with their inverted scroll bars, and applying or leaving FarbEF.
#include "startup/ui/Farbdialoge.h"
#include "startup/Voreinstellungen.h"
#include "platform/Meldungen.h"
#include "platform/ui/Bildfeld.h"
#include "startup/ui/Starteinstiege.h"
#include "platform/ui/Fensteraktivierung.h"
#include "display/ui/FunkProg.h"

#include "Arbeitsordner.h"
#include "../Warten.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QColor Zeile(int z) {
    const auto& t = Programmeinstellungen.Farbtabelle[z];
    return QColor(t[0], t[1], t[2]);
}

class Farbdialoge : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte_Nummern();
        Programmeinstellungen = {};
        for (int z = 0; z < 14; ++z)
            for (int k = 0; k < 3; ++k) Programmeinstellungen.Farbtabelle[z][k] = Werksfarben[z][k];
        for (int z = 15; z <= 20; ++z) Programmeinstellungen.Farbtabelle[z][0] = static_cast<uint8_t>(10 * z);
        Programmeinstellungen.Pixelschritt = 1;
        Programmeinstellungen.Bildformat = 1;
        Anzeigezustand = {};
    }
    void TearDown() override { Farbdialoge_Verbergen(); }
    Arbeitsordner ordner;
    Meldungsrekorder meldungen;
};

TEST_F(Farbdialoge, LoadCaptionsAndSizes) {
    FarbEF_Zeigen();
    FarbEF* e = FarbEF_Fenster();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), "T96");
    EXPECT_EQ(e->size(), QSize(887, 418));
    EXPECT_FALSE(e->windowFlags() & Qt::WindowCloseButtonHint);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(e->Command[i]->text(), "T217");
        EXPECT_EQ(e->Label[i]->text(), QString::fromStdString(T(219 + i)));
    }
    EXPECT_EQ(e->FarbZB->text(), "T218");
    EXPECT_EQ(e->Command15->text(), "T7");
    EXPECT_EQ(e->Farbfeld[5]->objectName(), "FarbeLG");
    FarbPal* p = FarbPal_Fenster();
    EXPECT_EQ(p->windowTitle(), "T233");
    EXPECT_EQ(p->Label1->text(), "T234");
    EXPECT_EQ(p->Label2->text(), "T235");
    EXPECT_EQ(p->FaPaZ->text(), "T7");
    EXPECT_EQ(p->Command51->text(), "T236");
    BenFarben* b = BenFarben_Fenster();
    EXPECT_EQ(b->windowTitle(), "T235");
    EXPECT_EQ(b->Label1->text(), "T237");
    EXPECT_EQ(b->Command1->text(), "T218");
    EXPECT_EQ(b->Command2->text(), "T7");
    EXPECT_EQ(b->Lrot->text(), "T238");
    EXPECT_EQ(b->Lgrün->text(), "T239");
    EXPECT_EQ(b->Lblau->text(), "T240");
    EXPECT_TRUE(b->VScrollrot->isHidden());
    EXPECT_EQ(b->VScrollrot->maximum(), 255);
    EXPECT_EQ(b->VScrollrot->pageStep(), 10);
}

struct Palettenfall {
    const char* name;
    int knopf;
    QColor farbe;
};
// the table of the palette, by hand: grey row, red, green, blue rows 255..60, the mixed rows 255..40
const Palettenfall PALETTE[] = {
    {"grey_first", 1, {220, 220, 220}}, {"grey_last", 6, {0, 0, 0}},        {"red_first", 7, {255, 0, 0}},
    {"red_second", 8, {220, 0, 0}},     {"red_last", 12, {60, 0, 0}},       {"green_third", 15, {0, 180, 0}},
    {"blue_fifth", 23, {0, 0, 100}},    {"yellow_second", 26, {200, 200, 0}}, {"cyan_last", 36, {0, 40, 40}},
    {"magenta_first", 37, {255, 0, 255}}, {"magenta_fourth", 40, {120, 0, 120}}, {"black", 43, {0, 0, 0}},
    {"white", 44, {255, 255, 255}},
};
class Palettenknopf : public Farbdialoge, public ::testing::WithParamInterface<Palettenfall> {};

TEST_P(Palettenknopf, SetsTheChosenRowAndSavesBeforeClosing) {
    const Palettenfall& f = GetParam();
    FarbEF_Zeigen();
    FarbEF_Fenster()->Command[5]->click();  // land borders
    EXPECT_EQ(Programmeinstellungen.Farbziel, 5);
    FarbPal* p = FarbPal_Fenster();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(Knopffarbe(p->Command[f.knopf - 1]), f.farbe);
    p->Command[f.knopf - 1]->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(Zeile(5), f.farbe);
    // Quor.ini holds it: read back into an emptied table
    Programmeinstellungen = {};
    Voreinstellungen_Lesen();
    EXPECT_EQ(Zeile(5), f.farbe);
    EXPECT_TRUE(meldungen.Texte.empty());
}
INSTANTIATE_TEST_SUITE_P(Farben, Palettenknopf, ::testing::ValuesIn(PALETTE),
                         [](const auto& info) { return std::string(info.param.name); });

// What a coloured button shows: its picture as drawn, with and without the keyboard focus.
struct Knopfbild {
    QImage ohne, mit;
};
Knopfbild Zeichnen(QPushButton* k) {
    Knopfbild b;
    k->clearFocus();
    b.ohne = k->grab().toImage();
    k->setFocus(Qt::TabFocusReason);
    b.mit = k->grab().toImage();
    return b;
}

// The colour a button shows inside its frame: the middle of the face, beside the text.
QColor Fläche(const QImage& bild) { return bild.pixelColor(bild.width() / 6, bild.height() / 2); }

TEST_F(Farbdialoge, FocusedColourButtonShowsItsExactColourInAFrame) {
    FarbEF_Zeigen();
    FarbEF_Fenster()->Command[5]->click();
    FarbPal* p = FarbPal_Fenster();
    ASSERT_TRUE(p->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(p, Wartefrist_ms));
    for (int knopf : {1, 7, 20, 43, 44}) {
        QPushButton* k = p->Command[knopf - 1];
        ASSERT_EQ(k->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        const Knopfbild b = Zeichnen(k);
        ASSERT_TRUE(k->hasFocus());
        const QColor soll = Palettenfarbe(knopf);
        EXPECT_EQ(Fläche(b.ohne), soll) << knopf;
        EXPECT_EQ(Fläche(b.mit), soll) << knopf;  // not tinted by the focus
        EXPECT_NE(b.mit, b.ohne) << knopf << ": the focus shows";
        // the focus is a frame: only pixels near the edge change
        int innen_anders = 0;
        for (int y = b.mit.height() / 3; y < 2 * b.mit.height() / 3; ++y)
            for (int x = b.mit.width() / 3; x < 2 * b.mit.width() / 3; ++x)
                innen_anders += b.mit.pixel(x, y) != b.ohne.pixel(x, y);
        EXPECT_EQ(innen_anders, 0) << knopf;
    }
    // the user colours of BenFarben likewise
    Fenster_Zeigen(BenFarben_Fenster());
    BenFarben* u = BenFarben_Fenster();
    ASSERT_TRUE(QTest::qWaitForWindowActive(u, Wartefrist_ms));
    const Knopfbild b = Zeichnen(u->F[0]);
    EXPECT_EQ(Fläche(b.mit), Zeile(15));
    EXPECT_NE(b.mit, b.ohne);
}

TEST_F(Farbdialoge, SwatchShowsTheNewColourWhenActiveAgain) {
    FarbEF_Zeigen();
    FarbEF* e = FarbEF_Fenster();
    EXPECT_EQ(e->Farbfeld[5]->palette().color(QPalette::Base), QColor(60, 0, 0));
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, 0);
    e->Command[5]->click();
    FarbPal_Fenster()->Command[6]->click();  // pure red
    // the palette gives the activation back to FarbEF
    EXPECT_EQ(Aktives_Programmfenster(), e);
    EXPECT_EQ(e->Farbfeld[5]->palette().color(QPalette::Base), QColor(255, 0, 0));
    // the back button of the palette changes nothing
    e->Command[1]->click();
    FarbPal_Fenster()->FaPaZ->click();
    EXPECT_EQ(Zeile(1), QColor(Werksfarben[1][0], Werksfarben[1][1], Werksfarben[1][2]));
}

TEST_F(Farbdialoge, UserColourEditedWithInvertedBars) {
    Voreinstellungen_Speichern();  // the file as it was before the edit
    FarbEF_Zeigen();
    FarbEF_Fenster()->Command[0]->click();
    FarbPal_Fenster()->Command51->click();
    BenFarben* b = BenFarben_Fenster();
    ASSERT_TRUE(b->isVisible());
    b->F[2]->click();  // row 17
    EXPECT_EQ(Programmeinstellungen.Benutzerfarbe_Zeile, 17);
    EXPECT_TRUE(b->VScrollgrün->isVisible());
    EXPECT_EQ(b->VScrollrot->value(), 255 - 170);
    EXPECT_EQ(b->VScrollgrün->value(), 255);
    b->VScrollgrün->setValue(55);  // the top end is full intensity
    EXPECT_EQ(Zeile(17), QColor(170, 200, 0));
    EXPECT_EQ(Knopffarbe(b->F[2]), QColor(170, 200, 0));
    // back: the table keeps the edit in memory only, the bars stay shown for the next opening
    b->Command2->click();
    EXPECT_FALSE(b->isVisible());
    {
        auto gespeichert = Programmeinstellungen;
        Voreinstellungen_Lesen();
        EXPECT_EQ(Zeile(17), QColor(170, 0, 0));
        EXPECT_TRUE(meldungen.Texte.empty());
        Programmeinstellungen = gespeichert;
    }
    EXPECT_FALSE(b->VScrollgrün->isHidden());
    // the palette shows it and a pick copies the values, not the row
    Fenster_Zeigen(FarbPal_Fenster());
    EXPECT_EQ(Knopffarbe(FarbPal_Fenster()->Command[46]), QColor(170, 200, 0));
    FarbPal_Fenster()->Command[46]->click();
    EXPECT_EQ(Zeile(0), QColor(170, 200, 0));
    Programmeinstellungen.Farbtabelle[17][2] = 99;
    EXPECT_EQ(Zeile(0), QColor(170, 200, 0));
    // take over: bars hidden, settings saved
    Fenster_Zeigen(b);
    b->Command1->click();
    EXPECT_TRUE(b->VScrollrot->isHidden());
    EXPECT_FALSE(b->isVisible());
    Programmeinstellungen = {};
    Voreinstellungen_Lesen();
    EXPECT_EQ(Zeile(17), QColor(170, 200, 99));
}

TEST_F(Farbdialoge, BackAndApplyWithoutAResultTurnThePointerOn) {
    FarbEF_Zeigen();
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, 0);
    FarbEF_Fenster()->Command15->click();
    EXPECT_FALSE(FarbEF_Fenster()->isVisible());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, -1);
    FarbEF_Zeigen();
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, 0);
    FarbEF_Fenster()->FarbZB->click();
    EXPECT_FALSE(FarbEF_Fenster()->isVisible());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, -1);
}

}  // namespace
