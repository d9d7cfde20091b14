// The settings dialogs opened from the input form's menu: coordinate entry and picture format
// (Einstellungen), and the computation step (AnzeigePixels). Both are shown without waiting and
// are only hidden when left.
#pragma once

class QWidget;


QWidget* Einstellungen_Fenster();  // created (loaded) on first use
QWidget* AnzeigePixels_Fenster();
