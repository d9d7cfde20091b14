// Every test starts from the state a fresh start of the test program has: the shared records at
// their initial values, no window of an earlier test on the screen and no event of an earlier
// test still waiting. ctest runs each test in a process of its own; this makes a run of the whole
// suite in one process (shuffled or not) see the same start state.
#pragma once

#include "display/ui/FunkProg.h"
#include "engine/Pfadprofil.h"
#include "engine/Tervoldmodell.h"
#include "platform/Meldungen.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "display/ui/Karteneinstiege.h"
#include "common/Records.h"
#include "startup/Voreinstellungen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

class Ausgangszustand : public ::testing::EmptyTestEventListener {
public:
    Ausgangszustand()
        : programmende_(FunkProg::Programmende), laufstart_(FunkProg::Laufstart),
          ordner_(std::filesystem::current_path()) {}

    // The curve tables stay: they are constant data, and a suite may load them once for all of
    // its tests before the first one starts.
    void OnTestStart(const ::testing::TestInfo&) override {
        Sprachtexte = {};
        Pfade = {};
        Programmeinstellungen = {};
        Bildschirmmaße = {};
        Anzeigezustand = {};
        Anzeigeoptionen = {};
        Marken = {};
        Regionsliste = {};
        Kartengebiet = {};
        Ergebnisraster = {};
        Rasterlauf = {};
        Funkstelle = {};
        Laufparameter = {};
        Antennendiagramme = {};
        Stationsdiagramme = {};
        Eingabesteuerung = {};
        Funkstellenkatalog = {};
        Pfadprofil = {};
        Tervold_Fehler = {};
        RiFu_Fehler = {};
        Shapeausgabe = {};
        // the coordinate format a run file set for its run only is forgotten with the settings
        Länge_Zuerst_Wählen(0);
        Minuten_Dezimal_Wählen(0);
        FunkProg::Programmende = programmende_;
        FunkProg::Laufstart = laufstart_;
    }

    // After the test and its fixture are gone: what it left behind is put away, and a test that
    // left a message service installed or the working folder changed is told so.
    void OnTestEnd(const ::testing::TestInfo& info) override {
        {
            // what a box's leave check says while its window goes is not for the next test
            Meldungsrekorder still;
            // a map window left loaded would make the next test's input form count as not open
            if (FunkProg_Geladen()) FunkProg_Entladen();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) w->hide();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();  // the window system's answers to the hiding
            // a window shown again would give the focus back to the box this test left it in, and
            // the next test's first move would run that box's leave check
            for (QWidget* w : QApplication::topLevelWidgets())
                if (QWidget* f = w->focusWidget()) f->clearFocus();
            QCoreApplication::processEvents();
        }
        if (Meldungsdienst_Installiert() != nullptr) {
            ADD_FAILURE() << info.name() << " left a message service installed";
            Meldungsdienst_Setzen(nullptr);
        }
        if (std::filesystem::current_path() != ordner_) {
            ADD_FAILURE() << info.name() << " left the working folder changed";
            std::filesystem::current_path(ordner_);
        }
    }

private:
    std::function<void()> programmende_, laufstart_;
    std::filesystem::path ordner_;
};
