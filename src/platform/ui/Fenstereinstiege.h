// The entry points by which the program's windows reach each other across subsystems: showing,
// hiding and clearing a window, and the few procedures one window starts in another. Each is
// implemented by the window's own file, so no window file includes another subsystem's window.
#pragma once

#include <cstdint>
#include <string>

class Bildfeld;
class QTimer;
class QWidget;

// ---- start-up (startup/ui)
QWidget* Start_Fenster();  // the start window, created on first use
void Start_Zeigen();
void Start_Verbergen();
// The settings dialogs of the input form's menu: coordinate entry and picture format, the
// computation step, the folders. Shown without waiting; only hidden when left.
void Einstellungen_Zeigen();
void AnzeigePixels_Zeigen();
void PfadEinstell_Zeigen();
// The colour dialog of the map window's colour menu (with its palette and user colours); hiding
// all three when the display is left.
void FarbEF_Zeigen();
void Farbdialoge_Verbergen();

// ---- station input (input/ui)
void Anz_Funkst_Zeigen();      // station-count dialog, shown without waiting
void Eingabe_Zeigen();         // station input form, shown without waiting; runs its activation
void Eingabe_Felder_Leeren();  // leaving the map display empties the form's boxes, selects AHR and AVR
QWidget* Anz_Funkst_Fenster(); // the windows themselves (created on first use), for tests and activation
QWidget* Eingabe_Fenster();
// Ends the program at once: no question, nothing saved, no further event handler.
[[noreturn]] void Programm_Sofort_Beenden();

// ---- map window (display/ui)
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

// ---- runs (run/ui)
// One-station run from station 0 at its pixel Sender_X(0), Sender_Y(0). Begins with
// Kartenmenüs_Lauf_Beginnt(); returning without a run (model unknown, area too large, result grids
// not to be had, terrain not loaded) it calls Kartenmenüs_Lauf_Beendet(), so the display can be
// left again.
void Berechnung_Starten();
// Several-station run from stations 0 .. Anzahl_Funkstellen - 1 with Aktuelle_Funkstelle 0, on one
// area around them all widened by the margin in Seitenlänge_Text; the same rule for the menus. An
// unknown model or an area over 2000 km ends the program after its message.
void Mehrfachberechnung_Starten();
// Stops the pass timers and closes the values file and the shapefile of a pass that is under way,
// so neither is left with an unfinished header when the program ends in the middle of a run.
// Does nothing without a run.
void Laufdateien_Schliessen();
// Tick handlers of the map window's pass timers: a station pass, the strongest-value pass and the
// interference pass.
void Stationslauf_Takt();
void Maximum_Takt();
void Störung_Takt();
// The JPEG step of a picture just saved as BMP (run/ui/Jpeg.h): converts at quality 100 and
// deletes the BMP once the JPEG is written; otherwise the picture message, and false.
bool Bmp_In_Jpeg_Umwandeln(const std::string& bmp_pfad, const std::string& jpg_pfad);
