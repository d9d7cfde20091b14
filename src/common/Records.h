// Program-wide records shared by all windows and procedures.
// One struct per record and one global instance per record; a test resets one by assigning {}.
// Types: Integer int16_t, Long int32_t, Single float, Double double, Byte uint8_t, Flag int16_t (-1 yes, 0 no).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Sprachtabelle.h"  // the language table Sprachtexte

using Flag = int16_t;
inline constexpr Flag JA = -1;
inline constexpr Flag NEIN = 0;

// ---------------------------------------------------------------- folders
struct TPfade {
    std::string Datenpfad;      // TOPO, MORPHO, MORPHO_M and Border
    std::string Bildpfad;       // pictures saved under a user's name
    std::string Ergebnispfad;   // results
    std::string Bilddateiname;  // last name given for a saved picture (not stored)
};
inline TPfade Pfade;

// ---------------------------------------------------------------- settings (Quor.ini)
struct TProgrammeinstellungen {
    int16_t Länge_Zuerst = 0;     // 0 latitude first, 1 longitude first
    int16_t Minuten_Dezimal = 0;  // 0 deg/min/sec, 1 deg + decimal minutes
    int16_t Pixelschritt = 0;     // 1 or 3
    int16_t Bildformat = 0;       // 1 BMP, 2 JPEG
    uint8_t Farbtabelle[21][3] = {};  // row, component (0 red, 1 green, 2 blue)
    int16_t Farbziel = 0;
    int16_t Benutzerfarbe_Zeile = 0;
};
inline TProgrammeinstellungen Programmeinstellungen;

// ---------------------------------------------------------------- screen and map rectangle
struct TBildschirmmaße {
    int16_t Bildschirmbreite = 0;
    int16_t Bildschirmhöhe = 0;   // usable height: 0.96 x screen height
    int16_t Schriftgröße = 0;
    int16_t Schriftgröße_Groß = 0;
    int16_t Bild_Links = 0;
    int16_t Bild_Oben = 0;
    int16_t Bild_Rechts = 0;
    int16_t Bild_Unten = 0;
    int16_t Bildbreite = 0;       // Bild_Rechts - Bild_Links; last column index of the result grids
    int16_t Bildhöhe = 0;         // Bild_Unten - Bild_Oben; last row index of the result grids
    int16_t Tafel_Links = 0;
};
inline TBildschirmmaße Bildschirmmaße;

// ---------------------------------------------------------------- map window state
struct TAnzeigezustand {
    Flag Positionswahl = 0;
    Flag Positionswahl_Maus = 0;
    int16_t Maus_X = 0;
    int16_t Maus_Y = 0;
    Flag Ergebnis_Fertig = 0;
    Flag Anzeige_Fertig = 0;
    Flag Anzeige_Fertig_Gemerkt = 0;
    float Versorgungsradius = 0;
};
inline TAnzeigezustand Anzeigezustand;

struct TAnzeigeoptionen {
    Flag Zeige_Senderkreuz = 0;
    Flag Zeige_Landgrenzen = 0;
    Flag Zeige_Seegrenzen = 0;
    Flag Zeige_Flüsse = 0;
    Flag Zeige_Wasserstraßen = 0;
    Flag Zeige_Küste = 0;
    Flag Zeige_Alle_Orte = 0;
    Flag Zeige_Kleinstädte = 0;
    Flag Zeige_Mittelstädte = 0;
    Flag Zeige_Großstädte = 0;
    Flag Zeige_Marken = 0;
};
inline TAnzeigeoptionen Anzeigeoptionen;

struct TMarken {
    int16_t Marken_Index = -1;
    int16_t Marke_X[100] = {};
    int16_t Marke_Y[100] = {};
    std::string Marke_Text[100];
};
inline TMarken Marken;

// Region files found at start-up; index 1..Regionen_Anzahl (element 0 unused).
struct TRegionsliste {
    int16_t Regionen_Anzahl = 0;
    std::vector<std::string> Regionen_Namen;
    std::vector<int16_t> Region_Gewählt;  // Boolean -1/0
};
inline TRegionsliste Regionsliste;

// ---------------------------------------------------------------- area of the current run
struct TKartengebiet {
    double West_Länge = 0, Ost_Länge = 0;
    double Randabstand = 0;
    double Mitte_Länge = 0;
    double Süd_Breite = 0, Nord_Breite = 0;
    double Ecke_NW_Breite = 0, Ecke_NW_Länge = 0;
    double Ecke_NO_Breite = 0, Ecke_NO_Länge = 0;
    double Ecke_SW_Breite = 0, Ecke_SW_Länge = 0;
    double Ecke_SO_Breite = 0, Ecke_SO_Länge = 0;
    double km_pro_Pixel = 0;
    double Grad_pro_Pixel = 0;
    double Gebiet_West = 0, Gebiet_Ost = 0, Gebiet_Nord = 0, Gebiet_Süd = 0;
};
inline TKartengebiet Kartengebiet;

// ---------------------------------------------------------------- result grids
// Feldstärkewerte(s, x, y) for x in 0..Bildbreite, y in 0..Bildhöhe; Pixelkoordinaten(k, x, y), k 0 lat, 1 lon.
struct TErgebnisraster {
    int32_t Stationen = 0;
    int32_t Spalten = 0;  // Bildbreite + 1
    int32_t Zeilen = 0;   // Bildhöhe + 1
    std::vector<float> Feldstärkewerte;
    std::vector<double> Pixelkoordinaten;

