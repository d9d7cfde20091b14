// Rewriting one of the program's own files with the usual messages.
#pragma once

#include <string>

class ItemSchreiber;

// Writes the collected items to pfad (the old file stays whole until the new one is complete).
// When the file cannot be created: text 267, " '", name, "'."; when writing fails after that:
// text 275, " '", name, "'.". False when nothing new was written.
bool Datei_Schreiben_Melden(const std::string& pfad, const ItemSchreiber& inhalt, const std::string& name);
