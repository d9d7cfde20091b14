// Stand-in until the run file is read: the start window goes and the input form opens.
#include "input/Eingabefenster.h"
#include "startup/ui/Argumentdatei.h"
#include "startup/ui/Startfenster.h"

void Argumentdatei_Auswerten(const std::string&) {
    Start_Verbergen();
    Eingabe_Zeigen();
}