    float& Wert(int s, int x, int y) { return Feldstärkewerte[(static_cast<size_t>(s) * Spalten + x) * Zeilen + y]; }
    double& Koordinate(int k, int x, int y) { return Pixelkoordinaten[(static_cast<size_t>(k) * Spalten + x) * Zeilen + y]; }
};
inline TErgebnisraster Ergebnisraster;

struct TRasterlauf {
    int16_t Lauf_Spalte = 0, Lauf_Zeile = 0;
    int16_t Lauf_X = 0, Lauf_Y = 0;
    int16_t Wertedatei_Nr = 0;
    Flag Wertedatei_Offen = 0;
};
inline TRasterlauf Rasterlauf;

// ---------------------------------------------------------------- station record (index 0..99)
inline constexpr int MAX_FUNKSTELLEN = 100;
struct TFunkstelle {
    using Texte = std::array<std::string, MAX_FUNKSTELLEN>;
    std::array<int16_t, MAX_FUNKSTELLEN> Sender_X{}, Sender_Y{};
    Texte Funkstelle_Name;
    Texte Breite_Grad, Länge_Grad, Breite_NS, Länge_EW;
    Texte Breite_Minuten, Länge_Minuten, Breite_Sekunden, Länge_Sekunden;
    Texte Sendeantennenhöhe_Text, Standorthöhe_Text, Frequenz_Text;
    Texte Leistung_Text, Leistung_Einheit, Kabeldämpfung_Text, Antennengewinn_Text, Gewinn_Bezug;
    Texte HCM_Code_Horizontal, HCM_Code_Vertikal;
    Texte Antennen_Azimut_Text, Antennen_Elevation_Text;
    Texte Diagrammart_Horizontal, Diagrammart_Vertikal;
    Texte Katalogantenne_Horizontal, Katalogantenne_Vertikal;
    std::array<int16_t, MAX_FUNKSTELLEN> Geländehöhe_Standort{};
    std::array<double, MAX_FUNKSTELLEN> Breite_Dezimal{}, Länge_Dezimal{};
    std::array<double, MAX_FUNKSTELLEN> Sendeantennenhöhe{};
    // Whole MHz. Widened to 32 bits: valid links above 32767 MHz overflow a 16-bit Integer.
    std::array<int32_t, MAX_FUNKSTELLEN> Frequenz_MHz{};
    std::array<double, MAX_FUNKSTELLEN> ERP_Funkstelle{};
    std::array<double, MAX_FUNKSTELLEN> Kabeldämpfung{}, Antennengewinn{};
};
inline TFunkstelle Funkstelle;

inline const std::string MODELL_TERVOLD = "Tervold Modell";
inline const std::string MODELL_RIFU = "RiFu Modell";

struct TLaufparameter {
    std::string Empfangsantennenhöhe_Text;
    std::string Modellname;
    std::string Zeitprozent_Text;
    std::string Schwelle1_Text, Schwelle2_Text, Schwelle3_Text;
    std::string Seitenlänge_Text;
    double Empfangsantennenhöhe = 0;
    int16_t Zeitprozent = 0;
    float Schwelle1 = 0, Schwelle2 = 0, Schwelle3 = 0;
    int16_t Aktuelle_Funkstelle = 0;
    int16_t Anzahl_Funkstellen = 0;
    double Schutzabstand_dB = 0;
    Flag Gleiche_Frequenz = 0;
};
inline TLaufparameter Laufparameter;

// ---------------------------------------------------------------- catalogue pattern tables
// Entry k: attenuation in dB at k/10 degrees off the main direction.
using Diagrammtabelle = std::array<float, 3600>;
struct TAntennendiagramme {
    Diagrammtabelle Katalogdiagramm_Horizontal{};
    Diagrammtabelle Katalogdiagramm_Vertikal{};
};
inline TAntennendiagramme Antennendiagramme;

// Each station keeps its own pair as well, filled at its commit (or by the run file), so that a
// several-station run computes every "CAT" station with its own patterns. A pass copies the pair
// of its station into Antennendiagramme before it starts.
inline std::array<TAntennendiagramme, MAX_FUNKSTELLEN> Stationsdiagramme;

struct TEingabesteuerung {
    int16_t Katalog_Vertikal = 0;
    Flag Katalogauswahl_Aus = 0;
    Flag Diagramme_Geladen = 0;
    int16_t Koordinatenformat_Gespeichert = 0;
};
inline TEingabesteuerung Eingabesteuerung;

// ---------------------------------------------------------------- station catalogue in memory
// Items 1..32 are texts, 33 and 34 integers; element 0 of each item is unused (index 1..Katalog_Anzahl).
struct TFunkstellensatz {
    std::array<std::string, 33> Texte;  // Texte[k] = item k, k = 1..32
    int16_t Länge_Zuerst = 0;           // item 33
    int16_t Minuten_Dezimal = 0;        // item 34
};
struct TFunkstellenkatalog {
    int32_t Katalog_Anzahl = 0;
    std::vector<TFunkstellensatz> Sätze;    // index 1..Katalog_Anzahl, element 0 unused
    std::vector<std::string> Katalog_Namen; // item 1 of each record, index 1..Katalog_Anzahl
    int32_t Katalog_Auswahl = 0;            // record chosen in the catalogue window; as wide as the count
};
inline TFunkstellenkatalog Funkstellenkatalog;
