// Terrain and land-use tiles: one file per 1 x 1 degree tile, 144 records of 5' x 5' blocks.
// Record (r, c), r block row from the south, c block column from the west (1..12 each), is record
// (r - 1) x 12 + c. Inside a record: 16-bit little-endian samples, row 0 (south edge) first,
// column index fastest; row 100 and the last column repeat the neighbouring blocks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

inline constexpr int KACHEL_ZEILEN = 101;                   // sample rows per record, 3" apart
inline constexpr int SATZLÄNGE_3S = 101 * 101 * 2;          // 20402 bytes, 3" x 3"
inline constexpr int SATZLÄNGE_6S = 51 * 101 * 2;           // 10302 bytes, 6" (longitude) x 3"
inline constexpr int64_t DATEILÄNGE_3S = 144LL * SATZLÄNGE_3S;  // 2937888
inline constexpr int64_t DATEILÄNGE_6S = 144LL * SATZLÄNGE_6S;  // 1483488

// Tile kind from the latitude number (the whole degree of the tile's south edge, negative in the
// south): 6 from 50 degrees on, otherwise 3. It is the column spacing in seconds of arc.
int Kachelart(int breitennummer);
// Samples per record row: 101 (kind 3) or 51 (kind 6).
inline int Kachelspalten(int art) { return art == 6 ? 51 : 101; }
inline int Satzlänge(int art) { return art == 6 ? SATZLÄNGE_6S : SATZLÄNGE_3S; }

// Path of a tile below the data folder, for example "TOPO/E007/E007N50.63E".
// ordner: "TOPO", "MORPHO" or "MORPHO_M". längennummer: the whole degree of the west edge,
// counted -180..180 or 0..360 (360 is 0). breitennummer: the whole degree of the south edge, so the
// tile from 1 S to 0 is S01. Both readers of the tiles name them through this one function.
std::string Kachelname(const char* ordner, int längennummer, int breitennummer);

// One tile file open for binary reading.
class Kacheldatei {
public:
    Kacheldatei() = default;
    Kacheldatei(const Kacheldatei&) = delete;
    Kacheldatei& operator=(const Kacheldatei&) = delete;
    ~Kacheldatei() { Schließen(); }

    // Opens an existing regular file; false when that is impossible.
    bool Öffnen(const std::string& pfad);
    void Schließen();
    bool Offen() const { return datei_ != nullptr; }
    // Length in bytes, -1 when unknown.
    int64_t Länge();
    // Reads record satz (1..144) of satzlänge bytes into ziel (satzlänge / 2 samples).
    // False when the whole record cannot be read.
    bool Satz_Lesen(int satz, int satzlänge, int16_t* ziel);

private:
    std::FILE* datei_ = nullptr;
};
