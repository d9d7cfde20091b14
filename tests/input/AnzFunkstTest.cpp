// The station-count dialog through its widgets, and the entry points the rest of the program uses.
#include "EingabeFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include "input/ui/Anz_Funkst.h"
#include "input/ui/Eingabeeinstiege.h"

namespace {

using Texte = std::vector<std::string>;

// The dialog and the input form used here come from the program's own accessor functions, not from
// the fixture. The inherited member form therefore stays null, and Box(), W() and the other
// helpers that go through it must not be called in these tests.
class AnzFunkst : public EingabeFixture {
protected:
    void Zeigen() {
        Anz_Funkst_Zeigen();
        a = Anz_Funkst_Form();
        Fenster_Aktivieren(a);
        a->Form_Activate();
    }
    // Both windows are hidden before the base class empties the records and language texts. A
    // window left visible would also let the next test's visibility checks pass without the dialog
    // having done anything.
    void TearDown() override {
        Anz_Funkst_Form()->hide();
        Eingabe_Fenster()->hide();
        EingabeFixture::TearDown();
    }
    Anz_Funkst* a = nullptr;
};

TEST_F(AnzFunkst, LadenZentriertMitBeschriftungenUndEinerStation) {
    // SetUp already puts 1 here, so a different number is needed to show that the constructor
    // itself sets the count.
    Laufparameter.Anzahl_Funkstellen = 5;
    Anz_Funkst d;
    EXPECT_EQ(Laufparameter.Anzahl_Funkstellen, 1);
    EXPECT_EQ(d.pos(), QPoint((1024 - d.width()) / 2, (768 - d.height()) / 2));
    EXPECT_EQ(d.Label1->text(), "T2");
    EXPECT_EQ(d.Label3->text(), "T4");
    EXPECT_EQ(d.Label5->text(), "T6");
    EXPECT_EQ(d.ANZFUSTABB->text(), "T7");
    EXPECT_EQ(d.ANZFUSTWEITER->text(), "T8");
    EXPECT_TRUE(d.Anzahl->font().bold());
}

TEST_F(AnzFunkst, SiebenStationenBisZumEingabeformular) {
    Zeigen();
    EXPECT_EQ(a->Anzahl->text(), "1");
    EXPECT_EQ(a->Anzahl->selectedText(), "1");
    EXPECT_EQ(Fokus(), a->Anzahl);
    // The preset 1 is selected, so the key replaces it. Without the selection the box would hold
    // 17.
    QTest::keyClicks(a->Anzahl, "7");
    EXPECT_EQ(a->Anzahl->text(), "7");
    QTest::keyClick(a->Anzahl, Qt::Key_Return);
    EXPECT_EQ(Fokus(), a->ANZFUSTWEITER);
    EXPECT_TRUE(a->isVisible());  // Enter does not go on by itself
    // Any value but 0 will do: the button has to start the input again at the first station, which
    // is index 0 and is shown as 1.
    Laufparameter.Aktuelle_Funkstelle = 4;
    QTest::mouseClick(a->ANZFUSTWEITER, Qt::LeftButton);
    EXPECT_EQ(Laufparameter.Anzahl_Funkstellen, 7);
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, 0);
    EXPECT_FALSE(a->isVisible());
    ASSERT_TRUE(Eingabe_Fenster()->isVisible());
    // the form's activation ran for station 1 of 7
    auto* zähler = Eingabe_Fenster()->findChild<QLabel*>(QString::fromUtf8("ZählL"));
    EXPECT_TRUE(zähler->isVisible());
    EXPECT_EQ(zähler->text(), "T22 1");
    EXPECT_TRUE(rek.Texte.empty());
}

