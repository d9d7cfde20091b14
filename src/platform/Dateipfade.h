// Paths.
#pragma once

#include <string>
#include <string_view>

// A path text with every "\" turned into "/"; texts read from files may use either.
std::string Pfad_Normalisieren(std::string_view pfad);

// Joins two path pieces with exactly one "/" ("\" in either piece counts as "/"), so that
// Pfad_Verbinden(Datenpfad, "\Border\Bord_L\") reads Datenpfad + "/Border/Bord_L/".
// An empty first piece gives the second as it stands (converted), an empty second the first.
std::string Pfad_Verbinden(std::string_view a, std::string_view b);
template <class... Rest>
std::string Pfad_Verbinden(std::string_view a, std::string_view b, std::string_view c, Rest... rest) {
    return Pfad_Verbinden(Pfad_Verbinden(a, b), c, rest...);
}

// A file or folder below the data folder: the joined path when it exists as spelt; otherwise each
// piece of `relativ` that does not exist as spelt is matched without regard to letter case
// (A-Z against a-z; other characters exactly) in its parent folder, the first match in
// case-insensitive name order being taken. When a piece has no match, the folders found so far
// are followed by the rest as spelt, so that opening it fails and the message names the file as
// the program wrote it. The data folder itself is taken as it stands.
std::string Datenpfad_Datei(std::string_view datenpfad, std::string_view relativ);

// A station index (or region number) in at least two digits: 0 gives "00", 7 "07", 123 "123".
std::string Zweistellig(int i);

// True for an existing regular file (a folder of that name does not count).
bool Datei_Vorhanden(const std::string& pfad);
