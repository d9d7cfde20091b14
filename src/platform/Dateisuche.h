// Files under the data folder: the names are written as the program spells them; when the exact
// name does not exist, a name that differs only in letter case is taken.
#pragma once

#include <string>

// ordner joined with the relative path teil (parts separated by '/'). Each part below ordner that
// does not exist as written is looked up case-insensitively in its folder; when no match exists
// the path is returned as written.
std::string Pfad_Im_Ordner(const std::string& ordner, const std::string& teil);

// True for an existing regular file (a folder of that name does not count).
bool Datei_Vorhanden(const std::string& pfad);
