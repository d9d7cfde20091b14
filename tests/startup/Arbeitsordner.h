// Test helpers for the start-up: a temporary working folder, a language file whose text n reads
// "T<n>", and the start-up records reset.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/Records.h"
#include "../Testumgebung.h"

// A fresh temporary folder that is the current folder for the lifetime of the object.
class Arbeitsordner : public Testordner {
public:
    Arbeitsordner() : alt(std::filesystem::current_path()) { std::filesystem::current_path(pfad); }
    ~Arbeitsordner() { std::filesystem::current_path(alt); }
    std::filesystem::path alt;
};

// Language.dat with "T<n>" on line n + 1, CRLF.
inline std::string Sprachdatei(int zeilen = 499) {
    std::string s;
    for (int n = 0; n < zeilen; ++n) s += T(n) + "\r\n";
    return s;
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
