// The entry points the start-up offers the other windows: the start window and the settings,
// folder and colour dialogs.
// Each is implemented by the window's own file. The start-up is the top: the windows below reach
// these only through the interfaces they are given (display/ui/Anzeigeanschluss.h,
// input/ui/Eingabeanschluss.h), which startup/ui/Fensterverbindung.h fills in.
#pragma once

class QWidget;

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
