// The help windows of the input form: their joined texts, the example run file and the buttons.
#include "input/ui/Hilfefenster.h"

#include "EingabeFixture.h"

#include <QLabel>

namespace {


// Finds a label by its object name at any depth below w. If there is none, the returned text names
// it, so the comparison fails with a readable message instead of reading through a null pointer.
std::string L(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QString::fromUtf8(name));
    return l ? l->text().toStdString() : "<" + std::string(name) + " fehlt>";
}

// Texts that the windows join with others get blanks and marks of their own, so a missing
// separator shows.
void Besondere_Texte() {
    // Written into the global text table, so each test calls this before it opens a window. The
    // entries not set here are expected as T plus their number, which makes a wrong index visible.
    Sprachtexte[8] = "Weiter";
    Sprachtexte[14] = "Einstellungen";
    Sprachtexte[44] = "Rundstrahler";
    Sprachtexte[54] = "Tervold Modell";
    Sprachtexte[55] = "RiFu Modell";
    Sprachtexte[76] = "dB";
    Sprachtexte[88] = "Fertig";
}

// Each test loads the windows afresh with its own texts.
class Hilfe : public EingabeFixture {
protected:
    // The base fixture is set up first; then help windows left from before are unloaded, so that
    // no window keeps texts of an earlier test.
    void SetUp() override {
        EingabeFixture::SetUp();
        Eingabehilfen_Entladen();
    }
    // The reverse order of SetUp: the help windows go while what the base fixture set up still
    // exists.
    void TearDown() override {
        Eingabehilfen_Entladen();
        EingabeFixture::TearDown();
    }
};

TEST_F(Hilfe, InputFormHelpJoinsTheLiveCaptions) {
    Besondere_Texte();
    HelpE_Zeigen();
    QWidget* w = Eingabehilfe_Fenster("HelpE");
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "T344");
    EXPECT_EQ(w->size(), QSize(773, 536));
    // The label numbers do not follow the text numbers (Label12 holds T351, Label4 holds T350), so
    // the pairs are written out. The joins are pinned exactly, also where nothing separates the
    // parts: in "T357 dBT358" a blank after dB can only come from text 358 itself.
    const std::pair<const char*, std::string> zeilen[] = {
        {"Label1", "T345 'Weiter' T346"},
        {"Label2", "'Fertig' T347"},
        {"Label3", "T348"},
        {"Label5", "T349"},
        {"Label4", "T350"},
        {"Label12", "T351"},
        {"Label11", "T352"},
        {"Label10", "T353"},
        {"Label9", "T354 'Rundstrahler',"},
        {"Label8", "T355Tervold Modell' T356"},
        {"Label7", "T357 dBT358"},
        {"Label6", "T359"},
        {"Label13", "T360"},
        {"Label14", "T361"},
        {"Label15", "T362EinstellungenT363"},
        {"Label16", "T364EinstellungenT365"},
    };
    for (const auto& [name, text] : zeilen) EXPECT_EQ(L(w, name), text) << name;
    w->findChild<QPushButton*>("HSB")->click();
    // Reads the window after its button was clicked, so closing must hide it and not delete it.
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Hilfe, ModelExplanations) {
    Besondere_Texte();
    // The form has to exist first, because its BerMA is handed to the help window and gets the
    // focus back on closing.
    Laden();
    Berechnungsmodell_Hilfe_Zeigen(form->BerMA);
    QWidget* t = Eingabehilfe_Fenster("Berechnungsmodell_Hilfe");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), "T57");
    EXPECT_EQ(L(t, "Label1"), "Tervold Modell:");
    EXPECT_TRUE(t->findChild<QLabel*>("Label1")->font().bold());
    // The texts run on from the title T57: Label2 shows T58 and Label10 shows T66, followed by T67
    // on the button.
    for (int i = 2; i <= 10; ++i) EXPECT_EQ(L(t, ("Label" + std::to_string(i)).c_str()), T(56 + i));
    auto* schl = t->findChild<QPushButton*>("Schl");
    EXPECT_EQ(schl->text(), "T67");
    EXPECT_DOUBLE_EQ(schl->font().pointSizeF(), 14.25);
    schl->click();
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->BerMA);  // closing puts the focus on the model choice

    ErläuterungRiFu_Zeigen();
    QWidget* r = Eingabehilfe_Fenster("ErläuterungRiFu");
    EXPECT_EQ(r->windowTitle(), "T68");
    EXPECT_EQ(L(r, "Label1"), "RiFu Modell:");
    // The same scheme with its own offset: the title is T68, Label2 shows T69 and Label6 shows
    // T73.
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(L(r, ("Label" + std::to_string(i)).c_str()), T(67 + i));
    r->findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(r->isVisible());
    // the focus leaves the model choice while the form is alive (its lost-focus check runs)
    form->BerMA->clearFocus();
}

