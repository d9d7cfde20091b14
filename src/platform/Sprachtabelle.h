// The language table: the texts of Language.dat, which messages and windows show by number.
// It sits here, below the shared records, because the messages of this layer are built from it.
#pragma once

#include <array>
#include <string>

// Text n is line n + 1 of Language.dat (UTF-8 inside the program).
inline std::array<std::string, 1001> Sprachtexte;
