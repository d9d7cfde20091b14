/*
 * Computes texts, positions and flags for the map window from the shared records (Bildschirmmaße,
 * Laufparameter, Sprachtexte and others) and draws nothing itself. Tafel_Links_Berechnen gives the
 * column that Maßstab_Berechnen takes as its start t. The view number Aktuelle_Funkstelle steers
 * the counter, the legend and the picture name: 0 and up is a station, -1 the sum, -2 the
 * interference view. Results are returned by value and not stored, so they have to be computed
 * again once the records change.
 */
#include "display/Kartenlayout.h"

#include "engine/Modelle.h"
#include "platform/Zahlen.h"
#include "common/Records.h"

#include <cmath>

namespace {
constexpr double PROGRAMMVERSION = 5.19;
}

std::string Versionstext() {
    std::string s = Format(PROGRAMMVERSION, "##0.00");
    // Format may write a decimal comma; swapping it keeps the title the same with either
    // separator.
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

std::string Zählertext() {
    return Sprachtexte[22] + " " + Format(Laufparameter.Aktuelle_Funkstelle + 1, "#0");
}

int16_t Tafel_Links_Berechnen() {
    // With Bild_Rechts 900 and a screen width of 1600 the panel starts at 900 + 32 = 932.
    return CInt(Bildschirmmaße.Bild_Rechts + 0.02 * Bildschirmmaße.Bildschirmbreite);
}

TMaßstab Maßstab_Berechnen(int16_t t) {
    const auto& b = Bildschirmmaße;
    TMaßstab m;
    const double seite = Zahlwert(Laufparameter.Seitenlänge_Text);
    // Both values are divisors further down, so without them the result stays at its defaults and
    // is not visible.
    if (seite <= 0 || b.Bildbreite <= 0) return m;
    // room from the panel edge to 98 % of the screen width
    const int raum = static_cast<int>(std::floor(0.98 * b.Bildschirmbreite)) - t;
    // Kilometres per map pixel times the free pixels: 300 km over 900 pixels with 411 pixels of
    // room gives 137 km.
    float d = static_cast<float>(seite / b.Bildbreite * raum);
    // round down to a step of 5, 10, 20, 50, 100, 200, 500 or 1000 km; below 5 km it stays as it is
    static constexpr float stufen[] = {1000, 500, 200, 100, 50, 20, 10, 5};
    // The steps must stay in descending order because the first one that fits wins: 137 becomes
    // 100, and anything above 1000 becomes 1000.
    for (float s : stufen)
        if (d >= s) { d = s; break; }
    m.Sichtbar = true;
    m.Länge_km = d;
    m.Text = Sprachtexte[134] + " " + Format(d, "###0") + " km";
    m.Y = CInt(0.87 * b.Bildschirmhöhe);
    m.X_Anfang = t;
    // Converts the rounded distance back to pixels so that bar and text agree: 100 km at 900
    // pixels for 300 km is 300 pixels, so the bar ends at t + 300.
    m.X_Ende = CInt(std::floor(b.Bildbreite * static_cast<double>(d) / seite) + t);
    return m;
}

TLegende Legende_Berechnen(Legendenart art) {
    const auto& l = Laufparameter;
    TLegende g;
    g.Überschrift = Sprachtexte[Modell_Von_Name(l.Modellname).Schwellentext];
    g.Zeilen[0] = {true, Sprachtexte[129] + " " + l.Schwelle1_Text, Farbzeile::Unter_Schwelle1};
    g.Zeilen[1] = {true, Sprachtexte[130] + " " + l.Schwelle1_Text, Farbzeile::Schwelle1_Bis_2};
    g.Zeilen[2] = {true, Sprachtexte[130] + " " + l.Schwelle2_Text, Farbzeile::Schwelle2_Bis_3};
    g.Zeilen[3] = {true, Sprachtexte[130] + " " + l.Schwelle3_Text, Farbzeile::Ab_Schwelle3};
    // The value rows are filled in first and overwritten here. The fourth row keeps its threshold
    // text and is merely hidden, so a reader of the legend has to check Sichtbar.
    if (art == Legendenart::Störung) {
        // the classes the interference pass paints
        g.Überschrift = Sprachtexte[131];
        g.Zeilen[0] = {true, Sprachtexte[132], Farbzeile::Ungestört};
        g.Zeilen[1] = {true, Sprachtexte[133], Farbzeile::Gestört};
        g.Zeilen[2] = {true, Sprachtexte[498], Farbzeile::Unter_Schwelle1};
        g.Zeilen[3].Sichtbar = false;
    }
    return g;
}

TLegende Legende_Berechnen() {
    // The sum view -1 takes the value classes just as a station does.
    return Legende_Berechnen(Laufparameter.Aktuelle_Funkstelle == -2 ? Legendenart::Störung : Legendenart::Werte);
}

TDiagrammzeilen Diagrammzeilen(const std::string& art, const std::string& hcm_code, const std::string& katalogname) {
    // An unknown kind returns these defaults: title and value are not to be set, and the angle row
    // stays visible.
    TDiagrammzeilen z;
    if (art == "ND") {
        z.Titel_Setzen = true;
        z.Titel = Sprachtexte[44];
        z.Wert_Setzen = true;
        z.Wert_Sichtbar = false;
        z.Winkel_Sichtbar = false;
    } else if (art == "HCM") {
        // The values follow the declaration order of TDiagrammzeilen; a field inserted there
        // shifts them here and in the CAT branch.
        z = {true, Sprachtexte[121], true, true, hcm_code, true};
    } else if (art == "CAT") {
        z = {true, Sprachtexte[122], true, true, katalogname, true};
    }
    return z;
}

TDiagrammzeilen Laufdiagrammzeilen(const std::string& art, const std::string& hcm_code, const std::string& katalogname) {
    TDiagrammzeilen z = Diagrammzeilen(art, hcm_code, katalogname);
    // the pass panel names the coded and the catalogue pattern as the input form's options do
    if (art == "HCM") z.Titel = Sprachtexte[45];
    if (art == "CAT") z.Titel = Sprachtexte[46];
    return z;
}

void Mittelposition(int16_t& x, int16_t& y) {
    const auto& b = Bildschirmmaße;
    // The result counts from the map's corner, as in Klickposition, so Bild_Links is not added.
    // Edges 10 and 911 give 450.5, which becomes 450.
    x = CInt((b.Bild_Rechts - b.Bild_Links) / 2.0);
    y = CInt((b.Bild_Unten - b.Bild_Oben) / 2.0);
}

bool Klickposition(double x, double y, int16_t& sender_x, int16_t& sender_y) {
    const auto& b = Bildschirmmaße;
    // Fractions are cut before the comparison: with Bild_Links 10, a click at 10.9 is still on the
    // frame and is refused, while 11.0 gives sender_x 1. A refused click leaves both outputs
    // untouched.
    const double px = std::trunc(x), py = std::trunc(y);
    if (!(b.Bild_Links < px && px < b.Bild_Rechts && b.Bild_Oben < py && py < b.Bild_Unten)) return false;
    sender_x = static_cast<int16_t>(px - b.Bild_Links);
    sender_y = static_cast<int16_t>(py - b.Bild_Oben);
    return true;
}

std::string Wertebild_Pfad() {
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    const std::string endung = Programmeinstellungen.Bildformat == 2 ? "JPG" : "BMP";
    std::string name;
    // The file name carries the index counted from 0, unlike the counter in Zählertext: index 3
    // gives "Quor_03_values.".
    if (p >= 0) name = "Quor_" + Format(p, "00") + "_values.";
    else if (p == -1) name = "QUOR_sum_values.";
    else name = "QUOR_interfere_values.";
    return Pfade.Ergebnispfad + "/" + name + endung;
}

std::string Wertebild_Fehlt_Text(const std::string& pfad) {
    return Sprachtexte[324] + "\r\n" + pfad + "\r\n" + Sprachtexte[325];
}
