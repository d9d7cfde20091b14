#include "startup/Schreibfehler.h"

#include <unistd.h>

#include <filesystem>

#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "startup/Records.h"

bool Datei_Schreiben_Melden(const std::string& pfad, const ItemSchreiber& inhalt, const std::string& name) {
    if (inhalt.Speichern(pfad)) return true;
    // The rewrite goes through a new file beside the old one: a folder that takes no new file means
    // the file could not be created; otherwise the writing itself failed.
    std::string ordner = std::filesystem::path(pfad).parent_path().string();
    if (ordner.empty()) ordner = ".";
    bool anlegbar = ::access(ordner.c_str(), W_OK | X_OK) == 0;
    std::string text = Sprachtexte[anlegbar ? 275 : 267];
    text += " '";
    text += name;
    text += "'.";
    Meldung(text);
    return false;
}