// The keyboard alone: a count, Enter to the button, Enter on the button.
TEST_F(AnzFunkst, ZweimalEnterFührtZumFormular) {
    Zeigen();
    QTest::keyClicks(a->Anzahl, "3");
    QTest::keyClick(a->Anzahl, Qt::Key_Return);
    ASSERT_EQ(Fokus(), a->ANZFUSTWEITER);
    // The keypad key has its own key code, Key_Enter, apart from the Key_Return pressed in the
    // box.
    QTest::keyClick(a->ANZFUSTWEITER, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(Eingabe_Fenster()->isVisible());
    EXPECT_EQ(Laufparameter.Anzahl_Funkstellen, 3);
}

TEST_F(AnzFunkst, ZiffernprüfungBeimTippenUndEinfügen) {
    // Typed text is checked key by key, pasted text in one change. Typed "123" fails at the third
    // key and keeps "12". Pasted "1x5" is first cut to two characters with T280, then loses the x
    // with T276, which leaves "1".
    struct { const char* text; bool einfügen; Texte meldungen; const char* danach; } t[] = {
        {"123", false, {"T280"}, "12"},
        {"100", false, {"T280"}, "10"},
        {"x", false, {"T276"}, ""},
        {"1x", false, {"T276"}, "1"},
        {"1x5", true, {"T280", "T276"}, "1"},
    };
    Zeigen();
    for (auto& f : t) {
        // The rows share one dialog. The box is emptied before the recorder, so nothing reported
        // during the emptying counts for the row.
        a->Anzahl->clear();
        rek.Texte.clear();
        if (f.einfügen) {
            QGuiApplication::clipboard()->setText(f.text);
            a->Anzahl->paste();
        } else {
            QTest::keyClicks(a->Anzahl, f.text);
        }
        EXPECT_EQ(rek.Texte, f.meldungen) << f.text;
        EXPECT_EQ(a->Anzahl->text().toStdString(), f.danach) << f.text;
    }
}

TEST_F(AnzFunkst, WeiterNimmtEinsBisNeunundneunzig) {
    struct { const char* text; int16_t anzahl; } t[] = {{"05", 5}, {"99", 99}, {"1", 1}};
    for (auto& f : t) {
        Zeigen();
        a->Anzahl->setText(f.text);
        QTest::mouseClick(a->ANZFUSTWEITER, Qt::LeftButton);
        EXPECT_EQ(Laufparameter.Anzahl_Funkstellen, f.anzahl) << f.text;
        EXPECT_FALSE(a->isVisible()) << f.text;
    }
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(AnzFunkst, LeerUndNullWerdenAbgewiesen) {
    Zeigen();
    // Set after Zeigen(), so a 3 that survives the click shows that a refused count is not written
    // to the record.
    Laufparameter.Anzahl_Funkstellen = 3;
    for (const char* text : {"", "0", "00"}) {
        rek.Texte.clear();
        a->Anzahl->setText(text);
        QTest::mouseClick(a->ANZFUSTWEITER, Qt::LeftButton);
        EXPECT_EQ(rek.Texte, Texte{"T279"}) << text;
        EXPECT_TRUE(a->isVisible()) << text;
        EXPECT_EQ(Fokus(), a->Anzahl) << text;
        EXPECT_EQ(Laufparameter.Anzahl_Funkstellen, 3) << text;
    }
}

TEST_F(AnzFunkst, AbbruchBeendetDasProgramm) {
    Zeigen();
    // EXPECT_EXIT runs the click in a child process, so the exit does not end the test program
    // itself.
    EXPECT_EXIT(QTest::mouseClick(a->ANZFUSTABB, Qt::LeftButton), ::testing::ExitedWithCode(0), "");
}

TEST_F(AnzFunkst, FelderLeerenErreichtDasFormularDesProgramms) {
    Eingabe_Zeigen();
    Fenster_Aktivieren(Eingabe_Fenster());
    Eingabe* e = Eingabe_Form();
    Text_Setzen(e->Fst_Name, "Nord");
    Text_Setzen(e->TxF, "100");
    Option_Wählen(e->AHHCM);
    Eingabe_Felder_Leeren();
    EXPECT_EQ(e->Fst_Name->text(), "");
    EXPECT_EQ(e->TxF->text(), "");
    EXPECT_TRUE(e->AHR->isChecked());
    EXPECT_EQ(e->HCMH->text(), "000ND00");
    // isVisibleTo() asks whether the box would show if the form did, so the answer comes from the
    // box's own hiding.
    EXPECT_FALSE(e->HCMH->isVisibleTo(e));
}

}  // namespace
