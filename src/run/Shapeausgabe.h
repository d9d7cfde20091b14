// Result shapefiles: one polygon square per computed cell, in UTM metres of zone 32, with the
// record number, the cell's position text, its value and its colour class.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <shapefil.h>

#include "run/Durchgangskontext.h"

// Which pass a shapefile belongs to; it fixes the base name, the field names and the form of the
// messages (the several-station run ends them with a full stop).
enum class Shapelauf {
    Einzelstation,   // FROM_POLYGON
    Station,         // FROM_POLYGON and the station index in two digits
    Stärkster_Wert,  // FROM_POLYGON_Sum
    Störung,         // FROM_POLYGON_interferer
};

// The shapefile writer of the pass under way: its two handles (the pair is open while both are
// set: Shapedatei_Offen), the record count, the first error and the state of the headers.
struct TShapeausgabe {
    DBFHandle Dbf_Handle = nullptr;   // open attribute table; nullptr when the pass writes none
    SHPHandle Shp_Handle = nullptr;   // open shapefile; nullptr when the pass writes none
    int32_t Shp_Typ = 0;              // always 5 (polygon) once a pass has created its files
    int32_t Satz_Nr = 0;              // number of the next record, from 0 in every file
    double UTM_Rechtswert = 0;        // easting of the current cell, whole metres
    double UTM_Hochwert = 0;          // northing of the current cell, whole metres
    double Polygon_Halbseite = 0;     // half side of a square in metres

    // Name of the pass's files without folder and extension, and whether messages about them end
    // with a full stop.
    std::string Basisname;
    bool Meldung_Mit_Punkt = false;

    // The first file of the pair whose write, seek, flush or close failed, table and shapefile
    // apart (the library's file hooks record it); Fehler_Gemeldet once it has been reported with
    // text 275 and the pair closed.
    struct TFehlerstand {
        bool Fehler = false;
        std::string Datei;  // name without folder
    };
    TFehlerstand Dbf_Fehler, Shp_Fehler;
    bool Fehler_Gemeldet = false;

    // The headers brought up to the records written so far (Shapedatei_Anlegen says when).
    std::chrono::steady_clock::time_point Letzter_Kopf{};
    int32_t Seit_Kopfprüfung = 0;
    int32_t Index_Geschrieben = 0;  // records whose .shx entry is in the file
};
inline TShapeausgabe Shapeausgabe;

// The pass's base name (FROM_POLYGON, FROM_POLYGON07, FROM_POLYGON_Sum, FROM_POLYGON_interferer)
// and the endings of the files of one shapefile: the pair the library writes (.shp with its index
// .shx, and the table .dbf) and the reference system (.prj) and code page (.cpg) beside them.
std::string Shape_Basisname(Shapelauf lauf, int16_t station = 0);
inline constexpr const char* SHAPE_ENDUNGEN[] = {".shp", ".shx", ".dbf", ".prj", ".cpg"};

// Half side of a cell's square from the area's degrees per pixel and the computation step:
// half a pixel at step 1, one and a half pixels (the 3 x 3 block) at step 3; 111200 m per degree.
void Polygon_Halbseite_Setzen();

// Creates the pass's attribute table and shapefile in Pfade.Ergebnispfad (an existing pair of the
// same name is replaced, a link of such a name too: the files are never written through a link).
// A file that cannot be created is reported with text 267 and its name; the pass then runs
// without a shapefile. Beside them .prj (WGS 84 / UTM zone 32N) and .cpg (1252) are written
// whole; one that cannot be written is reported (267 or 275) and the pass goes on with the pair.
// station is used for Shapelauf::Station only. Returns true when both files are open.
// While the pass writes, the headers of the pair are brought up to the records written so far
// at least once a second (Shapeköpfe_Abstand_Setzen changes that for tests), so the files of a
// pass that never reaches its close are still a whole shapefile of the records before.
bool Shapedatei_Anlegen(Shapelauf lauf, int16_t station = 0);

// The value and the class field of a record as the table holds them: the value with two decimals
// right-aligned in 10 places, the class right-aligned in 8, each cut to its field's width as the
// library cuts what does not fit. A value that is not finite gives an empty text (the field is
// then left empty). Shapezahlen_Vorbereiten touches no shared state.
constexpr int WERT_BREITE = 10, WERT_STELLEN = 2, KLASSE_BREITE = 8;
struct TShapezahlen {
    char Wert[WERT_BREITE + 1] = "";
    char Klasse[KLASSE_BREITE + 1] = "";
};
void Shapezahlen_Vorbereiten(double wert, int32_t klasse, TShapezahlen& z);

// A cell's record ready for the files but for its position text: the number fields and the UTM
// easting and northing of its square's centre, rounded.
struct TShapesatz {
    TShapezahlen Zahlen;
    double Rechtswert = 0, Hochwert = 0;
};
// Makes the record of cell z (its value Feldwert, class Klasse, position Breite, Länge) and its
// position text in the single-byte code page (`hilfe` holds the text before the conversion).
// Touches no shared state, so the workers of a pass make the records and the window thread's
// commit only writes them.
void Shapesatz_Vorbereiten(const TZellergebnis& z, std::string& text_1252, std::string& hilfe, TShapesatz& satz);
// Writes record Satz_Nr with its position text (and sets UTM_Rechtswert and UTM_Hochwert), on the
// thread that made the files, then counts Satz_Nr on; an empty value text leaves the value field
// empty (NULL). Without open files only Satz_Nr is counted. The first write that fails is
// reported with text 275 and the file's name; from then on the pass writes no more records.
void Shapesatz_Schreiben(const char* koordinaten_1252, const TShapesatz& satz);
// Both for cell z in one call.
void Shapequadrat_Schreiben(const TZellergebnis& z);

void Shapeköpfe_Abstand_Setzen(std::chrono::steady_clock::duration abstand);
// Whether the pass's attribute table and shapefile are open.
bool Shapedatei_Offen();

// Closes both files of the pass (a failure of the last write is reported as above); Satz_Nr := 0.
void Shapedatei_Schließen();

// Transverse Mercator on the WGS84 ellipsoid, always about the central meridian 9° east of
// zone 32 with false easting 500000 m and no false northing. The series of this program is kept
// as it is: it matches a full implementation to millimetres near 9° east and drifts by
// decimetres to metres far from it.
// UTM32_Koordinaten writes Shapeausgabe.UTM_Rechtswert and UTM_Hochwert rounded to whole metres
// (halves to even); UTM32_Reihe gives the unrounded values.
void UTM32_Koordinaten(double länge, double breite);
void UTM32_Reihe(double länge, double breite, double& rechtswert, double& hochwert);
