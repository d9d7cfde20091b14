// The rows of a pass computed ahead by worker threads and taken over by the window thread in the
// order of the walk. The workers only compute (positions, values, classes, the values-file lines
// and the shapefile's texts and coordinates of whole rows, into buffers of their own); everything
// the user and the files can see -- windows, timers, the values file, the shapefile library, the
// picture -- stays on the window thread, which commits cell after cell. A pass without workers
// builds and commits its cells with the same two functions, one cell at a time.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "run/Durchgangskontext.h"
#include "run/Shapeausgabe.h"

// Worker threads for the passes: the environment variable QUOR_THREADS when it holds a whole
// number of at least 1 (at most 256 are taken), else the cores the process may run on (its CPU
// affinity, at most its control group's CPU quota; platform/Kernzahl.h), not the machine's
// hardware threads: more workers than cores only take turns. 1 means no
// workers: the window thread computes every cell itself, a batch or more per tick. The environment is
// read at the first call.
int Rechenfäden();
// Fixes the count for the rest of the program (0: back to the environment's or the machine's,
// the environment read again at the next call).
void Rechenfäden_Festlegen(int fäden);

// One cell as Zelle_Bilden left it for the commit.
struct TZellausgabe {
    TZellergebnis Zelle;
    TShapesatz Satz;                      // the shapefile record, when the row has shapefile texts
    uint32_t Text_Ende = 0;               // end of the cell's text (after its terminating zero)
    uint32_t Zeile_Ende = 0;              // end of the cell's values-file line
    std::array<bool, MODELLANZAHL> Modellfehler{};  // the cell failed in that model (Modelle order)
    bool Eigenes_Profil = false;          // the profile was built from the cell's own path
};

struct TZeilenergebnis {
    int32_t Zeile = -1;
    std::vector<TZellausgabe> Zellen;
    std::string Wertezeilen;  // the lines of the row, one after the other
    std::string Texte;        // the position texts, each ended by a zero
    // The worker stopped at the row's first cell, whose profile would have kept the path of the
    // cell before it in the walk, which another thread computed (or the row could not be made):
    // the window thread computes this row itself.
    bool Selbst_Rechnen = false;
    std::string Text, Hilfe;  // the position text of the cell being built (kept for their room)
};

// Builds cell `ort` of the pass of context k for the commit: its result (Stationszelle,
// Maximumzelle or Störungszelle by k.Art) into a; with `wertezeilen` its values-file line behind
// e.Wertezeilen, with `texte` its shapefile record and position text behind e.Texte. A cell the
// model failed at is noted in a.Modellfehler and the calling thread's counts stay as they were:
// the commit counts it. Touches what Stationszelle touches, so workers build the cells of their
// rows with it; the window thread builds a pass's cells with it when there are no workers.
void Zelle_Bilden(const TDurchgangskontext& k, const TZellort& ort, bool wertezeilen, bool texte,
                  TZeilenergebnis& e, TZellausgabe& a);

// Commits cell c of e, built by Zelle_Bilden with the same `wertezeilen` and `texte`, on the
// window thread once the cursor stands on it (Lauf_Weiter): its values-file line, its shapefile
// record (without open files only the record count), its model failures counted, then
// Lauf_Spalte on to the next column. With and without workers every cell is committed here.
void Zelle_Festschreiben(const TDurchgangskontext& k, const TZeilenergebnis& e, int32_t c, bool wertezeilen,
                         bool texte);

// One cell step without workers, for the passes of kind `art` (context Durchgangskontext): the
// cursor advances, the cell there is built and committed. Returns its colour class, or 0 when
// the walk is finished. Zellschritt, Maximumschritt and Störungsschritt are these.
int16_t Durchgangsschritt(Durchgangsart art);

// Computes row `zeile` of the walk of context k into e: with Wertezeilen the values-file lines,
// with Texte the shapefile's texts and coordinates. `vorgänger_bekannt`: the calling thread's
// Pfadprofil holds the profile of the cell before the row in the walk (the window thread's does);
// without it the row stops as described at Selbst_Rechnen.
void Zeile_Rechnen(const TDurchgangskontext& k, int32_t zeile, bool wertezeilen, bool texte,
                   bool vorgänger_bekannt, TZeilenergebnis& e);

// The pass under way with workers, on the window thread. Zeilenlauf_Starten makes the workers for
// the pass of Durchgangskontext (the files are asked once whether they are open); they run until
// Zeilenlauf_Beenden, which stops them and waits for them: no thread outlives the pass, and
// nothing of the pass is committed after it.
void Zeilenlauf_Starten();
bool Zeilenlauf_Läuft();
void Zeilenlauf_Beenden();
// The worker threads of the pass under way (0 when none is).
int Zeilenlauf_Arbeiter();

// Commits the next cells of the walk in order: first `mindestens` cells (waiting for their rows),
// then further cells while `budget` lasts since the call, waiting for their rows as long as it
// lasts. For every cell: the
// cursor advances (Lauf_Weiter), the cell is committed (Zelle_Festschreiben) and
// `malen`(x, y, klasse, data) paints it at its pixel (x, y). Returns false once the walk is
// finished.
using Zellmaler = void (*)(int16_t x, int16_t y, int16_t klasse, void* data);
bool Zellen_Übernehmen(int32_t mindestens, std::chrono::steady_clock::duration budget, Zellmaler malen, void* data);
