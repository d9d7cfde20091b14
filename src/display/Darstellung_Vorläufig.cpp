// Stand-in of the display redraw until it is built: it only counts its calls.
#include "display/Darstellung.h"
#include "display/Darstellung_Vorläufig.h"

void Darstellung_Aufbauen() { ++Darstellung_Aufbauen_Aufrufe; }
