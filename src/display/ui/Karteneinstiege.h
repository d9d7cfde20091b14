// The entry points the map window offers the other windows and the passes.
// Each is implemented by the window's own file. A window of a subsystem above the map window
// includes this header, never the window's own; the passes below it reach these only through
// run/ui/Kartenanschluss.h.
#pragma once

#include <cstdint>

class Bildfeld;
class QImage;
class QTimer;

bool FunkProg_Geladen();
// Shows the map window without waiting and activates it (loads it when it is not loaded).
void FunkProg_Zeigen();
// Hides and unloads the map window; nothing refers to it afterwards.
void FunkProg_Entladen();
// The clean-up before a new input (menu items EineNeu and Mehr).
void Anzeige_Verlassen();
// The protection-ratio dialog before a several-station run; the box keeps its last text.
void Schutzabstand_Zeigen();
// Rebuilds the map picture of the current view with its overlays (display/ui/Darstellung.h).
void Darstellung_Aufbauen();
// Prints a picture page-filling on the program's current printer: the one last chosen in the map
// window's printer list, else the default printer; a message when none is installed or the job
// cannot start.
void Bild_Auf_Aktuellem_Drucker(const QImage& bild);
// Recolours the values picture of a finished run in the current colours and thresholds and
// rebuilds the display (display/ui/Wertebild.h).
void Wertebild_Neu_Zeichnen();
// Labels the graticule of the current area (display/ui/Gitternetz.h).
void Gitternetz_Beschriften();
// What the passes reach of the map window; nullptr while it is not loaded.
Bildfeld* Kartenbild();       // the map picture PictFst
Bildfeld* Kartenfläche();     // the window's drawing surface
QTimer* Kartentimer(int n);   // Timer1, Timer2 or Timer3
// The scale text and bar for the current side length; requires the window loaded.
void Karte_Maßstab_Zeichnen();
// How the map window ends the program (tests replace it: FunkProg::Programmende).
void Karte_Programmende();
// The side panel of station p's pass; the panel of a pass over all stations with its title text;
// the legend of the interference classes and back to the value classes by the thresholds. Each
// does nothing while the window is not loaded.
void Stationstafel_Zeigen(int16_t p);
void Gesamttafel_Zeigen(int titel);
void Störungslegende_Zeigen();
void Wertelegende_Zeigen();
