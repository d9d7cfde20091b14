// Connects the windows that call up to the ones above them: fills in the interfaces the passes, the
// map window and the input form are given (run/ui/Kartenanschluss.h, display/ui/Anzeigeanschluss.h,
// input/ui/Eingabeanschluss.h) with the entry points of the map window, the input, the catalogues
// and the start-up. The program's start calls it before any window is made, and so do the tests,
// the window fuzz drivers and the whole-map benchmarks; calling it again changes nothing.
#pragma once

void Fenster_Verbinden();
