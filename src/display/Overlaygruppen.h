// The overlay groups of the map, one row each: the switch of Anzeigeoptionen that shows it, how
// and from where the redraw draws it, its check box in the overlay dialog, and its setting after
// a finished run. The rows stand in the order the redraw draws them (the order of the switches in
// TAnzeigeoptionen); the dialog lists them by their own place.
#pragma once

#include <array>

#include "startup/Records.h"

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
    const char* Ordner;       // below Border (Linien, Städte)
    const char* Endung;       // of the files in it
    int Farbe;                // row of Farbtabelle (Farbzeile), or VORDERGRUND
    int Dialogplatz;          // 0 .. 10 from the top of the overlay dialog
    const char* Knopfname;    // object name of its check box
    int Beschriftung;         // text number of the check box's caption
    TOverlayvorgabe Vorgabe;
};

inline constexpr int OVERLAYGRUPPEN = 11;
extern const std::array<TOverlaygruppe, OVERLAYGRUPPEN> Overlaygruppen;

// The group at a place of the overlay dialog (0 .. OVERLAYGRUPPEN - 1).
const TOverlaygruppe& Overlaygruppe_Am_Platz(int platz);

// The switches after a finished run, by the side length S in km.
void Overlayschalter_Vorgeben(double seitenlänge);
