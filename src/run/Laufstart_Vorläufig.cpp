// Stand-ins of the run set-ups until they are built: they only count their calls.
#include "run/Laufstart.h"
#include "run/Laufstart_Vorläufig.h"

void Berechnung_Starten() { ++Laufstart_Aufrufe.Berechnung_Starten; }
void Mehrfachberechnung_Starten() { ++Laufstart_Aufrufe.Mehrfachberechnung_Starten; }
void Laufdateien_Schliessen() { ++Laufstart_Aufrufe.Laufdateien_Schliessen; }
