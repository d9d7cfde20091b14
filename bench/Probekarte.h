// The settings and the station of the sample map that the timed run and the comparison of two
// builds compute: the factory colours, a station at 41°24'N 81°30'W with a 30 m mast, 150 MHz,
// 100 W, omnidirectional, 50 % of the time, thresholds 30, 45 and 60.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Ausbreitungskurven.h"
#include "platform/ui/Bildschirm.h"
#include "startup/Bildschirmmaße.h"
#include "common/Records.h"
#include "startup/Sprachtexte.h"

// What the program reads and measures at its start before a map can be laid out: the language
// file, the curve tables, the screen. False (with a line on stderr) without the language file.
inline bool Programmstart_Vorbereiten(const std::string& sprachdatei) {
    if (!Sprachtexte_Lesen(sprachdatei)) {
        std::fprintf(stderr, "no language table\n");
        return false;
    }
    Ausbreitungskurven_Laden_1();
    Ausbreitungskurven_Laden_2();
    Ausbreitungskurven_Laden_3();
    int breite, höhe;
    Bildschirmgröße(breite, höhe);
    Bildschirm_Messen(breite, höhe);
    Kartenrechteck_Berechnen();
    return true;
}

inline void Probeeinstellungen(int16_t schritt, bool jpeg) {
    const uint8_t farben[14][3] = {{180, 0, 0},   {180, 180, 180}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0},
                                   {60, 0, 0},    {0, 0, 100},     {0, 0, 255}, {0, 0, 180},   {0, 0, 100},
                                   {100, 0, 0},   {0, 255, 0},     {255, 0, 0}, {60, 0, 0}};
    Programmeinstellungen = {};
    for (int z = 0; z < 14; ++z)
        for (int k = 0; k < 3; ++k) Programmeinstellungen.Farbtabelle[z][k] = farben[z][k];
    Programmeinstellungen.Bildformat = jpeg ? 2 : 1;
    Programmeinstellungen.Pixelschritt = schritt;
}

// Station i, omnidirectional with a 30 m mast on 180 m of terrain.
inline void Probestation(int i, const std::string& name, double breite, double länge, int32_t mhz, double erp_dbw) {
    auto& f = Funkstelle;
    f.Funkstelle_Name[i] = name;
    f.Breite_Dezimal[i] = breite;
    f.Länge_Dezimal[i] = länge;
    f.Diagrammart_Horizontal[i] = "ND";
    f.Diagrammart_Vertikal[i] = "ND";
    f.HCM_Code_Horizontal[i] = f.HCM_Code_Vertikal[i] = "000ND00";
    f.Sendeantennenhöhe[i] = 30;
    f.Frequenz_MHz[i] = mhz;
    f.ERP_Funkstelle[i] = erp_dbw;
    f.Geländehöhe_Standort[i] = 180;
}

inline void Probelaufwerte(const std::string& modell, int16_t stationen, const char* seitenlänge) {
    Laufparameter = {};
    auto& l = Laufparameter;
    l.Aktuelle_Funkstelle = 0;
    l.Anzahl_Funkstellen = stationen;
    l.Modellname = modell;
    l.Zeitprozent = 50;
    l.Empfangsantennenhöhe = 10;
    l.Schwelle1 = 30;
    l.Schwelle2 = 45;
    l.Schwelle3 = 60;
    l.Schwelle1_Text = "30";
    l.Schwelle2_Text = "45";
    l.Schwelle3_Text = "60";
    l.Schutzabstand_dB = 6;
    l.Seitenlänge_Text = seitenlänge;
}

// A fresh working folder (name and the process id, in the temporary folder) with its results
// folder, made the current folder; the records of a finished map emptied and the paths set to the
// sample terrain of `quellen` and that results folder. Returns the working folder.
inline std::filesystem::path Probeordner_Anlegen(const std::string& name, const std::string& quellen) {
    namespace fs = std::filesystem;
    const fs::path ordner = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner / "Results");
    fs::current_path(ordner);
    Anzeigezustand = {};
    Anzeigeoptionen = {};
    Marken = {};
    Kartengebiet = {};
    Pfade = {};
    Pfade.Datenpfad = quellen + "/data/sample";
    Pfade.Ergebnispfad = (ordner / "Results").string();
    return ordner;
}
