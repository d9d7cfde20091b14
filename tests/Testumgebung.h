// What many tests need and get from here only: a fresh temporary folder, the language table with
// text n reading "T<n>", and the screen metrics of the 1024 x 768 offscreen screen.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "common/Records.h"

// A fresh folder of its own below /tmp, removed with everything in it when the object goes.
class Testordner {
public:
    Testordner() {
        char muster[] = "/tmp/quor_test_XXXXXX";
        if (!::mkdtemp(muster)) throw std::runtime_error("no temporary folder");
        pfad = muster;
    }
    ~Testordner() {
        std::error_code ec;
        std::filesystem::remove_all(pfad, ec);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    std::string Pfad(const std::string& name) const { return (pfad / name).string(); }
    // Writes the bytes to a file below the folder (its folders are made) and returns its path.
    std::string Schreiben(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path p = pfad / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    std::string Lesen(const std::string& name) const {
        std::ifstream f(pfad / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    bool Vorhanden(const std::string& name) const { return std::filesystem::exists(pfad / name); }
    bool Ordner(const std::string& name) const { return std::filesystem::is_directory(pfad / name); }

    std::filesystem::path pfad;
};

// The text a test expects for language text n.
inline std::string T(int n) { return "T" + std::to_string(n); }

// The language table with text n reading "T<n>", for tests that do not read Language.dat.
inline void Sprachtexte_Nummern() {
    for (size_t n = 0; n < Sprachtexte.size(); ++n) Sprachtexte[n] = T(static_cast<int>(n));
}

// The screen metrics the start-up works out for the 1024 x 768 screen of the tests.
inline void Bildschirm_1024_x_768() {
    Bildschirmmaße = {};
    auto& b = Bildschirmmaße;
    b.Bildschirmbreite = 1024;
    b.Bildschirmhöhe = 737;
    b.Schriftgröße = 9;
    b.Schriftgröße_Groß = 10;
    b.Bild_Links = 61;
    b.Bild_Oben = 74;
    b.Bild_Rechts = 717;
    b.Bild_Unten = 663;
    b.Bildbreite = 656;
    b.Bildhöhe = 589;
}
