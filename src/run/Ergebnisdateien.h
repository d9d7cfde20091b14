// The run's text result files: the corner file Corners.txt and the pass's values file, and the
// colour class of a value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes Corners.txt in Pfade.Ergebnispfad (Windows-1252, CRLF) from the corners of Kartengebiet
// and the map size of Bildschirmmaße. mehrere_Funkstellen selects the labels of the
// several-station run (whose messages end with a full stop). A file that cannot be opened gets
// text 267, a failed write text 275, each with the name; the run goes on either way.
void Eckdatei_Schreiben(bool mehrere_Funkstellen);

// Opens the pass's values file in Pfade.Ergebnispfad: Quor.dat for a one-station run, otherwise
// Quor and the station index in two digits and ".dat". Sets Rasterlauf.Wertedatei_Offen to -1,
// or to 0 after message 267 when it cannot be opened (the pass then writes no lines).
void Wertedatei_Öffnen(bool mehrere_Funkstellen, int16_t funkstelle);
// Writes the line of one cell when the values file is open. The first failed write is reported
// with text 275 and the name; the file is closed and Wertedatei_Offen becomes 0.
void Wertedatei_Zeile_Schreiben(double lat, double lon, float wert);
// The same in two halves: the line with its line end into `puffer` (at least
// WERTEZEILE_HÖCHSTENS characters; returns the end; touches nothing else, so any thread may
// format lines), and the writing of ready text, with the failure handling above.
inline constexpr size_t WERTEZEILE_HÖCHSTENS = 160;
char* Wertezeile_Schreiben(char* puffer, double lat, double lon, float wert);
void Wertedatei_Text_Schreiben(const char* text, size_t n);
// Closes the values file when it is open (a failure of the last write is reported as above).
void Wertedatei_Schließen();
// One line of the values file without its line end: latitude and longitude to 15 and the value to
// 7 significant digits, trailing zeros dropped, a leading zero before the point, commas between.
std::string Wertezeile(double lat, double lon, float wert);

// The result files of the run about to be set up that an earlier run left in Pfade.Ergebnispfad:
// Corners.txt, and of every pass this run has (by Anzahl_Funkstellen and Gleiche_Frequenz) its
// values file, its shapefile with the files beside it and its pictures in both formats, with
// Quor_only_values. The run writes them all anew; removed before it starts, a run that is killed
// leaves only what it wrote itself. A link of such a name is removed, not what it points to.
void Laufergebnisse_Entfernen();

// Colour class of a value by the three thresholds of Laufparameter (single precision):
// below T1 1, below T2 2, below T3 3, else 4.
int16_t Wertklasse(float wert);
