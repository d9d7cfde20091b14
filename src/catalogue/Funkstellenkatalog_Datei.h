// The station catalogue file Station_data/Stations.dat as the input form writes it.
#pragma once

// Appends the current station (entry Aktuelle_Funkstelle with the run values) to the catalogue
// file and the catalogue in memory; reports its own errors. The input form's forward step goes on
// whatever the outcome.
void Funkstelle_In_Katalog();
