// Rebuilding the map picture of the current view with its overlays.
#pragma once

#include <QFont>

#include <cstdint>
#include <string>

class Bildfeld;

// Puts back the saved values picture of the current view, draws the overlays the switches of
// Anzeigeoptionen select, the chosen regions, the service circle and the markers, and releases the
// map window's result menus. Does nothing while the map window is not loaded.
//
// Window events run between the overlay groups so the map stays painted, but user input waits
// until the redraw is over, and the items that leave the display stay disabled while it draws, so
// nothing can unload the window under it. A call made from such an event while the redraw runs is
// carried out once the running one has finished.
void Darstellung_Aufbauen();

// The four drawing procedures; each draws on the loaded map window's picture and does nothing
// while the window is not loaded. `kind` is the row of Farbtabelle the lines are drawn in.
void Linien_Zeichnen(const std::string& pfad, int kind);  // one line file
void Ort_Zeichnen(const std::string& pfad, int kind);     // one town file and its name
void Orte_Zeichnen();                                     // the villages file the town switches choose
void Region_Zeichnen(const std::string& pfad, int kind);  // one region file and its name

// A user marker: its cross, and its text below it (above it in the bottom rows), as the redraw
// draws them and as the click that sets the marker draws them first. An empty text draws nothing.
void Markenkreuz_Zeichnen(Bildfeld& bild, int16_t x, int16_t y);
void Markentext_Zeichnen(Bildfeld& bild, int16_t x, int16_t y, const std::string& text);

// The font of every text printed on the map picture: one family in a fixed pixel size, so that a
// map comes out the same whatever the screen's resolution and the machine's font settings.
QFont Kartenschrift();
