// The statistical field-strength model on the curve tables ("Tervold Modell").
#pragma once

#include <cstdint>

#include "engine/Ausbreitungskurven.h"
#include "engine/Zellfehler.h"
#include "engine/Pfadprofil.h"

// The model's inputs that stay the same for every cell of a pass: the station's and the run's
// values, each with its unit. A pass builds it once when it starts (TDurchgangskontext) and nothing
// writes it while the pass runs, so the worker threads read one record side by side; what changes
// from cell to cell is only the path (each thread's own TPfadprofil). Changing a station or the
// run's values between passes therefore never reaches a pass under way.
struct TTervold_Eingaben {
    double Sendeantennenhöhe_m = 0;     // hT: transmitting antenna above ground
    double Empfangsantennenhöhe_m = 0;  // hR: receiving antenna above ground
    int32_t Frequenz_MHz = 0;           // f
    int16_t Zeitprozent = 0;            // Z: 1, 10 or 50 % of the time (others have no tables)
    // the curve tables, which the start-up fills and nothing writes afterwards
    const TAusbreitungskurven* Kurven = &Ausbreitungskurven;
};

// The inputs of station p and the current run from the shared records, with p's values when p is
// a station index and zeros otherwise.
TTervold_Eingaben Tervold_Eingaben_Von(int16_t p);

// The model's core: the field strength E in dB(uV/m) at the receiver of path `pfad` (distance,
// step, heights, land use and ERP_Richtung, dBW) for the inputs `e`; 999.9 for a receiver at the
// station itself. Writes E and returns Zellfehler::Keiner when it succeeds; a run-time error of
// the computation leaves E as it was and returns Zellfehler::Laufzeitfehler. Reads no record.
Zellfehler Feldstärke_Tervold_Kern(const TTervold_Eingaben& e, const TPfadprofil& pfad, float& E);

// The same for the current path (Pfadprofil) and station Laufparameter.Aktuelle_Funkstelle, as
// the records stand; a failure leaves E and is counted in Tervold_Fehler.
void Feldstärke_Tervold(float& E);

// Cells whose model computation failed since the last reset (the pass resets it with {} when it
// starts and shows the message when it ends). One count per thread: a worker's counts are taken
// over cell by cell, in walk order, into the window thread's, which the message reports.
struct TTervold_Fehler {
    int32_t Anzahl_Zellen = 0;
};
inline thread_local TTervold_Fehler Tervold_Fehler;
