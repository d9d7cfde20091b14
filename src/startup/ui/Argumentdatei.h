// The run-file branch of the start-up on the windows: the map window for an accepted file, the
// input form for a refused one.
#pragma once

#include <string>

// Reads the station of the run file and opens the map window, or the input form when the file is
// refused. The start window is showing when it is called.
void Argumentdatei_Auswerten(const std::string& pfad);
