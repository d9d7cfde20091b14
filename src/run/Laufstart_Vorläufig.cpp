// Stand-in of the several-station set-up until it is built: it only counts its calls.
#include "run/Laufstart.h"
#include "run/Laufstart_Vorläufig.h"

void Mehrfachberechnung_Starten() { ++Laufstart_Aufrufe.Mehrfachberechnung_Starten; }
