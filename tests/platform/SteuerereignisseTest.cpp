// The control events on plain widgets: focus reasons, the Enter chain, combo box Change and
// Click, option buttons selected by code.
#include "platform/ui/Steuerereignisse.h"

#include "../Warten.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

class Steuerereignisse : public ::testing::Test {
protected:
    void SetUp() override {
        auto* lay = new QVBoxLayout(&fenster);
        for (auto*& e : box) {
            e = new QLineEdit(&fenster);
            lay->addWidget(e);
        }
        kombi = new QComboBox(&fenster);
        lay->addWidget(kombi);
        fenster.show();
        fenster.activateWindow();
        QApplication::setActiveWindow(&fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster, Wartefrist_ms));
    }
    QWidget fenster;
    QLineEdit* box[4] = {};
    QComboBox* kombi = nullptr;
};

TEST_F(Steuerereignisse, FensterwechselUndPopupSindKeinFokuswechsel) {
    int erhalten = 0, verloren = 0;
    Fokus_Verbinden(box[0], [&] { ++erhalten; }, [&] { ++verloren; });
    box[3]->setFocus(Qt::TabFocusReason);
    box[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(erhalten, 1);
    box[1]->setFocus(Qt::ActiveWindowFocusReason);
    box[0]->setFocus(Qt::ActiveWindowFocusReason);
    box[1]->setFocus(Qt::PopupFocusReason);
    EXPECT_EQ(erhalten, 1);
    EXPECT_EQ(verloren, 0);
    box[0]->setFocus(Qt::MouseFocusReason);
    box[1]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(erhalten, 2);
    EXPECT_EQ(verloren, 1);
}

// Return and keypad Enter press a focused button in any window, as Space does; a focused button
// is drawn differently from an unfocused one (its focus mark), however it got the focus.
TEST_F(Steuerereignisse, EnterDrücktDenKnopfMitDemFokus) {
    auto* knopf = new QPushButton(QStringLiteral("Weiter"), &fenster);
    fenster.layout()->addWidget(knopf);
    knopf->show();
    int klicks = 0;
    QObject::connect(knopf, &QPushButton::clicked, [&] { ++klicks; });
    auto bild = [knopf] { return knopf->grab().toImage(); };
    box[0]->setFocus(Qt::OtherFocusReason);
    const QImage ohne_fokus = bild();
    knopf->setFocus(Qt::OtherFocusReason);  // as the Enter chain moves it
    ASSERT_TRUE(knopf->hasFocus());
    EXPECT_NE(bild(), ohne_fokus) << "no focus mark";
    QTest::keyClick(knopf, Qt::Key_Return);
    EXPECT_EQ(klicks, 1);
    QTest::keyClick(knopf, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(klicks, 2);
    QTest::keyClick(knopf, Qt::Key_Space);
    EXPECT_EQ(klicks, 3);
    // a disabled button is not pressed
    knopf->setEnabled(false);
    QTest::keyClick(knopf, Qt::Key_Return);
    EXPECT_EQ(klicks, 3);
}

TEST_F(Steuerereignisse, EnterÜberspringtVerborgenesUndGesperrtes) {
    auto kette = [this](QWidget* w) -> QWidget* {
        for (int i = 0; i < 3; ++i)
            if (w == box[i]) return box[i + 1];
        return nullptr;
    };
    for (QLineEdit* e : box) Enter_Verbinden(e, kette);
    box[1]->hide();
    box[2]->setEnabled(false);
    box[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box[3]);
    box[3]->setEnabled(false);
    box[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box[0]);
    EXPECT_EQ(box[0]->text(), "");  // swallowed
}

TEST_F(Steuerereignisse, KombifeldChangeUndClick) {
    int change = 0, click = 0;
    Kombifeld_Einrichten(kombi, [&] { ++change; }, [&] { ++click; });
    Liste_Füllen(kombi, {"eins", "zwei"});
    EXPECT_EQ(kombi->currentText(), "");
    EXPECT_EQ(change, 0);
    kombi->setEditText("zw");
    kombi->setEditText("zw");  // unchanged: no Change
    EXPECT_EQ(change, 1);
    Liste_Füllen(kombi, {"drei"});  // the text stays, no Change
    EXPECT_EQ(kombi->currentText(), "zw");
    EXPECT_EQ(change, 1);
    Liste_Füllen(kombi, {"eins", "zwei"});
    kombi->showPopup();
    kombi->view()->setCurrentIndex(kombi->model()->index(1, 0));
    QTest::keyClick(kombi->view(), Qt::Key_Return);
    EXPECT_EQ(kombi->currentText(), "zwei");
    EXPECT_EQ(click, 1);
    EXPECT_EQ(change, 1);  // a pick from the list is no Change
    // typing afterwards is a Change again
    kombi->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(kombi, "x");
    EXPECT_EQ(change, 2);
    EXPECT_EQ(kombi->count(), 2);
    EXPECT_EQ(kombi->currentText().right(1), "x");  // nothing completed
}

TEST_F(Steuerereignisse, OptionDurchCodeKlicktAuchGewählteUndGesperrte) {
    auto* r = new QRadioButton(&fenster);
    r->show();
    int klicks = 0;
    Option_Verbinden(r, [&] { ++klicks; });
    Option_Wählen(r);
    Option_Wählen(r);
    EXPECT_EQ(klicks, 2);
    EXPECT_TRUE(r->isChecked());
    r->setEnabled(false);
    Option_Wählen(r);
    EXPECT_EQ(klicks, 3);
}

}  // namespace
