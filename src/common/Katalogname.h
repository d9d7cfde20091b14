// Names that a user or a data file gives to a file of a catalogue folder (a station catalogue
// pattern, an antenna catalogue entry, an imported pattern): the one rule that keeps such a name
// inside its folder.
#pragma once

#include <string>

// Whether `name` may become one file name inside a folder: not empty, no path separator ("/" or
// "\"), no "..", and no control character (a NUL would cut off the suffix that follows).
bool Katalogname_Zulässig(const std::string& name);
// What a refused name is told (the language file has no text for it).
inline const std::string KATALOGNAME_UNZULÄSSIG =
    "Der Name darf weder \"/\" noch \"\\\" noch \"..\" noch Steuerzeichen enthalten.";

// The path of <name><endung> inside the folder `ordner` (joined with "/"); empty when the name is
// refused.
std::string Katalogname_Pfad(const std::string& ordner, const std::string& name, const std::string& endung);

// The path of catalogue entry `name` in the current folder's Antenna_data: <name>.dat, or the file
// of that name whose ending ".dat" is written in other case; empty when the name cannot be a file
// name there.
std::string Antennenkatalog_Pfad(const std::string& name);
