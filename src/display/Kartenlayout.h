// What the map window's title line, side panel, legend and scale show, and where the station is
// placed, computed from the shared records without any window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The version number as the title line shows it, always with a decimal point.
std::string Versionstext();
// The station counter of a several-station run: text 22, a blank, the station counted from 1.
std::string Zählertext();

// Left edge of side panel, legend and scale: Bild_Rechts + 0.02 x screen width, halves to even.
int16_t Tafel_Links_Berechnen();

// Scale text and bar for the panel edge t.
struct TMaßstab {
    bool Sichtbar = false;  // false when the side length is 0 (nothing to scale)
    float Länge_km = 0;     // the distance the bar stands for
    std::string Text;       // text 134, a blank, the distance ("###0") and " km"
    int16_t Y = 0;          // row of the bar
    int16_t X_Anfang = 0;   // columns of its two ticks
    int16_t X_Ende = 0;
};
TMaßstab Maßstab_Berechnen(int16_t t);

// Legend rows: the value classes by the thresholds of the model, or the interference classes.
struct TLegendenzeile {
    bool Sichtbar = true;
    std::string Text;
    int Farbzeile = 0;  // row of Farbtabelle that the colour box shows
};
struct TLegende {
    std::string Überschrift;
    std::array<TLegendenzeile, 4> Zeilen;
};
enum class Legendenart { Werte, Störung };
TLegende Legende_Berechnen(Legendenart art);
// The legend of the current view (the interference view -2 has the interference classes).
TLegende Legende_Berechnen();

// The rows of one antenna plane in the side panel, by its pattern kind ("ND", "HCM", "CAT").
struct TDiagrammzeilen {
    bool Titel_Setzen = false;  // the type title gets Titel
    std::string Titel;
    bool Wert_Setzen = false;   // the type value gets Wert and Wert_Sichtbar
    bool Wert_Sichtbar = false;
    std::string Wert;
    bool Winkel_Sichtbar = true;  // the azimuth / elevation row
};
TDiagrammzeilen Diagrammzeilen(const std::string& art, const std::string& hcm_code, const std::string& katalogname);

// The rows of one antenna plane in the side panel of a station pass (the panel that the start of
// each further station's pass fills): as the map window's panel, but the type titles of a coded
// and a catalogue pattern are the input form's option captions (texts 45 and 46).
TDiagrammzeilen Laufdiagrammzeilen(const std::string& art, const std::string& hcm_code, const std::string& katalogname);

// Station in the centre of the map: half the rectangle's width and height, halves to even.
void Mittelposition(int16_t& x, int16_t& y);
// A click at window pixel (x, y): true and the station pixel when it lies strictly inside the
// map rectangle, false for the frame and everything outside.
bool Klickposition(double x, double y, int16_t& sender_x, int16_t& sender_y);

// The values picture of the current view in the results folder, and the message when it is missing.
std::string Wertebild_Pfad();
std::string Wertebild_Fehlt_Text(const std::string& pfad);
