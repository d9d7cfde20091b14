// Shared by the run-file drivers: the data a run file can be taken with (one terrain tile, one
// catalogue pattern), the records reset before an input, and the check of an accepted station
// against every rule the run-file reader states for one.
#pragma once

#include "Fuzzhilfe.h"
#include "common/Katalogname.h"
#include "engine/Geländekachel.h"
#include "input/Eingabeprüfung.h"
#include "input/Stationswerte.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

#include <limits>
#include <vector>

namespace fuzz {

// The only terrain: the 3" tile from 48 N 2 E, all samples at this height.
inline constexpr int16_t LAUF_GELÄNDE = 35;
inline constexpr int LAUF_KACHEL_BREITE = 48, LAUF_KACHEL_LÄNGE = 2;
// The only catalogue pattern: Antenna_data/<name>.dat.
inline const std::string LAUF_MUSTER = "K551623_169MHz_Ver";

// Made once: the tile under <folder>/daten and the pattern file.
inline void Laufdaten_Anlegen() {
    static bool angelegt = false;
    if (angelegt) return;
    angelegt = true;
    const std::string kachel = Ordner() + "/daten/" + Kachelname("TOPO", LAUF_KACHEL_LÄNGE, LAUF_KACHEL_BREITE);
    std::filesystem::create_directories(std::filesystem::path(kachel).parent_path());
    std::string proben(size_t(DATEILÄNGE_3S), '\0');
    for (size_t i = 0; i < proben.size(); i += 2) {
        proben[i] = char(LAUF_GELÄNDE & 0xFF);
        proben[i + 1] = char(LAUF_GELÄNDE >> 8);
    }
    Schreiben(kachel, reinterpret_cast<const uint8_t*>(proben.data()), proben.size());
    std::filesystem::create_directories(Ordner() + "/Antenna_data");
    std::string muster;
    for (int k = 0; k < 3600; ++k) muster += std::to_string(k / 100) + "." + std::to_string(k % 100) + "\r\n";
    Schreiben(Ordner() + "/Antenna_data/" + LAUF_MUSTER + ".dat", reinterpret_cast<const uint8_t*>(muster.data()),
              muster.size());
}

// The records as the start-up leaves them before the run file is read.
inline void Laufzustand_Zurücksetzen() {
    Funkstelle = {};
    Laufparameter = {};
    Kartengebiet = {};
    Programmeinstellungen = {};
    Programmeinstellungen.Länge_Zuerst = 1;
    Programmeinstellungen.Minuten_Dezimal = 1;
    Antennendiagramme = {};
    Stationsdiagramme[0] = {};
    Pfade = {};
    Pfade.Datenpfad = Ordner() + "/daten";
    Pfade.Ergebnispfad = Ordner();
}

// The answers the questions get, in turn, from the input's last byte.
inline std::deque<bool> Laufantworten(const uint8_t* data, size_t size) {
    if (!size) return {};
    return {bool(data[size - 1] & 1), bool(data[size - 1] & 2)};
}

// A number item as the reader takes it: a number value that is finite, and within a Single's range
// where the program keeps it as one.
inline bool Endliche_Zahl(const std::string& text, bool single) {
    double w = 0;
    return Zahlwert_Gültig(text, w) && std::isfinite(w) && (!single || std::fabs(w) <= std::numeric_limits<float>::max());
}

inline bool Endlich(const Diagrammtabelle& t) {
    for (float w : t)
        if (!std::isfinite(w)) return false;
    return true;
}

// Station 0 and the run values of an accepted run file. `antworten` are the answers the questions
// were to get; `meldungen` every box that was shown.
inline void Angenommene_Laufdatei_Prüfen(const std::deque<bool>& antworten, const Meldungsrekorder& meldungen) {
    const auto& f = Funkstelle;
    const auto& l = Laufparameter;
    Prüfen(l.Anzahl_Funkstellen == 1 && l.Aktuelle_Funkstelle == 0, "a run file is one station, station 0");
    Prüfen(Programmeinstellungen.Länge_Zuerst == 0 && Programmeinstellungen.Minuten_Dezimal == 0,
           "latitude first, degrees, minutes and seconds for the run");

    // every number item finite, a Single's where the program keeps a Single
    const std::pair<const std::string*, bool> zahlen[] = {
        {&f.Breite_Grad[0], false}, {&f.Breite_Minuten[0], false}, {&f.Breite_Sekunden[0], false},
        {&f.Länge_Grad[0], false}, {&f.Länge_Minuten[0], false}, {&f.Länge_Sekunden[0], false},
        {&f.Sendeantennenhöhe_Text[0], false}, {&l.Empfangsantennenhöhe_Text, false}, {&f.Standorthöhe_Text[0], false},
        {&f.Frequenz_Text[0], false}, {&f.Leistung_Text[0], false}, {&f.Kabeldämpfung_Text[0], false},
        {&f.Antennengewinn_Text[0], false}, {&f.Antennen_Azimut_Text[0], true}, {&f.Antennen_Elevation_Text[0], true},
        {&l.Zeitprozent_Text, false}, {&l.Schwelle1_Text, true}, {&l.Schwelle2_Text, true},
        {&l.Schwelle3_Text, true}, {&l.Seitenlänge_Text, false}};
    for (const auto& [text, single] : zahlen) Prüfen(Endliche_Zahl(*text, single), "number item finite");
    Prüfen(Ist_Utf8(f.Funkstelle_Name[0]) && Zeichenzahl(f.Funkstelle_Name[0]) <= 50, "name of at most 50 characters");

    // the site: on the one tile there is, at its height unless the user took the entered one
    const double b = f.Breite_Dezimal[0], g = f.Länge_Dezimal[0];
    Prüfen(std::isfinite(b) && std::isfinite(g), "decimal coordinates finite");
    Prüfen(b >= LAUF_KACHEL_BREITE && b <= LAUF_KACHEL_BREITE + 1 && g >= LAUF_KACHEL_LÄNGE && g <= LAUF_KACHEL_LÄNGE + 1,
           "site on a tile that exists");
    Prüfen(f.Geländehöhe_Standort[0] == LAUF_GELÄNDE, "terrain height of the site from the tile");
    const std::string& standort = f.Standorthöhe_Text[0];
    const bool abweichend = !standort.empty() && Zahlwert(standort) != LAUF_GELÄNDE;
    Prüfen(meldungen.Fragen_Texte.size() == (abweichend ? 1u : 0u), "one question for a site height off the terrain");
    if (abweichend) Prüfen(!antworten.empty() && antworten.front(), "an entered site height is taken only with Yes");
    Prüfen(meldungen.Texte == meldungen.Fragen_Texte, "no message for an accepted file");
    Prüfen(std::isfinite(f.Sendeantennenhöhe[0]) && std::isfinite(l.Empfangsantennenhöhe), "antenna heights finite");

    // frequency: at most 9 characters, 30 MHz up to below 1e9
    const double mhz = Zahlwert(f.Frequenz_Text[0]);
    Prüfen(Zeichenzahl(f.Frequenz_Text[0]) <= 9 && mhz < 1e9 && static_cast<float>(mhz) >= 30.0f, "frequency in range");
    Prüfen(f.Frequenz_MHz[0] >= 30 && f.Frequenz_MHz[0] < 1000000000, "frequency in whole MHz in range");

    // power, losses, gain and the radiated power
    const std::string& e = f.Leistung_Einheit[0];
    if (e == "pW" || e == "mW" || e == "W" || e == "kW" || e == "MW")
        Prüfen(Zahlwert(f.Leistung_Text[0]) > 0, "a power in watts above 0");
    const float kabel = static_cast<float>(f.Kabeldämpfung[0]), gewinn = static_cast<float>(f.Antennengewinn[0]);
    Prüfen(kabel >= 0.0f && kabel <= 100.0f, "cable loss 0 to 100 dB");
    Prüfen(gewinn >= -20.0f && gewinn <= 70.0f, "antenna gain -20 to 70 dB");
    Prüfen(std::isfinite(f.ERP_Funkstelle[0]), "radiated power finite");

    // patterns
    for (int v = 0; v < 2; ++v) {
        const std::string& art = v ? f.Diagrammart_Vertikal[0] : f.Diagrammart_Horizontal[0];
        const std::string& code = v ? f.HCM_Code_Vertikal[0] : f.HCM_Code_Horizontal[0];
        const std::string& name = v ? f.Katalogantenne_Vertikal[0] : f.Katalogantenne_Horizontal[0];
        const Diagrammtabelle& lauf = v ? Antennendiagramme.Katalogdiagramm_Vertikal : Antennendiagramme.Katalogdiagramm_Horizontal;
        const Diagrammtabelle& station =
            v ? Stationsdiagramme[0].Katalogdiagramm_Vertikal : Stationsdiagramme[0].Katalogdiagramm_Horizontal;
        Prüfen(!art.empty(), "pattern kind given");
        if (art == "HCM") Prüfen(HCM_Code_Gültig(code), "HCM code valid");
        if (art == "CAT") {
            Prüfen(Katalogname_Zulässig(name) && name == LAUF_MUSTER, "catalogue pattern from a file of the catalogue");
            Prüfen(Endlich(lauf) && lauf == station, "catalogue pattern finite, the run's and station 0's alike");
            Prüfen(lauf[1234] == 12.34f, "catalogue pattern as its file holds it");
        }
    }

    // model, time percentage, thresholds and side length
    Prüfen(Modellname_Zulässig(l.Modellname), "a model with curve tables");
    Prüfen(l.Zeitprozent == 1 || l.Zeitprozent == 10 || l.Zeitprozent == 50, "time percentage 1, 10 or 50");
    const bool tervold = l.Modellname == MODELL_TERVOLD;
    for (float s : {l.Schwelle1, l.Schwelle2, l.Schwelle3})
        Prüfen(tervold ? s >= -20.0f && s <= 100.0f : s >= -170.0f && s <= -90.0f, "threshold in the model's range");
    Prüfen(l.Schwelle1 < l.Schwelle2 && l.Schwelle2 < l.Schwelle3, "thresholds rising");
    Prüfen(l.Schwelle1 == static_cast<float>(Zahlwert(l.Schwelle1_Text)) &&
               l.Schwelle2 == static_cast<float>(Zahlwert(l.Schwelle2_Text)) &&
               l.Schwelle3 == static_cast<float>(Zahlwert(l.Schwelle3_Text)),
           "thresholds as their texts");
    const double seite = Zahlwert(l.Seitenlänge_Text);
    Prüfen(seite >= 10 && seite <= 2000, "side length 10 to 2000 km");
}

}  // namespace fuzz
