// The entry points by which the program's windows reach each other across subsystems: showing,
// hiding and clearing a window, and the few procedures one window starts in another. Each is
// implemented by the window's own file, so no window file includes another subsystem's window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class Bildfeld;
class Eingabeformular;
class QColor;
class QImage;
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
// Whether the form is open for input: shown, and no map window holds the input (a run, a result).
bool Eingabe_Offen();
// Code fills the open form (an import's take-over): the form is made the active window first, so
// its activation runs now and not after the filling (it would clear what was filled), then
// `füllen` gets the form's boxes. False, and nothing run, when the form is not open.
bool Eingabe_Füllen(const std::function<void(Eingabeformular&)>& füllen);
// Runs `füllen` on the input form's boxes and options as they are, as the station catalogue fills
// the form before it turns back to it: every text set runs that box's Change check, every option
// selected its click handling.
void Eingabe_Boxen_Füllen(const std::function<void(Eingabeformular&)>& füllen);
// Ends the program at once: no question, nothing saved, no further event handler.
[[noreturn]] void Programm_Sofort_Beenden();
// The antenna catalogue's take-over: the catalogue name into KatH (vertikal 0) or KatV (1), the
// box locked and shown, the focus to the azimuth or the elevation box.
void Eingabe_Katalogdiagramm_Übernehmen(int16_t vertikal, const std::string& name);
// Back from the antenna catalogue without a choice: the box emptied, the focus to the plane's
// omnidirectional option, which it selects.
void Eingabe_Katalogwahl_Zurück(int16_t vertikal);

// ---- catalogues (catalogue/ui)
// The antenna catalogue window, shown without waiting; its list is rebuilt at every activation.
void Antennenkatalog_Zeigen();
// The station catalogue window, shown without waiting; every showing rebuilds its list.
void Funkstellen_K_Zeigen();
QWidget* Funkstellen_K_Fenster();  // created on first use

// The file picker's modes; each has its caption, its prompt and its reader.
enum class Dateiauswahl_Modus : int16_t { Antennendatei, Anlage2A, Anlage2B };
// Shows the file picker without waiting (loading it when needed) in that mode.
void Antennen_FN_Zeigen(Dateiauswahl_Modus modus);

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
// The painting and the picture saving of the passes (run/ui/Einzellauf.cpp), which the
// recolouring of a finished map (display/ui/Wertebild.h) shares.
//
// Paints the cell at pixel (x, y) of the walk: the pixel itself at step 1; at step 3 the 3 x 3
// block around it, cut off at the map's last row H (a centre on row H paints rows H - 1 and H).
void Zelle_Malen(Bildfeld& bild, int x, int y, const QColor& farbe);
// Saves the map picture under the BMP name and, in the JPEG format, converts it. A failed save is
// reported (texts 146, 147 and 148 on three lines) and gives false.
bool Durchgangsbild_Ablegen(const std::string& bmp, const std::string& jpg);
// The JPEG step of a picture just saved as BMP (run/ui/Jpeg.h): converts at quality 100 and
// deletes the BMP once the JPEG is written; otherwise the picture message, and false.
bool Bmp_In_Jpeg_Umwandeln(const std::string& bmp_pfad, const std::string& jpg_pfad);
