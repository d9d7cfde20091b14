// Stand-in of the station commit until it is built: it refuses and counts its calls.
#include "input/Stationsübernahme.h"
#include "input/Stationsübernahme_Vorläufig.h"

bool Eingaben_Übernehmen() {
    ++Eingaben_Übernehmen_Aufrufe;
    return false;
}
