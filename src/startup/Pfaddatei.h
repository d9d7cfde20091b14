// The path file Quor.pat in the current folder: data, picture and results folder, one quoted text
// a line.
#pragma once

#include <string>

// Reads Quor.pat into Pfade and builds the picture and results folders. False when the folder
// dialog is to be shown: the file is missing (no message) or ends before its three items (message,
// no folder built).
bool Pfaddatei_Lesen();

// The folder-building rule for the picture folder (refusal text 476), then the results folder
// (494), with their messages. False when a level could not be created; the results folder is then
// not processed.
bool Pfadordner_Anlegen();

// Writes the three folders to Quor.pat; messages on failure; false when it was not written.
bool Pfaddatei_Schreiben();

// The results folder when none is set: the current folder followed by "/Results".
std::string Standard_Ergebnispfad();

// After the folder dialog's take-over: builds the picture and results folders at once, as the
// next start would, so that this session's results find their folder; a refused results folder
// becomes the default one, which is built as well.
void Pfadordner_Übernehmen();
