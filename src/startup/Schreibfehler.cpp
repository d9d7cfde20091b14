#include "startup/Schreibfehler.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "startup/Records.h"

namespace {

void Melden(int text, const std::string& name) {
    std::string m = Sprachtexte[text];
    m += " '";
    m += name;
    m += "'.";
    Meldung(m);
}

// Whether a new file can be made beside the target at all; the rewrite needs one.
bool Anlegbar(const std::string& pfad) {
    const std::string probe = pfad + ".probe";
    bool ok;
    {
        std::ofstream f(probe, std::ios::binary | std::ios::app);
        ok = static_cast<bool>(f);
    }
    std::error_code ec;
    if (ok) std::filesystem::remove(probe, ec);
    return ok;
}

}  // namespace

bool Datei_Schreiben_Melden(const std::string& pfad, const ItemSchreiber& inhalt, const std::string& name) {
    if (!Anlegbar(pfad)) {
        Melden(267, name);
        return false;
    }
    if (!inhalt.Speichern(pfad)) {
        Melden(275, name);
        return false;
    }
    return true;
}
