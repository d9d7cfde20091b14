// Stand-in until the overlay files are read: no regions.
#include "display/Overlaydateien.h"

#include "startup/Records.h"

void Regionen_Einlesen() { Regionsliste = {}; }
