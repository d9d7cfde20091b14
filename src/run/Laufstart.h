// The run set-ups that the map window and the station input start.
#pragma once

// One-station run from station 0 at its pixel Sender_X(0), Sender_Y(0) (run/ui/Einzellauf.cpp).
// Begins with Kartenmenüs_Lauf_Beginnt(); returning without a run (model unknown, area too large,
// result grids not to be had, terrain not loaded) it calls Kartenmenüs_Lauf_Beendet(), so the
// display can be left again.
void Berechnung_Starten();
// Several-station run from stations 0 .. Anzahl_Funkstellen - 1 with Aktuelle_Funkstelle 0, on one
// area around them all widened by the margin in Seitenlänge_Text (run/ui/Durchgangskette.cpp); the
// same rule for the menus. An unknown model or an area over 2000 km ends the program after its
// message (FunkProg::Programmende).
void Mehrfachberechnung_Starten();
// Stops the pass timers and closes the values file and the shapefile of a pass that is under way,
// so neither is left with an unfinished header when the program ends in the middle of a run.
// Does nothing without a run.
void Laufdateien_Schliessen();
