// The station pass on the map window: the one-station run's set-up (Berechnung_Starten in
// run/Laufstart.h), the tick of Timer1 that computes one batch of cells and paints their classes,
// and the end of the pass with its pictures and the hand-on to the display.
#pragma once

class Bildfeld;
class QColor;

// Handler of FunkProg's Timer1: disables the timer, computes one batch (the map width over the
// step, about one row), and enables the timer again until the walk is done; then ends the pass.
// Never lets other events run, so it cannot be entered twice.
void Stationslauf_Takt();

// Paints the cell at pixel (x, y) of the walk: the pixel itself at step 1; at step 3 the 3 x 3
// block around it, cut off at the map's last row H (a centre on row H paints rows H - 1 and H).
void Zelle_Malen(Bildfeld& bild, int x, int y, const QColor& farbe);
