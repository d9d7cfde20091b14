// The windows of the station input as the rest of the program reaches them.
#pragma once

class QWidget;

void Anz_Funkst_Zeigen();      // station-count dialog, shown without waiting
void Eingabe_Zeigen();         // station input form, shown without waiting; runs its activation
void Eingabe_Felder_Leeren();  // leaving the map display empties the form's boxes, selects AHR and AVR
QWidget* Anz_Funkst_Fenster(); // the windows themselves (created on first use), for tests and activation
QWidget* Eingabe_Fenster();

// Ends the program at once: no question, nothing saved, no further event handler.
[[noreturn]] void Programm_Sofort_Beenden();
