// The map window's help: its texts, the template help it opens, and the pointer flag it holds
// while it is up.
#include "display/ui/Kartenhilfe.h"
#include "platform/ui/Fensteraktivierung.h"

#include "Kartenfenster_Umgebung.h"
#include "display/ui/Karteneinstiege.h"

#include <QLabel>
#include <QPushButton>

namespace {

std::string L(QWidget* w, int n) {
    auto* l = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
    return l ? l->text().toStdString() : "<fehlt>";
}

using Kartenhilfe = Kartenfenster_Test;

TEST_F(Kartenhilfe, TextsAndTheTemplateHelp) {
    FuProH_Zeigen();
    QWidget* h = Kartenhilfe_Fenster("FuProH");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle(), "T18");
    EXPECT_EQ(h->size(), QSize(763, 411));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(L(h, i), "T" + std::to_string(329 + i));
    EXPECT_EQ(L(h, 6), "");
    for (int i = 7; i <= 14; ++i) EXPECT_EQ(L(h, i), "T" + std::to_string(328 + i));
    EXPECT_EQ(h->findChild<QPushButton*>("HFPZ")->text(), "T67");
    auto* ww = h->findChild<QPushButton*>("WWhelp");
    EXPECT_EQ(ww->text(), "T343");
    ww->click();
    EXPECT_FALSE(h->isVisible());
    QWidget* w = Kartenhilfe_Fenster("WW_Hilfe");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "T391");
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(L(w, i), "T" + std::to_string(391 + i));
    w->findChild<QPushButton*>("WWZur")->click();
    EXPECT_FALSE(w->isVisible());
}

struct Flagfall {
    const char* name;
    int16_t vorher;        // the flag when the help is shown
    bool zweimal;          // brought to the front a second time while open
    bool lauf_endet;       // a run's final redraw turns the pointer on while it is open
    bool mit_vorlagehilfe; // left through the template-help button
    int16_t nachher;
};
const Flagfall FLAGFÄLLE[] = {
    {"finished_map_close", -1, false, false, false, -1},
    {"finished_map_template_button", -1, false, false, true, -1},
    {"finished_map_front_twice", -1, true, false, false, -1},
    {"during_run_stays_off", 0, false, false, false, 0},
    {"during_run_front_twice_stays_off", 0, true, false, false, 0},
    {"run_ends_while_open", 0, false, true, false, -1},
    {"run_ends_then_front_again", 0, true, true, false, -1},
};

class Hilfeflag : public Kartenfenster_Test, public ::testing::WithParamInterface<Flagfall> {};

TEST_P(Hilfeflag, ClosingGivesThePointerBackAsItShouldBe) {
    const Flagfall& f = GetParam();
    FunkProg_Zeigen();
    Anzeigezustand.Anzeige_Fertig = f.vorher;
    FuProH_Zeigen();
    QWidget* h = Kartenhilfe_Fenster("FuProH");
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, 0);  // the map ignores the pointer while the help is up
    if (f.lauf_endet) Anzeigezustand.Anzeige_Fertig = -1;
    if (f.zweimal) {
        FunkProg_Zeigen();  // the user clicked the map
        FuProH_Zeigen();
        EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, 0);
    }
    h->findChild<QPushButton*>(f.mit_vorlagehilfe ? "WWhelp" : "HFPZ")->click();
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, f.nachher);
    // shown afresh, it takes the flag anew
    Anzeigezustand.Anzeige_Fertig = -1;
    FuProH_Zeigen();
    h->findChild<QPushButton*>("HFPZ")->click();
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, -1);
}
INSTANTIATE_TEST_SUITE_P(Kartenhilfe, Hilfeflag, ::testing::ValuesIn(FLAGFÄLLE),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
