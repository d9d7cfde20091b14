// Test helpers for the run's result files: a fresh results folder, the language fixtures
// ("T<n>") and a message recorder.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/Meldungen.h"
#include "common/Records.h"
#include "../Testumgebung.h"

class Ergebnisordner : public ::testing::Test {
protected:
    void SetUp() override {
        testordner = std::make_unique<Testordner>();
        ordner = testordner->pfad.string();
        Sprachtexte_Nummern();
        Pfade = {};
        Pfade.Ergebnispfad = ordner;
        Programmeinstellungen = {};
        Programmeinstellungen.Pixelschritt = 1;
        Kartengebiet = {};
        Rasterlauf = {};
        Laufparameter = {};
        Bildschirmmaße = {};
        rekorder = std::make_unique<Meldungsrekorder>();
    }
    void TearDown() override {
        rekorder.reset();
        testordner.reset();
    }
    std::string Datei(const std::string& name) const { return ordner + "/" + name; }
    static std::string Inhalt(const std::string& pfad) {
        std::ifstream f(pfad, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    // A results folder nobody can write into, whatever the rights of the test: its path names a
    // plain file, so nothing can be created below it.
    void Ergebnispfad_Unbeschreibbar() {
        std::ofstream(Datei("kein_Ordner")) << "x";
        Pfade.Ergebnispfad = Datei("kein_Ordner");
    }

    std::unique_ptr<Testordner> testordner;
    std::string ordner;
    std::unique_ptr<Meldungsrekorder> rekorder;
};
