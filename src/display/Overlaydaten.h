// Overlay data files under the data folder's Border tree: finding them, reading the four formats,
// and the region list. The readers only read: they hand names and geographic points (degrees,
// north and east positive) to the caller, which maps and draws them.
#pragma once

#include "common/Records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------- finding the files

// A file or folder under the data folder, the parts of `relativ` separated by '/'. A part that does
// not exist as written is looked up without regard to letter case in its folder (the lowest name in
// case-insensitive order when several match); without a match the path stays as written, so that
// opening it fails and a message can name it.
std::string Overlaypfad(const std::string& datenpfad, std::string_view relativ);

// The files of one Border folder ("Bord_L", "River", ...) whose names end in `endung` (".000",
// ".RIV", ...; letter case not significant), as full paths in case-insensitive name order.
// A missing folder gives an empty list.
std::vector<std::string> Overlaydateien_Liste(const std::string& datenpfad, std::string_view ordner,
                                              std::string_view endung);

// How a reader ended.
enum class Lesestatus {
    Vollständig,     // read to the end of the file
    Nicht_Geöffnet,  // the file could not be opened
    Lesefehler,      // reading stopped at a failed read or a value that is no number
    Zu_Groß,         // larger than a text file of the program can be: not read at all
};

// ---------------------------------------------------------------- Liniendatei (binary polylines)

inline constexpr int LINIENSATZ_BYTES = 176;
inline constexpr int LINIENSATZ_ECKPUNKTE = 10;

// Number of records of a file of `länge` bytes: length / 176 rounded, halves to the even number.
int32_t Liniendatei_Datensätze(uintmax_t länge);

// The reference test of one record (degrees): strictly inside the loading box widened by 0.25° in
// longitude and 0.1° in latitude.
bool Bezugspunkt_Im_Gebiet(double bezug_breite, double bezug_länge, const TKartengebiet& gebiet);

struct Liniendatei_Befund {
    Lesestatus Status = Lesestatus::Nicht_Geöffnet;
    int32_t Datensätze = 0;  // by the rounded count
    int32_t Gelesen = 0;     // complete records read (an incomplete last record is skipped)
    int32_t Verwendet = 0;   // records that passed the reference test
};

// Walks a polyline file. For every record whose reference point passes the reference test against
// `gebiet`, `eckpunkt` gets its ten vertices in order (degrees). Records that fail the test are passed
// over without a call, so a line runs on across them; where a line breaks is decided by the caller's
// own pre-test of each vertex (a vertex that fails it breaks the line).
Liniendatei_Befund Liniendatei_Lesen(const std::string& pfad, const TKartengebiet& gebiet,
                                     const std::function<void(double breite, double länge)>& eckpunkt);

// ---------------------------------------------------------------- the polyline rule on the picture

// Pixel of the map picture for a column and a row already rounded to whole numbers but still held as
// floating point: false when the point is not on the map (0..W, 0..H). A point far off the map, beyond
// the 16-bit range of a pixel, is simply off the map, and so is a NaN.
bool Kartenpixel(double spalte, double zeile, int16_t W, int16_t H, int16_t& x, int16_t& y);

// Keeps the previous point of a polyline. Punkt() with an on-map pixel returns true and the start of
// the line to draw to it when a previous point exists; Bruch() empties the previous point (a point off
// the map or failing a pre-test).
class Linienzug {
public:
    bool Punkt(int16_t x, int16_t y, int16_t& von_x, int16_t& von_y);
    void Bruch() { vorhanden_ = false; }
    bool Vorhanden() const { return vorhanden_; }

private:
    bool vorhanden_ = false;
    int16_t x_ = 0, y_ = 0;
};

// ---------------------------------------------------------------- Ortsdatei (town outline)

struct Ortskopf {
    std::string Name;
    double Radius = 0;  // km
    double Bezug_Breite = 0, Bezug_Länge = 0;
};

struct Ortsdatei_Befund {
    Lesestatus Status = Lesestatus::Nicht_Geöffnet;
    bool Kopf_Gelesen = false;  // name, radius and reference point were all there
    int32_t Punkte = 0;         // outline points handed over
};

// A point item of a town file: longitude from its first 11 characters, latitude from its last 11.
// False when either part holds a number too large to be one.
bool Ortspunkt_Lesen(std::string_view item, double& breite, double& länge);

// Reads a town file: `kopf` gets name, radius and reference point and returns whether the outline is
// wanted (false: reading stops here, for a town too far from the map); then `punkt` gets every outline
// point in drawing order. Reading stops at the end of the file or at the first broken item.
Ortsdatei_Befund Ortsdatei_Lesen(const std::string& pfad, const std::function<bool(const Ortskopf&)>& kopf,
                                 const std::function<void(double breite, double länge)>& punkt);

// ---------------------------------------------------------------- Ortschaftendatei (villages)

// Number 1..8 of the villages file for the three town switches (a switch is on only when it is -1).
int16_t Ortschaftendatei_Nummer(Flag kleinstädte, Flag mittelstädte, Flag großstädte);
// Path of that file under the data folder ("BORDER/Villages/Villages<n>.dat", found as Overlaypfad).
std::string Ortschaftendatei_Pfad(const std::string& datenpfad, Flag kleinstädte, Flag mittelstädte,
                                  Flag großstädte);

struct Ortschaftendatei_Befund {
    Lesestatus Status = Lesestatus::Nicht_Geöffnet;
    int32_t Orte = 0;
};

// Reads a villages file: `ort` gets every place in file order: the name (characters 1 to 50 without
// trailing blanks), the latitude (last 15 characters) and the longitude (characters 51 to 65).
Ortschaftendatei_Befund Ortschaftendatei_Lesen(
    const std::string& pfad, const std::function<void(std::string_view name, double breite, double länge)>& ort);

// ---------------------------------------------------------------- Regionsdatei (region outline)

// "Border/Regions/Reg<nn>.dat" (names) and "BORDER/Regionen/Reg<nn>.dat" (outlines), nn at least two
// digits; both found as Overlaypfad.
std::string Regionsname_Pfad(const std::string& datenpfad, int nummer);
std::string Regionsdatei_Pfad(const std::string& datenpfad, int nummer);

struct Regionsdatei_Befund {
    Lesestatus Status = Lesestatus::Nicht_Geöffnet;
    bool Name_Gelesen = false;
    int32_t Punkte = 0;
};

// Reads a region file: `name` gets the first item, then `punkt` every pair (longitude, latitude) in
// drawing order. An unpaired last number is dropped.
Regionsdatei_Befund Regionsdatei_Lesen(const std::string& pfad, const std::function<void(const std::string& name)>& name,
                                       const std::function<void(double breite, double länge)>& punkt);

// ---------------------------------------------------------------- region list

// Counts the region files Reg01.dat, Reg02.dat, ... under the data folder's Border/Regions up to the
// first missing one (at most 1000) and fills Regionsliste with their names (index 1..n, element 0
// unused); no region is chosen. A file without any item gives an empty name.
void Regionen_Einlesen();
