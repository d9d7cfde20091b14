#include "startup/Schreibfehler.h"

#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "common/Records.h"

bool Datei_Schreiben_Melden(const std::string& pfad, const ItemSchreiber& inhalt, const std::string& name) {
    bool angelegt = false;
    if (Datei_Ersetzen(pfad, inhalt.Inhalt(), &angelegt)) return true;
    // no new file beside the target at all, or one that could not be written or take its place
    Meldung(angelegt ? Schreiben_Meldung(name, true) : Öffnen_Meldung(name, true));
    return false;
}
