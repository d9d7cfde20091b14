// Shared set-up of the terrain tests: a temporary data folder, recorded messages and progress,
// and the records the loader reads.
#pragma once

#include "engine/Fortschrittsanzeige.h"
#include "engine/Geländeraster.h"
#include "Kachelhelfer.h"
#include "platform/Meldungen.h"
#include "common/Records.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Puts the engine's global state into a known condition before each terrain test and records what
// the code under test reports. The fixture resets paths, map area and run parameters and installs
// a display that counts its calls; a test then sets an area, runs the loader and reads grids,
// counters and message texts. The grids are global and are not cleared here, so a test that
// depends on their old content fills them first.
struct Anzeigeprotokoll : Fortschrittsanzeige {
    int gezeigt = 0, verborgen = 0, ereignisse = 0;
    std::vector<int32_t> balken;
    bool sichtbar = false;
    void Zeigen() override { ++gezeigt; sichtbar = true; }
    void Balken(int32_t länge) override { balken.push_back(länge); }
    void Ereignisse_Verarbeiten() override { ++ereignisse; }
    void Verbergen() override { ++verborgen; sichtbar = false; }
};

class Geländetest : public ::testing::Test {
protected:
    kachel::Temporärordner ordner;
    Meldungsrekorder meldungen;
    Anzeigeprotokoll anzeige;
    kachel::fs::path daten() const { return ordner.pfad; }

    void SetUp() override {
        Pfade = {};
        Pfade.Datenpfad = ordner.pfad.string();
        Sprachtexte_Nummern();
        Bildschirm_1024_x_768();
        Kartengebiet = {};
        Laufparameter = {};
        Fortschrittsanzeige_Setzen(&anzeige);
    }
    // The display is a member of the fixture and dies with it, so the global pointer must be
    // cleared first.
    void TearDown() override { Fortschrittsanzeige_Setzen(nullptr); }

    // A rectangle of latitudes and longitudes as the run set-up leaves it.
    static void Gebiet(double süd, double nord, double west, double ost) {
        TKartengebiet& k = Kartengebiet;
        k.Süd_Breite = k.Ecke_SW_Breite = k.Ecke_SO_Breite = süd;
        k.Nord_Breite = k.Ecke_NW_Breite = k.Ecke_NO_Breite = nord;
        k.Ecke_NW_Länge = k.Ecke_SW_Länge = k.West_Länge = west;
        k.Ecke_NO_Länge = k.Ecke_SO_Länge = k.Ost_Länge = ost;
        k.Mitte_Länge = (west + ost) / 2;
    }
    static int16_t Laden() {
        // The marker -5 shows up in the result if the loader leaves its output unset, so a check
        // for 0 then fails.
        int16_t fehlgeschlagen = -5;
        Geländedaten_Einlesen(fehlgeschlagen);
        return fehlgeschlagen;
    }
    // What an earlier run left in the grids.
    static void Raster_Füllen(int16_t höhe, int16_t klasse) {
        // Only heights and classes change; step and origin of the grid keep their values.
        std::fill(Geländeraster.Höhenraster.begin(), Geländeraster.Höhenraster.end(), höhe);
        std::fill(Geländeraster.Morphoraster.begin(), Geländeraster.Morphoraster.end(), klasse);
    }
    static int16_t H(int zeile, int spalte) { return Geländeraster.Höhe(zeile, spalte); }
    static int16_t M(int zeile, int spalte) { return Geländeraster.Morpho(zeile, spalte); }
    std::vector<std::string> texte() const { return meldungen.Texte; }
};
