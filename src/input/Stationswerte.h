// How the texts of one station become its values: defaults of empty texts, decimal coordinates,
// whole MHz, radiated power, HCM code checks and the catalogue pattern files. The run file and the
// station commit fill a station the same way, so both take these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Records.h"

// ---------------------------------------------------------------- defaults of empty texts
namespace Vorgabe {
inline constexpr std::string_view Breite_NS = "N";
inline constexpr std::string_view Länge_EW = "E";
inline constexpr std::string_view Minuten = "0";
inline constexpr std::string_view Sekunden = "0";
inline constexpr std::string_view Sendeantennenhöhe = "10";
inline constexpr std::string_view Empfangsantennenhöhe = "2";
inline constexpr std::string_view Frequenz = "150";
inline constexpr std::string_view Leistung = "10";
inline constexpr std::string_view Leistung_Einheit = "W";
inline constexpr std::string_view Kabeldämpfung = "0";
inline constexpr std::string_view Antennengewinn = "0";
inline constexpr std::string_view Gewinn_Bezug = "E";
inline constexpr std::string_view Diagrammart = "ND";
inline constexpr std::string_view Azimut = "0";
inline constexpr std::string_view Elevation = "0";
inline constexpr std::string_view Zeitprozent = "10";
inline constexpr std::string_view Seitenlänge = "50";
}  // namespace Vorgabe

// An empty text becomes the default; any other text stays as it is.
void Vorgabe_Setzen(std::string& text, std::string_view vorgabe);
// Threshold n (1, 2, 3) of an empty box: 10, 20, 30 dBµV/m for the Tervold model, -120, -110,
// -100 dBW/m² for any other model.
std::string_view Schwellen_Vorgabe(int n, const std::string& modellname);

// ---------------------------------------------------------------- conversions
// Decimal degrees from degree, minute and second texts (number values; decimal minutes with
// seconds "0" work the same way), negated when the hemisphere is exactly `negativ` ("S" or "W").
double Dezimalkoordinate(const std::string& grad, const std::string& minuten, const std::string& sekunden,
                         const std::string& halbkugel, std::string_view negativ);

// The frequency in whole MHz: the text's value rounded, halves to the even number.
int32_t Frequenz_In_MHz(const std::string& text);
// The frequency the models can compute with: the text's value is at least 30 MHz (as the input
// form's frequency box demands).
bool Frequenz_Zulässig(const std::string& text);

// "pW", "mW", "W", "kW", "MW": units whose power must be greater than 0.
bool Leistung_Linear(const std::string& einheit);
// False for a linear unit with a power not greater than 0.
bool Leistung_Zulässig(double leistung, const std::string& einheit);
// Power in dBW from a value and its unit (exact case); an unknown unit takes the value as dBW.
// A linear unit needs a power greater than 0 (Leistung_Zulässig).
double Leistung_In_dBW(double leistung, const std::string& einheit);
// ERP referred to the half-wave dipole: power in dBW minus cable loss plus gain, minus 2.15 dB
// when the gain is referred to the isotropic radiator ("I").
double ERP_Berechnen(double leistung, const std::string& einheit, double kabeldämpfung, double antennengewinn,
                     const std::string& gewinn_bezug);

// A gain referred to the isotropic radiator is this much more than one referred to the dipole.
inline constexpr double DIPOL_GEWINN_DB = 2.15;

// Side length (or margin) of the area in km: below 10 it becomes "10", above 2000 "2000"; the
// area loader and the path profile hold no more than 2000 km.
std::string Seitenlänge_Begrenzen(const std::string& text);

// Time percentages that have curve tables: 1, 10 and 50.
bool Zeitprozent_Zulässig(int16_t zeitprozent);
// "Tervold Modell" or "RiFu Modell".
bool Modellname_Zulässig(const std::string& modellname);

// True when HCM_Dämpfung accepts the code.
bool HCM_Code_Gültig(const std::string& code);

// ---------------------------------------------------------------- catalogue pattern files
// Reads the catalogue pattern `name` (Antenna_data/<name>.dat in the current folder: 3600 numbers,
// one a line, the first 3600 taken) into the table. Returns 0 on success, else the language text
// of the failure: 321 when the file cannot be opened, 323 when it ends early or holds a value
// that is no number. A name that Katalogname_Zulässig refuses is treated as a file that cannot be
// opened, so that a name never reaches outside the catalogue folder. The table is
// changed only on success.
int16_t Katalogdiagramm_Lesen(const std::string& name, Diagrammtabelle& tabelle);
// The path the catalogue pattern `name` is read from.
std::string Katalogdiagramm_Pfad(const std::string& name);
