// Shared set-up of the input window tests: language texts "T<n>", fresh records, the message
// recorder, and a freshly loaded input form shown and active on the offscreen screen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "input/ui/Eingabe.h"
#include "platform/Meldungen.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Records.h"
#include "../Testumgebung.h"
#include "../Warten.h"

inline void Records_Leeren() {
    Programmeinstellungen = {};
    Laufparameter = {};
    Eingabesteuerung = {};
    Funkstellenkatalog = {};
    Bildschirmmaße = {};
    Funkstelle = {};
    Pfade = {};
}

// Text of message box from language texts by index, joined by CR LF.
inline std::string TT(std::initializer_list<int> i) {
    std::string s;
    for (int n : i) {
        if (!s.empty()) s += "\r\n";
        s += "T" + std::to_string(n);
    }
    return s;
}

inline void Fenster_Aktivieren(QWidget* w) {
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, Wartefrist_ms));
}

class EingabeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte_Nummern();
        Records_Leeren();
        Bildschirmmaße.Schriftgröße = 10;
        Laufparameter.Anzahl_Funkstellen = 1;
    }
    // Loads a form with the settings and the run state as the test set them, shows and activates it.
    void Laden() {
        form = std::make_unique<Eingabe>();
        Fenster_Aktivieren(form.get());
        form->Form_Activate();
    }
    void TearDown() override {
        form.reset();
        Records_Leeren();
        Sprachtexte = {};
    }

    QLineEdit* Box(const char* name) { return qobject_cast<QLineEdit*>(form->Element(name)); }
    QComboBox* Kombi(const char* name) { return qobject_cast<QComboBox*>(form->Element(name)); }
    QWidget* W(const char* name) { return form->Element(name); }
    std::string Text(const char* name) { return Text_Von(form->Element(name)); }

    // The user moves into a box (Tab) and types; every keystroke is a Change.
    void Tippen(const char* name, const std::string& text) {
        QWidget* w = form->Element(name);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w, QString::fromStdString(text));
    }
    // The user leaves the focused box for another control (Tab to it).
    void Gehen_Nach(const char* name) { form->Element(name)->setFocus(Qt::TabFocusReason); }
    QWidget* Fokus() { return QApplication::focusWidget(); }
    // A mouse click on a control; an option button takes clicks on its circle and caption only.
    void Klicken(const char* name) {
        QWidget* w = form->Element(name);
        if (qobject_cast<QRadioButton*>(w))
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        else
            QTest::mouseClick(w, Qt::LeftButton);
    }
    void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    Meldungsrekorder rek;
    std::unique_ptr<Eingabe> form;
};
