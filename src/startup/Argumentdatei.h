// The run-file branch of the start-up: the program was started with the path of an existing file.
#pragma once

#include <string>

enum class Argumentdatei_Ergebnis {
    Angenommen,              // station 0 and the run values are set: the map window is next
    Abgelehnt_Start_Bleibt,  // refused: the input form, the start window stays beside it
    Abgelehnt_Start_Geht,    // refused: the input form, the start window is hidden
};

// Reads the 32 items of the run file into station 0 and the run parameters, checks and converts
// them as the station commit does and shows the messages of a refusal.
Argumentdatei_Ergebnis Argumentdatei_Lesen(const std::string& pfad);
