/*
 * Turns a map pixel into the texts of the point-value window and tells whether another marker
 * fits. The pixel first becomes a geographic position, which gives the coordinates and the terrain
 * height; then it becomes a cell of the result grids, which gives the station values. Lines
 * without a value stay empty, so an early return still delivers what was found before it.
 */
#include "display/Punktwerte.h"

#include "engine/Profil.h"
#include "engine/Modelle.h"
#include "platform/Zahlen.h"
#include "common/Helfer.h"
#include "common/Koordinatentexte.h"
#include "common/Records.h"

#include <algorithm>

namespace {

constexpr double OST = 90, WEST = 270;

std::string Einheit() { return " " + std::string(Modell_Von_Name(Laufparameter.Modellname).Einheit); }

}  // namespace

TPunktwerte Punktwerte_Berechnen(int16_t x, int16_t y) {
    TPunktwerte r;
    const TKartengebiet& K = Kartengebiet;
    const double W = Bildschirmmaße.Bildbreite;
    const double seite = Zahlwert(Laufparameter.Seitenlänge_Text);
    const double zeile = K.Nord_Breite - y * K.Grad_pro_Pixel;
    double breite, länge;
    // The distance stays non-negative because the half of the picture chooses the bearing. With W
    // = 800 and a side of 100 km, x = 200 gives 100 / 800 * (400 - 200) = 25 km to the west.
    if (W / 2 > x)
        Neue_Punktkoordinaten(zeile, K.Mitte_Länge, WEST, seite / W * (W / 2 - x), breite, länge);
    else
        Neue_Punktkoordinaten(zeile, K.Mitte_Länge, OST, (x - W / 2) * seite / W, breite, länge);
    Koordinaten_Text(breite, länge, r.Koordinaten);

    int16_t höhe = 0, klasse = 0;
    Höhe_Morpho_Punkt(breite, länge, höhe, klasse);
    r.Höhe = Format(höhe, "###0") + " m";

    TErgebnisraster& E = Ergebnisraster;
    // A step of 0 or less counts as 1, which keeps the divisions below defined.
    const int s = Programmeinstellungen.Pixelschritt > 0 ? Programmeinstellungen.Pixelschritt : 1;
    const int spalte = x / s, reihe = y / s;
    // Negative pixels need their own test, since integer division rounds towards zero: with s = 4,
    // x = -3 would land in column 0.
    if (x < 0 || y < 0 || spalte >= E.Spalten || reihe >= E.Zeilen) return r;  // off the grids
    const std::string einheit = Einheit();
    auto wert = [&](float v) { return Format(v, "###0.0") + einheit; };

    const int n = Laufparameter.Anzahl_Funkstellen;
    if (n < 2) {
        const int p = Laufparameter.Aktuelle_Funkstelle;
        if (p >= 0 && p < E.Stationen) r.Werte[0] = wert(E.Wert(p, spalte, reihe));
        return r;
    }
    const int stationen = std::min<int>(n, E.Stationen);
    int gewählt[3] = {-1, -1, -1};
    // Each round finds the strongest station not yet chosen. The strict comparison keeps the lower
    // index among equals: values 40, 55, 55 give the stations 1, 2, 0.
    for (int rang = 0; rang < 3 && rang < stationen; ++rang) {
        float best = -9999.9f;
        for (int i = 0; i < stationen; ++i) {
            if ((rang > 0 && i == gewählt[0]) || (rang > 1 && i == gewählt[1])) continue;
            const float v = E.Wert(i, spalte, reihe);
            if (v > best) {
                best = v;
                gewählt[rang] = i;
            }
        }
        // the third line only with three stations or more
        if (gewählt[rang] < 0 || (rang == 2 && n < 3)) break;
        r.Werte[2 * rang] = Funkstelle.Funkstelle_Name[gewählt[rang]];
        r.Werte[2 * rang + 1] = wert(best);
    }
    return r;
}

// Marken_Index is the index of the last marker, -1 for none: at 98 one more fits, at 99 none.
bool Marke_Möglich() { return Marken.Marken_Index + 1 < MARKEN_HÖCHSTZAHL; }
