// What the file picker decides without its window: the drive list and the paths it forms (each
// mode's path variable stands beside its reader).
#pragma once

#include <string>
#include <vector>

// The drives from the root folders of the mounted file systems: "/" first, then the others in
// name order, each once.
std::vector<std::string> Laufwerke_Ordnen(std::vector<std::string> wurzeln);

// The drive of a folder: the longest of the drives that the folder lies in ("/" for any
// absolute path when "/" is among them); empty when none holds it.
std::string Laufwerk_Von(const std::string& ordner, const std::vector<std::string>& laufwerke);

// A file of a folder, joined with one "/" (the root folder already ends with one).
std::string Dateiauswahl_Pfad(const std::string& ordner, const std::string& datei);

// Texts of the import windows without a language entry of their own.
// The imports fill the input form; while a run or the map window holds the input it is not open.
inline const std::string EINGABE_NICHT_OFFEN =
    "Die Eingabemaske ist jetzt nicht ge\xC3\xB6""ffnet (Berechnung oder Kartenanzeige); es werden keine Daten \xC3\xBC""bernommen.";
