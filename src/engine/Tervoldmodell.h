// The statistical field-strength model on the curve tables ("Tervold Modell").
#pragma once

#include <cstdint>

// Field strength at the receiver of the current path (Pfadprofil) in dB(uV/m), for the station
// Laufparameter.Aktuelle_Funkstelle; 999.9 for a receiver at the station itself. E is written only
// when the computation succeeds. A run-time error of the computation (an index outside its bounds,
// an invalid argument, an overflow, a result that is not a finite number) leaves E as it was and is
// counted in Tervold_Fehler instead of being shown for every cell; the pass reports it once.
void Feldstärke_Tervold(float& E);

// Cells whose model computation failed since the last reset (the pass resets it with {} when it
// starts and calls Tervold_Fehler_Melden when it ends). One count per thread: a worker's counts
// are taken over cell by cell, in walk order, into the window thread's, which the message reports.
struct TTervold_Fehler {
    int32_t Anzahl_Zellen = 0;
};
inline thread_local TTervold_Fehler Tervold_Fehler;

// When cells failed: one message, text 457, a blank, text 54 and the number of cells in
// parentheses; then the count starts again from 0. Nothing is shown when no cell failed.
void Tervold_Fehler_Melden();
