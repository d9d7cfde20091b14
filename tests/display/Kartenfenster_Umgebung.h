// Shared set-up of the map window tests: language texts "T<n>", the screen measures start-up
// computes for 1024 x 768, factory colours and one committed station. The station placement only
// counts the run starts here; the run itself has tests of its own.
#pragma once

#include "display/ui/FunkProg.h"
#include "display/ui/Kartendialoge.h"
#include "display/ui/Kartenausgabe.h"
#include "display/ui/Kartenhilfe.h"
#include "display/ui/Karteneinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "platform/Meldungen.h"
#include "display/Kartenmenüs.h"
#include "engine/Ausbreitungskurven.h"
#include "common/Records.h"
#include "../Testumgebung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

// Puts the globals read by the map code into a known state and, for window tests, clears up after
// them. The fixture loads texts, measures, colours and one station, resets the remaining state,
// then swaps the run start for a counter and moves into a folder of its own. Tests that need a
// real run call Probestation_Setzen afterwards, which overwrites part of that station. Its
// deferred-delete and window-search helpers serve tests that open and close Qt windows.
inline void Werksfarben() {
    const uint8_t farben[14][3] = {{180, 0, 0},   {180, 180, 180}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0},
                                   {60, 0, 0},    {0, 0, 100},     {0, 0, 255}, {0, 0, 180},   {0, 0, 100},
                                   {100, 0, 0},   {0, 255, 0},     {255, 0, 0}, {60, 0, 0}};
    // Clears all other settings too, so a test must make its own changes to them after this call.
    Programmeinstellungen = {};
    for (int z = 0; z < 14; ++z)
        for (int k = 0; k < 3; ++k) Programmeinstellungen.Farbtabelle[z][k] = farben[z][k];
    Programmeinstellungen.Bildformat = 1;
}

// Station 0 as the input commits it, in one-station mode with the Tervold model.
inline void Eine_Funkstelle() {
    // Both records start empty. Mostly the entered texts are filled below; numeric counterparts
    // such as Frequenz_MHz or Schwelle1 keep their cleared values until Probestation_Setzen sets
    // them.
    Funkstelle = {};
    Laufparameter = {};
    auto& f = Funkstelle;
    f.Funkstelle_Name[0] = "Sender Nord";
    f.Breite_Grad[0] = "52";
    f.Breite_Minuten[0] = "30";
    f.Breite_Sekunden[0] = "15.5";
    f.Breite_NS[0] = "N";
    f.Länge_Grad[0] = "13";
    f.Länge_Minuten[0] = "24";
    f.Länge_Sekunden[0] = "0";
    f.Länge_EW[0] = "E";
    f.Sendeantennenhöhe_Text[0] = "37";
    f.Standorthöhe_Text[0] = "";
    f.Geländehöhe_Standort[0] = 48;
    f.Frequenz_Text[0] = "98.5";
    f.Leistung_Text[0] = "10";
    f.Leistung_Einheit[0] = "kW";
    f.Kabeldämpfung_Text[0] = "1.5";
    f.Antennengewinn_Text[0] = "6";
    // The horizontal pattern is of kind HCM and the vertical one CAT, so one station covers both
    // kinds.
    f.Diagrammart_Horizontal[0] = "HCM";
    f.HCM_Code_Horizontal[0] = "10EA03P";
    f.Antennen_Azimut_Text[0] = "120.5";
    f.Diagrammart_Vertikal[0] = "CAT";
    f.Katalogantenne_Vertikal[0] = "Dipolfeld4";
    f.Antennen_Elevation_Text[0] = "-2";
    auto& l = Laufparameter;
    l.Aktuelle_Funkstelle = 0;
    l.Anzahl_Funkstellen = 1;
    l.Modellname = MODELL_TERVOLD;
    l.Zeitprozent_Text = "50";
    l.Empfangsantennenhöhe_Text = "10";
    l.Schwelle1_Text = "30";
    l.Schwelle2_Text = "48.5";
    l.Schwelle3_Text = "66";
    l.Seitenlänge_Text = "100";
}

