// The language table: line n + 1 of Language.dat is text n.
#pragma once

#include <string>

// Reads up to 1001 lines into Sprachtexte, each line unchanged; texts without a line stay empty.
// False when the file cannot be opened (the table is then all empty).
bool Sprachtexte_Lesen(const std::string& pfad);
