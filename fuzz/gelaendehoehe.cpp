// Terrain tiles: the height of a point from a tile of any content is one of the documented
// results, and a height given lies near the four samples the documented rule takes: their indices
// come from the position rounded to whole seconds, the weights from the exact position, so the
// weights stray from 0..1 by at most half a second over the sample spacing (1/6 of a row, 1/12 or
// 1/6 of a column) and the height by at most 7/18 of the samples' span beyond them.
#include "Fuzzhilfe.h"
#include "engine/Geländehöhe.h"
#include "engine/Geländekachel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    if (size < 5) return 0;
    // the reader keeps its last tile open by path: two data folders in turn make it open anew
    static int runde = 0;
    const std::string daten = fuzz::Ordner() + "/d" + std::to_string(runde++ & 1);
    const int art_wahl = data[0] & 1;               // 0: 3" tile (N45), 1: 6" tile (N50)
    const bool roh = data[0] & 2;                   // the input as it stands (any length)
    const int breitennummer = art_wahl ? 50 : 45;
    const std::string pfad = daten + "/" + Kachelname("TOPO", 10, breitennummer);
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    const uint8_t* rest = data + 5;
    const size_t n = size - 5;
    const bool passend = !roh && n > 0;
    double breite = breitennummer + ((data[1] << 8) | data[2]) / 65536.0;
    double länge = 10 + ((data[3] << 8) | data[4]) / 65536.0;
    const int art = art_wahl ? 6 : 3;
    const int d = std::min(int(std::floor((breite - breitennummer) * 3600 + 0.5)), 3599);
    const int c = std::min(int(std::floor((länge - 10) * 3600 + 0.5)), 3599);
    const size_t satz = size_t(art_wahl ? SATZLÄNGE_6S : SATZLÄNGE_3S);
    std::string inhalt;
    if (!passend) {
        fuzz::Schreiben(pfad, rest, n);
    } else {
        // a sparse tile of the right length; the samples go into the 5' block around the point
        // (the others read as zeros), so that a run costs one block, not the whole tile
        const size_t block = size_t(d / 300) * 12 + size_t(c / 300);
        inhalt.assign(satz, '\0');
        for (size_t i = 0; i < satz; ++i) inhalt[i] = char(rest[i % n]);
        const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::ftruncate(fd, art_wahl ? DATEILÄNGE_6S : DATEILÄNGE_3S) != 0 ||
            ::pwrite(fd, inhalt.data(), satz, off_t(block * satz)) != ssize_t(satz))
            std::abort();
        ::close(fd);
    }
    Pfade.Datenpfad = daten;
    int16_t höhe = 12345, fehler = -1;
    Geländehöhe_Punkt(breite, länge, höhe, fehler);
    fuzz::Prüfen(fehler == 0 || fehler == 36 || fehler == 220 || fehler == 300 || fehler == 350 ||
                     fehler == 400 || fehler == 500 || fehler == 600 || fehler == 700,
                 "documented result");
    if (passend && fehler == 700) fuzz::Prüfen(false, "a tile of the right length is not refused for its length");
    if (fehler != 0) fuzz::Prüfen(höhe == 12345, "no height without success");
    if (passend && fehler == 0) {
        const int spalten = Kachelspalten(art);
        const int t = (c % 300) / art, v = (d % 300) / 3;
        auto probe = [&](int zeile, int spalte) {
            const size_t o = 2 * size_t(zeile * spalten + spalte);
            return int(int16_t(uint16_t(uint8_t(inhalt[o]) | (uint8_t(inhalt[o + 1]) << 8))));
        };
        const int z[4] = {probe(v, t), probe(v, t + 1), probe(v + 1, t), probe(v + 1, t + 1)};
        const int lo = *std::min_element(z, z + 4), hi = *std::max_element(z, z + 4);
        const double rand = 7.0 * (hi - lo) / 18 + 1;
        fuzz::Prüfen(höhe >= lo - rand && höhe <= hi + rand, "height near the four samples of the rule");
    }
    return 0;
}
