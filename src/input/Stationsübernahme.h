// Commit of the station in the input form into the station record and the run parameters.
#pragma once

// Checks every box of the form again and commits entry Aktuelle_Funkstelle; false when refused
// (the form then stays as it is).
bool Eingaben_Übernehmen();
