// The program's folders: its own files live in the current folder; folder texts from the path file
// are built level by level.
#pragma once

#include <string>

// The current folder followed by "/" and the name.
std::string Im_Arbeitsordner(const std::string& name);

// Folder texts may come with "\" as separator (a path file written elsewhere); the program joins
// and splits with "/".
std::string Ordnertext_Angleichen(std::string text);

enum class Ordnerbau {
    Fertig,          // the folder exists or was made (or P is empty)
    Verweigert,      // P is relative or names only the root: P is now empty
    Fehlgeschlagen,  // a level could not be checked or created
};

// The folder-building rule: while P does not exist, every missing level from the first below the
// root is created in turn, P itself last. A relative or root-only text is refused and emptied.
Ordnerbau Ordner_Aufbauen(std::string& P);

// Creates the folder when it does not exist; false when that fails (or a file of that name is in
// the way).
bool Ordner_Sicherstellen(const std::string& pfad);
