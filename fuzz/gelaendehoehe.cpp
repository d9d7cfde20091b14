// Terrain tiles: the height of a point from a tile of any content is one of the documented
// results; for a tile of the right length it is given, and lies between the lowest and the highest
// of the four samples of the cell around the point, unless one of them is the missing-value marker
// (-9999), which refuses the point.
#include "Fuzzhilfe.h"
#include "engine/Geländehöhe.h"
#include "engine/Geländekachel.h"

#include <algorithm>

namespace {
constexpr int FEHLWERT = -9999;
}  // namespace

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
    const double breite_vorher = breite, länge_vorher = länge;

    // the cell around the point, worked out here from the layout of a tile: columns every 3" (6"
    // from 50 degrees on) and rows every 3", from the south-west corner; 5' blocks of 100 (50)
    // columns and 100 rows, each holding the first column and row of its neighbours as well
    const int art = art_wahl ? 6 : 3;
    const int spalten = 300 / art + 1, je_block = 300 / art;
    const int zelle_x = std::min(int(std::floor((länge - 10) * 3600 / art)), 3600 / art - 1);
    const int zelle_y = std::min(int(std::floor((breite - breitennummer) * 3600 / 3)), 1199);
    const int block_x = zelle_x / je_block, block_y = zelle_y / 100;
    const size_t block = size_t(block_y) * 12 + size_t(block_x);
    const size_t satz = size_t(art_wahl ? SATZLÄNGE_6S : SATZLÄNGE_3S);
    std::string inhalt(satz, '\0');
    if (!passend) {
        fuzz::Schreiben(pfad, rest, n);
    } else {
        // a sparse tile of the right length; the samples go into the block that holds the cell
        // (the others read as zeros), so that a run costs one block, not the whole tile
        for (size_t i = 0; i < satz; ++i) inhalt[i] = char(rest[i % n]);
        const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::ftruncate(fd, art_wahl ? DATEILÄNGE_6S : DATEILÄNGE_3S) != 0 ||
            ::pwrite(fd, inhalt.data(), satz, off_t(block * satz)) != ssize_t(satz))
            std::abort();
        ::close(fd);
    }
    // sample at column x, row y of the block written
    auto probe = [&](int x, int y) {
        const size_t i = 2 * (size_t(y) * size_t(spalten) + size_t(x));
        return int(int16_t(uint16_t(uint8_t(inhalt[i]) | (uint8_t(inhalt[i + 1]) << 8))));
    };

    Pfade.Datenpfad = daten;
    int16_t höhe = 12345, fehler = -1;
    Geländehöhe_Punkt(breite, länge, höhe, fehler);
    fuzz::Prüfen(breite == breite_vorher && länge == länge_vorher, "the point is left as it was");
    fuzz::Prüfen(fehler == 0 || fehler == 36 || fehler == 220 || fehler == 300 || fehler == 350 ||
                     fehler == 400 || fehler == 500 || fehler == 600 || fehler == 700,
                 "documented result");
    if (fehler != 0) fuzz::Prüfen(höhe == 12345, "no height without success");
    if (passend) {
        const int x = zelle_x - block_x * je_block, y = zelle_y - block_y * 100;
        const int z[4] = {probe(x, y), probe(x + 1, y), probe(x, y + 1), probe(x + 1, y + 1)};
        if (std::find(std::begin(z), std::end(z), FEHLWERT) != std::end(z)) {
            fuzz::Prüfen(fehler == 400, "a missing sample around the point refuses it");
        } else {
            fuzz::Prüfen(fehler == 0, "a tile of the right length gives the height");
            fuzz::Prüfen(höhe >= *std::min_element(z, z + 4) && höhe <= *std::max_element(z, z + 4),
                         "height between the four samples around the point");
        }
    }
    return 0;
}
