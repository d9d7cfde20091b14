// Stand-in of the catalogue append until the catalogue file is built: it only counts its calls.
#include "catalogue/Funkstellenkatalog.h"
#include "catalogue/ui/Funkstellenkatalog_Vorläufig.h"

void Funkstelle_In_Katalog() { ++Funkstelle_In_Katalog_Aufrufe; }
