/*
 * Interpolates one terrain height from the four samples around a point. Berechnen checks the
 * input, turns the fraction of the degree into a block and a cell in it, loads that block if it is
 * not the one held, and weights the four samples. The path, file, block number and two block
 * buffers persist between calls, so neighbouring points rarely touch the disk. All callers share
 * them without a lock, so calls must not overlap.
 */
#include "engine/Geländehöhe.h"

#include "engine/Geländekachel.h"
#include "platform/Dateipfade.h"
#include "common/Records.h"

#include <cmath>
#include <exception>
#include <string>

namespace {

// One open tile and one block of it, kept between calls.
std::string Kachel_Pfad;        // data folder and tile name as formed; empty when none is held
Kacheldatei Kachel_Datei;
int16_t Kachel_Block = 0;       // 1..144, 0 when none
int16_t Block_3s[101 * 101];    // column fastest, rows from the block's south edge
int16_t Block_6s[51 * 101];

void Freigeben() {
    Kachel_Datei.Schließen();
    Kachel_Pfad.clear();
    Kachel_Block = 0;
}

int16_t Berechnen(double lat, double lon, int16_t& höhe) {
    std::string ordner = Pfade.Datenpfad;
    if (ordner.empty()) return 600;
    if (lat < -90 || lat > 90) return 300;
    if (lon < -180 || lon > 180) return 350;
    // NaN passes both range checks above, since comparisons with it are false; it has to stop
    // here, before the conversion to int.
    if (!std::isfinite(lat) || !std::isfinite(lon)) return 500;

    const double lat_grad = std::floor(lat), lon_grad = std::floor(lon);
    const int breitennummer = static_cast<int>(lat_grad);
    const int längennummer = static_cast<int>(lon_grad);
    const int art = Kachelart(breitennummer);
    // the held tile is known by its full path, so a change of the data folder opens anew
    if (ordner.back() != '/' && ordner.back() != '\\') ordner += '/';
    const std::string pfad = ordner + Kachelname("TOPO", längennummer, breitennummer);

    int d = static_cast<int>(std::floor((lat - lat_grad) * 3600 + 0.5));
    int c = static_cast<int>(std::floor((lon - lon_grad) * 3600 + 0.5));
    // Rounding can reach the next degree, for example 3599.7 gives 3600; 3599 keeps the point in
    // this tile and the block number within 1..144.
    if (d == 3600) d = 3599;
    if (c == 3600) c = 3599;
    // Blocks are 300 seconds wide. At 50.7375 N, 7.1 E: d = 2655 and c = 360, so g = 9, h = 2 and
    // b = 98.
    const int g = d / 300 + 1, h = c / 300 + 1;
    const int b = (g - 1) * 12 + h;

    bool lesen = true;
    if (!Kachel_Pfad.empty() && Kachel_Pfad != pfad) Freigeben();
    if (Kachel_Pfad.empty()) {
        if (!Kachel_Datei.Öffnen(Datenpfad_Datei(ordner, Kachelname("TOPO", längennummer, breitennummer)))) {
            Freigeben();
            return 36;
        }
        if (Kachel_Datei.Länge() != (art == 6 ? DATEILÄNGE_6S : DATEILÄNGE_3S)) {
            Freigeben();
            return 700;
        }
        // Set only after opening and length check, so a non-empty path means an open tile with 144
        // full records.
        Kachel_Pfad = pfad;
    } else if (Kachel_Block == b) {
        lesen = false;
    }
    int16_t* block = art == 6 ? Block_6s : Block_3s;
    if (lesen) {
        if (!Kachel_Datei.Satz_Lesen(b, Satzlänge(art), block)) {
            // Forgets the block, so the next call reads again; the tile stays open.
            Kachel_Block = 0;
            return 220;
        }
        Kachel_Block = static_cast<int16_t>(b);
    }

    const int spalten = Kachelspalten(art);
    // t ends at 99 (kind 3) or 49 (kind 6) and v at 99, so the + 1 neighbours stay inside the
    // record.
    const int t = (c - (h - 1) * 300) / art;
    const int v = (d - (g - 1) * 300) / 3;
    const int z00 = block[v * spalten + t], z10 = block[v * spalten + t + 1];
    const int z01 = block[(v + 1) * spalten + t], z11 = block[(v + 1) * spalten + t + 1];
    if (z00 == -9999 || z10 == -9999 || z01 == -9999 || z11 == -9999) return 400;
    // weights from the exact position, the samples from the rounded one
    const double fx = ((lon - lon_grad) * 3600 - ((h - 1) * 300 + t * art)) / art;
    const double fy = ((lat - lat_grad) * 3600 - ((g - 1) * 300 + 3 * v)) / 3;
    const float süd = static_cast<float>(z00 + (z10 - z00) * fx);
    const float nord = static_cast<float>(z01 + (z11 - z01) * fx);
    const float unterschied = nord - süd;
    const double wert = std::floor(süd + unterschied * fy + 0.5);
    // Written as a negation so that NaN is refused too.
    if (!(wert >= -32768 && wert <= 32767)) return 500;
    höhe = static_cast<int16_t>(wert);
    return 0;
}

}  // namespace

void Geländehöhe_Punkt(double& breite, double& länge, int16_t& höhe, int16_t& fehler) {
    try {
        fehler = Berechnen(breite, länge, höhe);
    } catch (const std::exception&) {
        fehler = 500;
    }
}
