#include "startup/Schreibfehler.h"

#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "common/Records.h"

namespace {

void Melden(int text, const std::string& name) {
    std::string m = Sprachtexte[text];
    m += " '";
    m += name;
    m += "'.";
    Meldung(m);
}

}  // namespace

bool Datei_Schreiben_Melden(const std::string& pfad, const ItemSchreiber& inhalt, const std::string& name) {
    bool angelegt = false;
    if (Datei_Ersetzen(pfad, inhalt.Inhalt(), &angelegt)) return true;
    // no new file beside the target at all, or one that could not be written or take its place
    Melden(angelegt ? 275 : 267, name);
    return false;
}
