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

// The largest Stations.dat that is read: the catalogue grows with the user's stations (some 185
// bytes a record, so about 1.4 million records), far beyond what the program's other text files
// may hold. A larger file reads as no catalogue and is never changed.
inline constexpr std::uintmax_t STATIONSDATEI_HÖCHSTGRÖSSE = 256u << 20;

// Replaces the catalogue in memory by the file's records. A missing or unreadable file leaves
// Katalog_Anzahl at 0 without a message; an incomplete last record is not counted. An empty item
// 33 or 34 is the setting 0; one that is no number ends the reading there (the records from it
// on stay empty, as counted).
void Funkstellenkatalog_Lesen();

// Every change of Stations.dat below holds the exclusive lock of the file (Dateisperre) from its
// reading of the file to its last write, and works from the file as it is then, so that a second
// instance of the program changing the catalogue meanwhile loses nothing. A file that cannot be
// read whole (larger than STATIONSDATEI_HÖCHSTGRÖSSE, or not readable) is neither rewritten nor
// appended to: text 268 with the file's name. A catalogue reached through a link is changed where
// the link leads, and the link stays.

// Appends the current station (entry Aktuelle_Funkstelle with the run values and the two
// settings), saves its "CAT" patterns under the names the record holds when no such file exists
// (written as the import writes its files, by Datei_Neu_Anlegen: never overwritten, never
// half-written under the name), and re-reads the catalogue. A file that does not end on a whole
// record is first rewritten from its whole records (with a message naming it), so the new record
// never shifts; an append that fails (a full disk) is cut back to the file's length before it.
// Reports its own errors; the input form's forward step goes on whatever the outcome.
void Funkstelle_In_Katalog();

// Removes the record Katalog_Auswahl stands for from the file: the record at that number when the
// file still holds it there, else the first record equal to it in every item; the file is
// rewritten with the others as they stand in it, and the catalogue re-read. When the file no
// longer holds such a record (another instance deleted it), text 329 says so and the catalogue is
// re-read all the same. True when the catalogue was re-read; errors are reported by message box
// (texts 328 and 329, 268 for a file that cannot be read), and the catalogue is then left as it was.
bool Katalogsatz_Löschen();

// Writes the whole text as the new Stations.dat under its lock: the temporary file (Stations.tmp
// beside Stations.dat, or beside the file a link leads to) is created afresh (a leftover one
// removed first), written, flushed to the disk and renamed over the file, so the old file stays
// whole until the new one is complete. 0 on success, else the language text of the failure: 328
// the file cannot be locked or the temporary file cannot be created, 329 writing or renaming
// failed.
int Stationsdatei_Ersetzen(const std::string& utf8_inhalt);

// Test hook: called after Stations.tmp is written and flushed, just before the rename.
inline void (*Stationsdatei_Vor_Umbenennen)() = nullptr;
