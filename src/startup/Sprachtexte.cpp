/*
 * Loads the language table from a text file and drops lines beyond the size of the table.
 */
#include "startup/Sprachtexte.h"

#include "platform/Textdatei.h"
#include "common/Records.h"

bool Sprachtexte_Lesen(const std::string& pfad) {
    // Cleared first so that a shorter or missing file leaves no texts of an earlier load.
    for (auto& t : Sprachtexte) t.clear();
    auto inhalt = Textdatei_Lesen(pfad);
    if (!inhalt) return false;
    auto zeilen = Zeilen(*inhalt);
    for (size_t n = 0; n < zeilen.size() && n < Sprachtexte.size(); ++n) Sprachtexte[n] = std::move(zeilen[n]);
    return true;
}
