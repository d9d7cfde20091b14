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
// The rows of Farbtabelle, by what they colour. The colour classes of a pass are their rows: 1 to 4
// the value classes, 11, 12 and 1 the interference classes.
namespace Farbzeile {
enum Zeile : int {
    Stationstext = 0,     // station values in the map window's side panel
    Unter_Schwelle1 = 1,  // value classes
    Schwelle1_Bis_2 = 2,
    Schwelle2_Bis_3 = 3,
    Ab_Schwelle3 = 4,
    Landgrenzen = 5,
    Seegrenzen = 6,
    Flüsse = 7,
    Wasserstraßen = 8,
    Küste = 9,
    Städte = 10,
    Ungestört = 11,  // interference map
    Gestört = 12,
    Regionen = 13,  // region outlines; the colour dialog's service-area item
    Ungenutzt = 14,
    Benutzerfarbe_Erste = 15,  // the six user colours of the palette, 15 to 20
    Benutzerfarbe_Letzte = 20,
};
inline constexpr int Anzahl = 21;       // rows in the table and in Quor.ini
inline constexpr int Mit_Werksfarbe = 14;  // rows 0 to 13: a factory colour and an item of the colour dialog
}  // namespace Farbzeile

struct TProgrammeinstellungen {
    int16_t Länge_Zuerst = 0;     // 0 latitude first, 1 longitude first
    int16_t Minuten_Dezimal = 0;  // 0 deg/min/sec, 1 deg + decimal minutes
    int16_t Pixelschritt = 0;     // 1 or 3
    int16_t Bildformat = 0;       // 1 BMP, 2 JPEG
    uint8_t Farbtabelle[Farbzeile::Anzahl][3] = {};  // row (Farbzeile), component (0 red, 1 green, 2 blue)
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

// What each switch of Anzeigeoptionen is, one row per overlay group: how and from where the
// redraw draws it, its check box in the overlay dialog, and its setting after a finished run.
// The rows stand in the order of the switches above, which is the order the redraw draws them
// in; the dialog lists them by their own place. (Here beside the switches, so that the redraw,
// the dialog and the runs, which set the switches, all read the one table.)
enum class Overlayart {
    Senderkreuze,  // the station crosses, drawn first, over the values picture
    Linien,        // the line files of a folder below Border
    Dörfer,        // the one villages file the three town switches choose (Ortschaftendatei_Pfad)
    Städte,        // the town files of a folder below Border, with their names
    Marken,        // the user markers, drawn last
};
// The switch after a finished run: always on, always off, on up to a side length, or left as it is.
struct TOverlayvorgabe {
    enum Art { Aus, An, Bis_km, Bleibt } art;
    double km = 0;  // Bis_km: on while the side length is at most this
};
// Crosses, villages and markers are drawn in the picture's foreground colour, which nothing changes.
inline constexpr int VORDERGRUND = -1;
struct TOverlaygruppe {
    Flag TAnzeigeoptionen::*Schalter;
    Overlayart Art;
    const char* Ordner;     // below Border (Linien, Städte)
    const char* Endung;     // of the files in it
    int Farbe;              // row of Farbtabelle (Farbzeile), or VORDERGRUND
    int Dialogplatz;        // 0 .. OVERLAYGRUPPEN - 1 from the top of the overlay dialog
    const char* Knopfname;  // object name of its check box
    int Beschriftung;       // text number of the check box's caption
    TOverlayvorgabe Vorgabe;
};
inline constexpr int OVERLAYGRUPPEN = 11;
namespace overlay_vorgabe {
inline constexpr TOverlayvorgabe AN{TOverlayvorgabe::An}, AUS{TOverlayvorgabe::Aus}, BLEIBT{TOverlayvorgabe::Bleibt};
constexpr TOverlayvorgabe BIS(double km) { return {TOverlayvorgabe::Bis_km, km}; }
}  // namespace overlay_vorgabe
inline constexpr std::array<TOverlaygruppe, OVERLAYGRUPPEN> Overlaygruppen = [] {
    using O = TAnzeigeoptionen;
    using A = Overlayart;
    using namespace overlay_vorgabe;
    return std::array<TOverlaygruppe, OVERLAYGRUPPEN>{{
        {&O::Zeige_Senderkreuz, A::Senderkreuze, "", "", VORDERGRUND, 0, "DarstSePo", 166, AN},
        {&O::Zeige_Landgrenzen, A::Linien, "Bord_L", ".000", Farbzeile::Landgrenzen, 1, "DarstBord_L", 167, AN},
        {&O::Zeige_Seegrenzen, A::Linien, "Bord_S", ".000", Farbzeile::Seegrenzen, 2, "DarstBord_S", 168, AUS},
        {&O::Zeige_Flüsse, A::Linien, "River", ".RIV", Farbzeile::Flüsse, 3, "DarstFluss", 169, AN},
        {&O::Zeige_Wasserstraßen, A::Linien, "BWS", ".BWS", Farbzeile::Wasserstraßen, 4, "DarstBWS", 170, AUS},
        {&O::Zeige_Küste, A::Linien, "Coast", ".COA", Farbzeile::Küste, 10, "DarstKüste", 176, AN},
        {&O::Zeige_Alle_Orte, A::Dörfer, "", "", VORDERGRUND, 6, "DarstOrte", 172, BIS(30)},
        {&O::Zeige_Kleinstädte, A::Städte, "Town1", ".Ort", Farbzeile::Städte, 7, "DarstKleinStd", 173, BIS(50)},
        {&O::Zeige_Mittelstädte, A::Städte, "Town2", ".Ort", Farbzeile::Städte, 8, "DarstMittStd", 174, BIS(150)},
        {&O::Zeige_Großstädte, A::Städte, "Town3", ".Ort", Farbzeile::Städte, 9, "DarstGrStd", 175, AN},
        {&O::Zeige_Marken, A::Marken, "", "", VORDERGRUND, 5, "DarstMM", 171, BLEIBT},
    }};
}();

// The group at a place of the overlay dialog.
inline const TOverlaygruppe& Overlaygruppe_Am_Platz(int platz) {
    for (const TOverlaygruppe& g : Overlaygruppen)
        if (g.Dialogplatz == platz) return g;
    return Overlaygruppen[0];  // the places are 0 .. OVERLAYGRUPPEN - 1, each once (the dialog's test checks it)
}

// The switches after a finished run, by the side length S in km.
inline void Overlayschalter_Vorgeben(double S) {
    for (const TOverlaygruppe& g : Overlaygruppen) {
        Flag& schalter = Anzeigeoptionen.*g.Schalter;
        switch (g.Vorgabe.art) {
        case TOverlayvorgabe::An: schalter = JA; break;
        case TOverlayvorgabe::Aus: schalter = NEIN; break;
        case TOverlayvorgabe::Bis_km: schalter = S <= g.Vorgabe.km ? JA : NEIN; break;
        case TOverlayvorgabe::Bleibt: break;
        }
    }
}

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
    Flag Wertedatei_Offen = 0;  // the pass's values file as its writer shows it (run/Ergebnisdateien.h)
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
