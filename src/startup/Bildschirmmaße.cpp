/*
 * Derives the font sizes and the map rectangle from the screen size and keeps them in the shared
 * Bildschirmmaße record, where Bildschirm_Messen has to run first because Kartenrechteck_Berechnen
 * takes its edges from the stored width and height.
 */
#include "startup/Bildschirmmaße.h"

#include <algorithm>

#include "platform/Zahlen.h"
#include "common/Records.h"

void Schriftgrößen_Wählen(int m, int16_t& schrift, int16_t& schrift_groß) {
    struct Stufe { int ab; int16_t schrift, groß; };
    static constexpr Stufe stufen[] = {{1200, 14, 16}, {1000, 12, 14}, {900, 11, 12}, {800, 10, 11}, {700, 9, 10}};
    schrift = 8;
    schrift_groß = 10;
    // The steps run from large to small and the first match wins: m = 950 fails 1200 and 1000 and
    // gives 11 and 12. Below 700 the defaults 8 and 10 stay.
    for (const auto& s : stufen)
        if (m >= s.ab) {
            schrift = s.schrift;
            schrift_groß = s.groß;
            break;
        }
}

void Bildschirm_Messen(int breite_px, int höhe_px) {
    auto& b = Bildschirmmaße;
    b.Bildschirmbreite = CInt(breite_px);
    b.Bildschirmhöhe = CInt(0.96 * höhe_px);
    int m = std::min<int>(b.Bildschirmbreite, b.Bildschirmhöhe);
    Schriftgrößen_Wählen(m, b.Schriftgröße, b.Schriftgröße_Groß);
}

void Kartenrechteck_Berechnen() {
    auto& b = Bildschirmmaße;
    b.Bild_Links = CInt(0.06 * b.Bildschirmbreite);
    b.Bild_Oben = CInt(0.1 * b.Bildschirmhöhe);
    b.Bild_Unten = CInt(0.9 * b.Bildschirmhöhe);
    b.Bildhöhe = static_cast<int16_t>(b.Bild_Unten - b.Bild_Oben);
    b.Bild_Rechts = CInt(0.7 * b.Bildschirmbreite);
    b.Bildbreite = static_cast<int16_t>(b.Bild_Rechts - b.Bild_Links);
}
