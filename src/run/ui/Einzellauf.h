// The station pass on the map window: the one-station run's set-up (Berechnung_Starten in
// run/Laufstart.h), the tick of Timer1 that computes one batch of cells and paints their classes,
// and the end of the pass with its pictures and the hand-on to the display.
#pragma once

// Handler of FunkProg's Timer1: disables the timer, computes one batch (the map width over the
// step, about one row), and enables the timer again until the walk is done; then ends the pass.
// Never lets other events run, so it cannot be entered twice.
void Stationslauf_Takt();
