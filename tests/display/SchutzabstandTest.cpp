// The protection-ratio dialog through its widgets: the load, what typing into the box does, Enter,
// and the button with an empty box. The start of the run from it is in DurchgangsketteTest.cpp.
#include "display/ui/Schutzabstand.h"

#include "Kartenfenster_Umgebung.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../Warten.h"
#include "display/ui/Karteneinstiege.h"

namespace {

class SchutzabstandDialog : public Kartenfenster_Test {
protected:
    void SetUp() override {
        Kartenfenster_Test::SetUp();
        Schutzabstand& d = Schutzabstand_Fenster();
        d.SchuAbst->clear();
        meldungen.Texte.clear();
        Laufparameter.Schutzabstand_dB = 0;
        Schutzabstand_Zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, Wartefrist_ms));
    }
    void TearDown() override {
        Schutzabstand_Fenster().hide();
        Kartenfenster_Test::TearDown();
    }
    // Types the characters one by one, as a user does.
    void Tippen(const char* text) {
        Schutzabstand& d = Schutzabstand_Fenster();
        d.SchuAbst->setFocus();
        QTest::keyClicks(d.SchuAbst, QString::fromUtf8(text));
    }
};

TEST_F(SchutzabstandDialog, Load) {
    Schutzabstand& d = Schutzabstand_Fenster();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Label1->text(), "T380");
    EXPECT_EQ(d.Label4->text(), "T381");
    EXPECT_EQ(d.Label5->text(), "T382");
    EXPECT_EQ(d.Label3->text(), "T383");
    EXPECT_EQ(d.Label2->text(), "dB");
    EXPECT_EQ(d.SCH_W->text(), "T8");
    // no caption line, centred on the 1024 x 768 screen
    EXPECT_TRUE(d.windowTitle().isEmpty());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(d.pos(), QPoint((1024 - d.width()) / 2, (768 - d.height()) / 2));
}

TEST_F(SchutzabstandDialog, TypingIntoTheBox) {
    struct Fall {
        const char* getippt;
        std::vector<std::string> meldungen;
        const char* box;
        double wert;
    } fälle[] = {
        {"12.5", {}, "12.5", 12.5},
        {"7,25", {}, "7.25", 7.25},
        {"123456", {"T293"}, "12345", 12345},  // the sixth character is refused
        {"-", {}, "-", 0},                     // a lone minus stays and counts as 0 dB
        {"-4", {"T277"}, "", -4},              // negative: refused, the last valid number stays stored
        {"x", {"T276"}, "", 0},
        {"3x", {"T276"}, "", 3},               // the box is emptied, the 3 typed before stays stored
    };
    Schutzabstand& d = Schutzabstand_Fenster();
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.getippt);
        d.SchuAbst->clear();
        Laufparameter.Schutzabstand_dB = 0;
        meldungen.Texte.clear();
        Tippen(f.getippt);
        EXPECT_EQ(meldungen.Texte, f.meldungen);
        EXPECT_EQ(d.SchuAbst->text().toStdString(), f.box);
        EXPECT_EQ(Laufparameter.Schutzabstand_dB, f.wert);
        EXPECT_EQ(d.SchuAbst->cursorPosition(), d.SchuAbst->text().size());
    }
}

// A pasted text of more than five characters is cut, then checked.
TEST_F(SchutzabstandDialog, PastedTextIsCutToFiveCharacters) {
    Schutzabstand& d = Schutzabstand_Fenster();
    d.SchuAbst->setText("-123456");
    EXPECT_EQ(meldungen.Texte, (std::vector<std::string>{"T293", "T277"}));
    EXPECT_EQ(d.SchuAbst->text(), "");
    d.SchuAbst->setText("20,55555");
    EXPECT_EQ(d.SchuAbst->text(), "20.55");
    EXPECT_EQ(Laufparameter.Schutzabstand_dB, 20.55);
}

TEST_F(SchutzabstandDialog, EnterMovesToTheButtonAndAnEmptyBoxIsRefused) {
    Schutzabstand& d = Schutzabstand_Fenster();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d, Wartefrist_ms));
    d.SchuAbst->setFocus();
    QTest::keyClick(d.SchuAbst, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.SCH_W);
    EXPECT_EQ(d.SchuAbst->text(), "");  // Enter is no character

    QTest::mouseClick(d.SCH_W, Qt::LeftButton);
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T384"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.SchuAbst);
    EXPECT_FALSE(FunkProg_Geladen());  // no run
}

}  // namespace
