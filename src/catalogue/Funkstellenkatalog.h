// The station catalogue file Station_data/Stations.dat: 34 items per record (32 quoted texts, the
// coordinate order and the minute format as bare integers), read into Funkstellenkatalog; the
// append of the station the input form holds, with the catalogue patterns it names; the delete
// of one record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "input/Formularfüllung.h"

struct TFunkstellensatz;

// The record's items 1 to 32 in the file's order (its own: the hemisphere letters follow the
// seconds and the pattern items come last, unlike Last_Input.dat). Reading and writing both go
// through this one table.
using Satzfeld = std::string Stationstexte::*;
extern const std::array<Satzfeld, 33> FUNKSTELLENSATZ_FELDER;  // element 0 unused

// The texts of a catalogue record by meaning, and a record from the texts and the two settings.
Stationstexte Satz_Texte(const TFunkstellensatz& satz);
TFunkstellensatz Satz_Aus(const Stationstexte& s, int16_t länge_zuerst, int16_t minuten_dezimal);

// Station_data/Stations.dat and Station_data/Stations.tmp in the current folder.
std::string Stationsdatei_Pfad();
std::string Stationsdatei_Temp_Pfad();

// One record as the file holds it: items 1 to 32 quoted (double quotes inside left out, as the
// reader could not give them back), 33 and 34 bare, CR LF at the end; UTF-8 here, the file is
// written in Windows-1252.
std::string Satzzeile(const TFunkstellensatz& satz);

// Replaces the catalogue in memory by the file's records. A missing or unreadable file leaves
// Katalog_Anzahl at 0 without a message; an incomplete last record is not counted.
void Funkstellenkatalog_Lesen();

// Appends the current station (entry Aktuelle_Funkstelle with the run values and the two
// settings), saves its "CAT" patterns under their names when no such file exists (written as the
// import writes its files, by Katalogdatei_Anlegen: never overwritten, never half-written under
// the name), and re-reads the catalogue. A file that does not end on a whole record is first
// rewritten from its whole records (with a message naming it), so the new record never shifts.
// Reports its own errors; the input form's forward step goes on whatever the outcome.
void Funkstelle_In_Katalog();

// Rewrites the file from memory without record Katalog_Auswahl and re-reads the catalogue; true
// when that succeeded. Errors are reported by message box (texts 328 and 329).
bool Katalogsatz_Löschen();

// Writes the whole text as the new Stations.dat: Stations.tmp is created afresh (a leftover one
// removed first), written, flushed to the disk and renamed over Stations.dat, so the old file
// stays whole until the new one is complete. 0 on success, else the language text of the
// failure: 328 Stations.tmp cannot be created, 329 writing or renaming failed.
int Stationsdatei_Ersetzen(const std::string& utf8_inhalt);

// Test hook: called after Stations.tmp is written and flushed, just before the rename.
inline void (*Stationsdatei_Vor_Umbenennen)() = nullptr;