TEST_F(Hilfe, RunFileHelpAndItsExampleWith32Rows) {
    Besondere_Texte();
    Hilfe_Argument_Zeigen();
    QWidget* a = Eingabehilfe_Fenster("Hilfe_Argument");
    EXPECT_EQ(a->windowTitle(), "T401");
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(L(a, ("Label" + std::to_string(i)).c_str()), T(401 + i));
    EXPECT_EQ(a->findChild<QPushButton*>("Command1")->text(), "T7");
    // The test does not open the second window itself. This click has to do both: hide the first
    // window and show Hilfe_A2.
    a->findChild<QPushButton*>("HAW")->click();
    EXPECT_FALSE(a->isVisible());
    QWidget* b = Eingabehilfe_Fenster("Hilfe_A2");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->windowTitle(), "T410");
    // The quotes belong to the displayed value, so an empty value, as in Label23 and Label39, is
    // expected as two quotes and not as an empty label.
    const std::string q = "\"";
    // row: value label, value as the file holds it, explanation label, explanation
    const std::tuple<const char*, std::string, const char*, std::string> reihen[32] = {
        {"Label1", q + "Paris" + q, "Label2", "T411"},       {"Label3", q + "48" + q, "Label4", "T412"},
        {"Label5", q + "N" + q, "Label6", "T413"},           {"Label7", q + "50" + q, "Label8", "T414"},
        {"Label9", q + "3.5" + q, "Label10", "T415"},        {"Label11", q + "2" + q, "Label12", "T416"},
        {"Label13", q + "E" + q, "Label14", "T417"},         {"Label15", q + "21" + q, "Label16", "T418"},
        {"Label17", q + "0" + q, "Label18", "T419"},         {"Label19", q + "18" + q, "Label20", "T420"},
        {"Label21", q + "1.5" + q, "Label22", "T421"},       {"Label23", q + q, "Label24", "T422"},
        {"Label25", q + "156" + q, "Label26", "T423"},       {"Label27", q + "8" + q, "Label28", "T424"},
        {"Label29", q + "W" + q, "Label30", "T425"},         {"Label31", q + "0" + q, "Label48", "T426"},
        {"Label32", q + "0" + q, "Label49", "T427"},         {"Label33", q + "E" + q, "Label50", "T428"},
        {"Label34", q + "CAT" + q, "Label51", "T429"},       {"Label35", q + "K551623_169MHz_Ver" + q, "Label52", "T430"},
        {"Label36", q + "000ND00" + q, "Label54", "T431"},   {"Label37", q + "123.7" + q, "Label55", "T432"},
        {"Label38", q + "ND" + q, "Label56", "T433"},        {"Label39", q + q, "Label57", "T430"},
        {"Label40", q + "000ND00" + q, "Label58", "T431"},   {"Label41", q + "0.0" + q, "Label59", "T434"},
        {"Label42", q + "Tervold Modell" + q, "Label60", "T435Tervold Modell\" T436 \"RiFu Modell\""},
        {"Label43", q + "10" + q, "Label61", "T437Tervold ModellT438"},
        {"Label44", q + "10" + q, "Label62", "T439"},        {"Label45", q + "20" + q, "Label63", "T440"},
        {"Label46", q + "30" + q, "Label64", "T441"},        {"Label47", q + "70" + q, "Label65", "T442"},
    };
    // Labels pair up as neighbours only as far as Label29 and Label30. From Label31 on the
    // explanations start at Label48 and skip Label53, so each row names both labels. T430 and T431
    // each appear twice, since the rows from Label35 and from Label39 share their explanations.
    for (const auto& [wl, wert, tl, text] : reihen) {
        EXPECT_EQ(L(b, wl), wert) << wl;
        EXPECT_EQ(L(b, tl), text) << tl;
        // the value is drawn in the highlight colour
        auto* w = b->findChild<QLabel*>(QString::fromUtf8(wl));
        // L copes with a missing label, but the checks below use the pointer directly, so the test
        // has to stop here.
        ASSERT_NE(w, nullptr);
        // Compared with the window's own palette and not with a fixed colour, because the
        // highlight colour depends on the platform's style.
        EXPECT_EQ(w->palette().color(QPalette::Window), b->palette().color(QPalette::Highlight));
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 9.75);
    }
    // The label left out of the rows above; its text follows the T442 of the last row.
    EXPECT_EQ(L(b, "Label53"), "T443");
    b->findChild<QPushButton*>("HA2Z")->click();
    EXPECT_FALSE(b->isVisible());
}

}  // namespace
