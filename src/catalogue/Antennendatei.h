// Antenna pattern files: the catalogue file of one pattern plane (Antenna_data/<name>.dat, 3600
// attenuation values in dB at 0.1° steps, one a line) and the import of an antenna pattern file
// with 360 values per plane, resampled to 0.1° and written as two catalogue files.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "common/Katalogname.h"  // Antennenkatalog_Pfad

// The file the import reads; the file picker sets it before it calls Antennendatei_Einlesen.
inline std::string Antennendatei_Pfad;
// Where the import and the manual entry hand the names of new catalogue entries (the list of the
// antenna catalogue window while it is loaded); unset, the names go nowhere.
inline std::function<void(const std::string&)> Antennenliste_Anfügen;

// A catalogue value as the catalogue file holds it: at most 7 significant digits, plain decimal
// form with a point (no exponent), "-" only when the value is not zero, 0 for a value that is no
// finite number.
std::string Katalogwert_Text(float wert);
// The whole text of a catalogue file: the values from index 0 upwards, each line ended by CR LF.
std::string Antennenkatalogdatei_Text(const float* werte, size_t anzahl = 3600);


// Reads the antenna pattern file at Antennendatei_Pfad, resamples both planes to 0.1° and writes
// <base>Hor.dat and <base>Ver.dat into Antenna_data (base: the antenna name, "_", the frequency
// text, "MHz_"); each new name is handed to Antennenliste_Anfügen. Failures are reported by
// message; files written before a failure stay. A pattern value that a Single cannot hold (beyond
// its range, or written as "nan" or "inf") is a read error: nothing is written.
void Antennendatei_Einlesen();

// The resampling of one plane: index k of 0.1° from the whole-degree values v[0..359], with v[360]
// taken as v[0].
void Diagramm_Auf_Zehntelgrad(const std::array<float, 360>& grad, std::array<float, 3600>& zehntel);
