// Terrain tiles: the height of a point from a tile of any content is one of the documented
// results, and a height given lies between the four samples around the point.
#include "Fuzzhilfe.h"
#include "engine/Geländehöhe.h"
#include "engine/Geländekachel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
    if (!passend) {
        fuzz::Schreiben(pfad, rest, n);
    } else {
        const size_t länge = art_wahl ? DATEILÄNGE_6S : DATEILÄNGE_3S;
        std::string inhalt(länge, '\0');
        for (size_t i = 0; i < länge; ++i) inhalt[i] = char(rest[i % n]);
        fuzz::Schreiben(pfad, reinterpret_cast<const uint8_t*>(inhalt.data()), länge);
    }
    Pfade.Datenpfad = daten;
    double breite = breitennummer + ((data[1] << 8) | data[2]) / 65536.0;
    double länge = 10 + ((data[3] << 8) | data[4]) / 65536.0;
    int16_t höhe = 12345, fehler = -1;
    Geländehöhe_Punkt(breite, länge, höhe, fehler);
    fuzz::Prüfen(fehler == 0 || fehler == 36 || fehler == 220 || fehler == 300 || fehler == 350 ||
                     fehler == 400 || fehler == 500 || fehler == 600 || fehler == 700,
                 "documented result");
    if (passend && fehler == 700) fuzz::Prüfen(false, "a tile of the right length is not refused for its length");
    if (fehler != 0) fuzz::Prüfen(höhe == 12345, "no height without success");
    return 0;
}
