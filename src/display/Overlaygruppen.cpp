/*
 * Keeps the overlay table, finds its rows by dialog place and sets the switches after a run. The
 * redraw follows the row order while the overlay dialog goes by place, so the two orders may
 * differ. Each row points to its member of Anzeigeoptionen, so the dialog and
 * Overlayschalter_Vorgeben write the same switches.
 */
#include "display/Overlaygruppen.h"

namespace {
using O = TAnzeigeoptionen;
using A = Overlayart;
constexpr TOverlayvorgabe AN{TOverlayvorgabe::An};
constexpr TOverlayvorgabe AUS{TOverlayvorgabe::Aus};
constexpr TOverlayvorgabe BIS(double km) { return {TOverlayvorgabe::Bis_km, km}; }
constexpr TOverlayvorgabe BLEIBT{TOverlayvorgabe::Bleibt};
}  // namespace

// Moving a row changes what is drawn over what, but not the dialog. The coast is the sixth row yet
// stands at place 10; its caption number follows the place, 166 + 10 = 176.
const std::array<TOverlaygruppe, OVERLAYGRUPPEN> Overlaygruppen = {{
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

const TOverlaygruppe& Overlaygruppe_Am_Platz(int platz) {
    for (const TOverlaygruppe& g : Overlaygruppen)
        if (g.Dialogplatz == platz) return g;
    // A place outside the table ends here with the first row, so the caller gets a valid reference
    // for any number.
    return Overlaygruppen[0];  // the places are 0 .. 10, each once (a test checks it)
}

void Overlayschalter_Vorgeben(double S) {
    for (const TOverlaygruppe& g : Overlaygruppen) {
        Flag& schalter = Anzeigeoptionen.*g.Schalter;
        switch (g.Vorgabe.art) {
        case TOverlayvorgabe::An: schalter = JA; break;
        case TOverlayvorgabe::Aus: schalter = NEIN; break;
        // The limit itself still counts as on: with S = 50 the small towns are shown (50 <= 50)
        // and the villages are not (50 > 30).
        case TOverlayvorgabe::Bis_km: schalter = S <= g.Vorgabe.km ? JA : NEIN; break;
        case TOverlayvorgabe::Bleibt: break;
        }
    }
}
