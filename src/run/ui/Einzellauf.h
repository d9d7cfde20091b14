// The station pass on the map window: the one-station run's set-up (Berechnung_Starten, an
// entry point of run/ui/Laufeinstiege.h), the tick of Timer1 that computes one batch of cells and paints their classes,
// and the end of the pass with its pictures and the hand-on to the next pass or the display.
// The pieces every pass shares (the tick, the painting, the picture saving, the preparation of the
// map picture) are here too; the several-station passes use them (run/ui/Durchgangskette.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>


// Stationslauf_Takt, the handler of the map window's Timer1, disables the timer, computes one
// batch (the map width over the step, about one row; more as below), and enables the timer again until the walk
// is done; then it ends the pass. It never lets other events run, so it cannot be entered twice.

// One tick of any pass on the loaded map window: the timer off, one batch of cell steps (the map
// width over the step), each cell painted in the colour row of its class, then the timer on again;
// a cell step that returns 0 or a cursor past the last row ends the pass with `ende` instead.
// Beyond its batch a tick goes on: with workers it commits the rows they have finished for 25 ms
// from its start, without them it computes the next cells itself until 30 ms from its start have
// passed. Either way the cells are those the next ticks would have done, in the same order.
// `timer` is the number of the pass timer (1 to 3); `menüs_sperren`: the station passes lock the
// items of a new input at every tick.
void Durchgang_Takt(int timer, int16_t (*zellschritt)(), void (*ende)(), bool menüs_sperren);
// Sets how long a tick without workers goes on after its batch, from its start (a negative
// duration: back to the 30 ms). Zero makes every tick compute exactly its batch.
void Taktbudget_Allein_Festlegen(std::chrono::steady_clock::duration budget);
// The same for a tick with workers (a negative duration: back to the 25 ms). Zero makes every
// tick commit its batch and no more, so that a small map cannot end within one tick.
void Taktbudget_Mit_Arbeitern_Festlegen(std::chrono::steady_clock::duration budget);

// Labels the graticule of the laid-out area and loads its terrain with the progress window. When
// the load fails (its messages are shown) the items of a new input are enabled again, so the
// display can be left, and the result is false: the set-up then starts no run.
bool Gitter_Und_Gelände_Laden();

// Before a pass: the map picture emptied, the window's automatic redraw off, the result menus
// locked and the pointer handling off.
void Durchgang_Vorbereiten();
// Before the first pass of a run: the map picture placed just inside the map frame at the map's
// size and shown, then as Durchgang_Vorbereiten.
void Kartenbild_Vorbereiten();
