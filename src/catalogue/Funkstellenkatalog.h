// The station catalogue file Station_data/Stations.dat: 34 items per record (32 quoted texts, the
// coordinate order and the minute format as bare integers), read into Funkstellenkatalog, and the
// append of the station the input form holds.
#pragma once

// Replaces the catalogue in memory by the file's records. A missing or unreadable file leaves
// Katalog_Anzahl at 0 without a message; an incomplete last record is not counted.
void Funkstellenkatalog_Lesen();

// Appends the current station (entry Aktuelle_Funkstelle with the run values) to the catalogue
// file and the catalogue in memory; reports its own errors. The input form's forward step goes on
// whatever the outcome.
void Funkstelle_In_Katalog();
