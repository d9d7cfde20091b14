// The entry points the station input offers the other windows: the station-count dialog and the
// input form.
// Each is implemented by the window's own file. A window of a subsystem above the input includes
// this header, never the window's own; the map window below it reaches these only through
// display/ui/Anzeigeanschluss.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class Eingabeformular;
class QWidget;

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
