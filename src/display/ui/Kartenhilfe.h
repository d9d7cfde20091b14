// The help on the map window (FuProH) and the help on the report template (WW_Hilfe) it opens.
// FuProH_Zeigen is declared with the map window's dialogs (display/ui/Kartendialoge.h).
#pragma once

class QWidget;

void WW_Hilfe_Zeigen();
// Both windows hidden (leaving the display); FuProH gives back the pointer flag it holds.
void Kartenhilfe_Verbergen();
// The window of that name ("FuProH", "WW_Hilfe") once loaded, else nullptr.
QWidget* Kartenhilfe_Fenster(const char* name);
