/*
 * Maps a view number to the colour class of a cell and to its picture file. Both functions split
 * the numbers alike, so a new view needs a branch in each.
 */
#include "display/Wertebildklassen.h"

#include "run/Ergebnisdateien.h"
#include "run/Mehrfachlauf.h"
#include "run/Stationslauf.h"
#include "common/Records.h"

int16_t Ansichtsklasse(int16_t p, int16_t spalte, int16_t zeile) {
    if (p >= 0 && p < MAX_FUNKSTELLEN) {
        // A valid station number may still lie beyond the loaded grids; it gives 0 before the grid
        // is read.
        if (p >= Ergebnisraster.Stationen) return 0;
        return Wertklasse(Ergebnisraster.Wert(p, spalte, zeile));
    }
    if (p == -1) return Wertklasse(Stärkster_Wert(spalte, zeile));
    if (p == -2) return Störung_Bewerten(spalte, zeile).Klasse;
    return 0;
}

std::string Ansichtsbild_Datei(int16_t p, const char* endung) {
    if (p >= 0 && p < MAX_FUNKSTELLEN) return Wertebild_Datei(p, endung);
    if (p == -1) return Maximumbild_Datei(endung);
    if (p == -2) return Störungsbild_Datei(endung);
    return {};
}
