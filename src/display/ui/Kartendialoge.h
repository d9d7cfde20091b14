// The windows and actions that the map window's menus open; each is shown without waiting.
#pragma once

void DarstAusw_Zeigen();         // overlay choice (menu Darst)
void Neue_Schwellen_Zeigen();    // new thresholds (menu Schwellen)
void RadiusE_Zeigen();           // service circle (menu VKrei)
void FuProH_Zeigen();            // help of the map window (menu FPHelp)
void Wahl_Bilder_Zeigen();       // result picture of a several-station run (menu Bilderwahl)
void Karte_Drucken();            // print the map window (item BDRU)
void Karte_Speichern_Unter();    // save the map under a name (item BSPU)
void Karte_In_Bericht();         // put the map into the report document (item InWW)

// Leaving the display hides every window that belongs to the map window.
void Kartendialoge_Verbergen();

class QWidget;
// A window that belongs to the map window: hidden by Kartendialoge_Verbergen.
void Kartendialog_Anmelden(QWidget* w);
