// Writes terrain and land-use tiles for tests into a temporary data folder.
// Names and layout are written out here on their own, not taken from the program.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../Testumgebung.h"

namespace kachel {

namespace fs = std::filesystem;

// A fresh folder below the system's temporary folder, removed at the end of the test.
using Temporärordner = Testordner;

// Column spacing in seconds: 6 from 50 degrees latitude (north or south) on.
inline int Art(int breite_grad) { return (breite_grad >= 50 || breite_grad <= -50) ? 6 : 3; }

// Path of the tile whose south-west corner is (breite_grad, länge_grad), länge_grad in -180..179.
// ordner is "TOPO", "MORPHO" or "MORPHO_M".
inline fs::path Pfad(const fs::path& daten, const std::string& ordner, int länge_grad, int breite_grad) {
    char l[16], b[16];
    std::snprintf(l, sizeof l, "%c%03d", länge_grad < 0 ? 'W' : 'E', länge_grad < 0 ? -länge_grad : länge_grad);
    std::snprintf(b, sizeof b, "%c%02d", breite_grad < 0 ? 'S' : 'N', breite_grad < 0 ? -breite_grad : breite_grad);
    std::string name = std::string(l) + b + "." + std::to_string(Art(breite_grad)) + (ordner == "TOPO" ? "3E" : "3M");
    return daten / ordner / l / name;
}

// Sample value at column ost (0..1200 for 3" tiles, 0..600 for 6" tiles, from the west edge)
// and row nord (0..1200 from the south edge).
using Probe = std::function<int16_t(int ost, int nord)>;

// The whole tile as its 144 records (5' blocks, south row first, west to east; 101 rows of 101 or
// 51 samples, little-endian, column fastest).
inline std::vector<char> Inhalt(int breite_grad, const Probe& f) {
    const int art = Art(breite_grad), spalten = art == 6 ? 51 : 101, je_block = art == 6 ? 50 : 100;
    std::vector<char> daten;
    daten.reserve(144 * spalten * 101 * 2);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            for (int y = 0; y <= 100; ++y)
                for (int x = 0; x < spalten; ++x) {
                    uint16_t v = static_cast<uint16_t>(f(c * je_block + x, r * 100 + y));
                    daten.push_back(static_cast<char>(v & 0xFF));
                    daten.push_back(static_cast<char>(v >> 8));
                }
    return daten;
}

// Writes (or overwrites in place) a tile file; returns its path.
inline fs::path Schreiben(const fs::path& daten, const std::string& ordner, int länge_grad, int breite_grad,
                          const Probe& f) {
    fs::path p = Pfad(daten, ordner, länge_grad, breite_grad);
    fs::create_directories(p.parent_path());
    std::vector<char> inhalt = Inhalt(breite_grad, f);
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(inhalt.data(), inhalt.size());
    return p;
}

// A tile of the right length holding zeros (sparse, cheap to make).
inline fs::path Nullen(const fs::path& daten, const std::string& ordner, int länge_grad, int breite_grad) {
    fs::path p = Pfad(daten, ordner, länge_grad, breite_grad);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc).close();
    fs::resize_file(p, 144LL * (Art(breite_grad) == 6 ? 51 : 101) * 101 * 2);
    return p;
}

// An empty file under the tile's name: it exists, but no record can be read.
inline fs::path Leer(const fs::path& daten, const std::string& ordner, int länge_grad, int breite_grad) {
    fs::path p = Pfad(daten, ordner, länge_grad, breite_grad);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc).close();
    return p;
}

// Record length in bytes of a tile at this latitude.
inline std::uintmax_t Satzlänge(int breite_grad) { return (Art(breite_grad) == 6 ? 51 : 101) * 101 * 2; }

// The plane that bilinear interpolation reproduces exactly: 100 m + 1 m per column + 2 m per row.
inline int16_t Ebene(int ost, int nord) { return static_cast<int16_t>(100 + ost + 2 * nord); }
inline double Ebene_Bei(double breite, double länge, int breite_grad, int länge_grad) {
    const double spalte = (länge - länge_grad) * 3600 / Art(breite_grad);
    const double zeile = (breite - breite_grad) * 3600 / 3;
    return 100 + spalte + 2 * zeile;
}

}  // namespace kachel