// Objects given to deleteLater go only when their event is delivered. Delivering it here, for all
// receivers, removes them without a running event loop.
inline void Entladenes_Löschen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Returns the first visible top-level window with this object name, or null when there is none or
// it is hidden. The caller does not own it.
inline QWidget* Sichtbares_Fenster(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible()) return w;
    return nullptr;
}

// The curve tables and one station on the sample terrain south of Lake Erie, 10 km side, step 3:
// a small map that the tests of a whole run compute in well under a second.
inline void Probestation_Setzen() {
    Ausbreitungskurven_Laden_1();
    Ausbreitungskurven_Laden_2();
    Ausbreitungskurven_Laden_3();
    // Only the fields listed here change. Breite_NS, for one, must already hold "N" from
    // Eine_Funkstelle, so that call comes first.
    auto& f = Funkstelle;
    f.Breite_Grad[0] = "41";
    f.Breite_Minuten[0] = "30";
    f.Breite_Sekunden[0] = "0";
    f.Länge_Grad[0] = "81";
    f.Länge_Minuten[0] = "36";
    f.Länge_Sekunden[0] = "0";
    f.Länge_EW[0] = "W";
    // The same place as the texts above: 41 + 30/60 = 41.5 and 81 + 36/60 = 81.6, negative because
    // it lies west.
    f.Breite_Dezimal[0] = 41.5;
    f.Länge_Dezimal[0] = -81.6;
    f.Diagrammart_Horizontal[0] = "ND";
    f.Diagrammart_Vertikal[0] = "ND";
    f.Sendeantennenhöhe[0] = 50;
    f.Frequenz_MHz[0] = 100;
    f.ERP_Funkstelle[0] = 30;
    f.Geländehöhe_Standort[0] = 180;
    auto& l = Laufparameter;
    l.Zeitprozent = 50;
    l.Empfangsantennenhöhe = 10;
    // These numbers do not match the threshold texts, which still read 30, 48.5 and 66.
    l.Schwelle1 = 75;
    l.Schwelle2 = 85;
    l.Schwelle3 = 95;
    l.Seitenlänge_Text = "10";
    Programmeinstellungen.Pixelschritt = 3;
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
}

class Kartenfenster_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte_Nummern();
        Bildschirm_1024_x_768();
        Werksfarben();
        Eine_Funkstelle();
        Anzeigezustand = {};
        Anzeigeoptionen = {};
        Marken = {};
        Kartengebiet = {};
        Pfade = {};
        Laufstarts = 0;
        alter_laufstart = FunkProg::Laufstart;
        // The lambda holds a pointer to this fixture, which ends with the test, so TearDown has to
        // put the old function back.
        FunkProg::Laufstart = [this] { ++Laufstarts; };
        // Must be read before the move on the next line, or TearDown could not find its way back.
        alter_ordner = std::filesystem::current_path();
        std::filesystem::current_path(ordner.pfad);
        // Has to follow the reset of Pfade above, which would wipe it.
        Pfade.Ergebnispfad = ordner.pfad.string() + "/Results";
        std::filesystem::create_directory(Pfade.Ergebnispfad);
    }
    // Windows are unloaded and their deferred deletions carried out first, while the test's folder
    // and run counter still exist. The working directory is restored before the member ordner is
    // destroyed.
    void TearDown() override {
        FunkProg_Entladen();
        Entladenes_Löschen();
        Kartendialoge_Verbergen();
        Kartenausgabe_Verbergen();
        Kartenhilfe_Verbergen();
        Farbdialoge_Verbergen();
        FunkProg::Laufstart = alter_laufstart;
        std::filesystem::current_path(alter_ordner);
    }
    // As the first member it is built before SetUp and destroyed last, so it also spans the
    // closing of the windows in TearDown.
    Meldungsrekorder meldungen;
    Testordner ordner;
    std::filesystem::path alter_ordner;
    int Laufstarts = 0;
    std::function<void()> alter_laufstart;
};
