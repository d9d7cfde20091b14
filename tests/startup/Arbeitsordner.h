// Test helpers for the start-up: a temporary working folder, a language file whose text n reads
// "T<n>", and the start-up records reset.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "startup/Records.h"

// A fresh folder under /tmp that is the current folder for the lifetime of the object.
class Arbeitsordner {
public:
    Arbeitsordner() {
        char muster[] = "/tmp/quor_test_XXXXXX";
        pfad = ::mkdtemp(muster);
        alt = std::filesystem::current_path();
        std::filesystem::current_path(pfad);
    }
    ~Arbeitsordner() {
        std::filesystem::current_path(alt);
        std::error_code ec;
        std::filesystem::remove_all(pfad, ec);
    }
    std::string Pfad(const std::string& name) const { return (pfad / name).string(); }
    void Schreiben(const std::string& name, const std::string& bytes) const {
        std::ofstream f(Pfad(name), std::ios::binary);
        f << bytes;
    }
    std::string Lesen(const std::string& name) const {
        std::ifstream f(Pfad(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    bool Ordner(const std::string& name) const { return std::filesystem::is_directory(Pfad(name)); }
    bool Vorhanden(const std::string& name) const { return std::filesystem::exists(Pfad(name)); }

    std::filesystem::path pfad, alt;
};

inline std::string T(int n) { return "T" + std::to_string(n); }

// Language.dat with "T<n>" on line n + 1, CRLF.
inline std::string Sprachdatei(int zeilen = 499) {
    std::string s;
    for (int n = 0; n < zeilen; ++n) s += T(n) + "\r\n";
    return s;
}

// The language table as that file gives it, for tests that do not start the program.
inline void Sprachtexte_Setzen() {
    for (size_t n = 0; n < Sprachtexte.size(); ++n) Sprachtexte[n] = n < 499 ? T(static_cast<int>(n)) : "";
}

inline void Startzustand_Zurücksetzen() {
    Pfade = {};
    Programmeinstellungen = {};
    Bildschirmmaße = {};
    Anzeigezustand = {};
    Regionsliste = {};
    Eingabesteuerung = {};
    Funkstellenkatalog = {};
}

// The settings file that the factory values give, written out by hand.
inline const std::string WERKS_INI =
    "0\r\n0\r\n3\r\n1\r\n"
    "180,0,0\r\n180,180,180\r\n255,0,0\r\n255,255,0\r\n0,255,0\r\n60,0,0\r\n0,0,100\r\n"
    "0,0,255\r\n0,0,180\r\n0,0,100\r\n100,0,0\r\n0,255,0\r\n255,0,0\r\n60,0,0\r\n"
    "0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
