/*
 * Turns the outcome of reading the run file into the next window, the map window or the input
 * form.
 */
#include "startup/ui/Argumentdatei.h"

#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "startup/Argumentdatei.h"

void Argumentdatei_Auswerten(const std::string& pfad) {
    // The reading shows the messages of a refusal itself, so the cases below are left with
    // switching windows.
    switch (Argumentdatei_Lesen(pfad)) {
    case Argumentdatei_Ergebnis::Angenommen:
        // the map window, where the user places the station
        Start_Verbergen();
        FunkProg_Zeigen();
        break;
    case Argumentdatei_Ergebnis::Abgelehnt_Start_Geht:
        Start_Verbergen();
        Eingabe_Zeigen();
        break;
    case Argumentdatei_Ergebnis::Abgelehnt_Start_Bleibt:
        Eingabe_Zeigen();
        break;
    }
}
