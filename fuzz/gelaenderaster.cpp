// Terrain and land-use tiles through the area loader: an area inside one tile, the tiles' bytes
// from the input. The loader either fills the grid or refuses with a message, and the grid steps
// and origin it sets are those of the area.
#include "Fuzzhilfe.h"
#include "engine/Geländekachel.h"
#include "engine/Geländeraster.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    if (size < 6) return 0;
    static int runde = 0;
    const std::string daten = fuzz::Ordner() + "/r" + std::to_string(runde++ & 1);
    std::error_code ec;
    std::filesystem::remove_all(daten, ec);
    const bool sechs = data[0] & 1;  // 6" tile at N50 or 3" tile at N45
    const bool roh = data[0] & 2;    // the input as it stands (any length)
    const bool mit_klassen = data[0] & 4;
    const int breitennummer = sechs ? 50 : 45;
    const uint8_t* rest = data + 5;
    const size_t n = size - 5;
    const size_t länge = roh ? n : size_t(sechs ? DATEILÄNGE_6S : DATEILÄNGE_3S);
    std::string inhalt(länge, '\0');
    for (size_t i = 0; i < länge; ++i) inhalt[i] = char(rest[i % n]);
    for (const char* art : {"TOPO", "MORPHO"}) {
        if (std::string(art) == "MORPHO" && !mit_klassen) continue;
        const std::string pfad = daten + "/" + Kachelname(art, 10, breitennummer);
        std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
        fuzz::Schreiben(pfad, reinterpret_cast<const uint8_t*>(inhalt.data()), länge);
    }
    Pfade.Datenpfad = daten;
    // an area of up to about 0.4 degrees inside the tile
    const double süd = breitennummer + data[1] / 512.0, west = 10 + data[2] / 512.0;
    const double nord = süd + (data[3] + 1) / 1024.0, ost = west + (data[4] + 1) / 1024.0;
    Kartengebiet = {};
    auto& K = Kartengebiet;
    K.Süd_Breite = K.Ecke_SW_Breite = K.Ecke_SO_Breite = süd;
    K.Nord_Breite = K.Ecke_NW_Breite = K.Ecke_NO_Breite = nord;
    K.Ecke_NW_Länge = K.Ecke_SW_Länge = west;
    K.Ecke_NO_Länge = K.Ecke_SO_Länge = ost;
    K.Mitte_Länge = (west + ost) / 2;
    Bildschirmmaße.Bildschirmhöhe = 768;
    int16_t fehlgeschlagen = -1;
    Geländedaten_Einlesen(fehlgeschlagen);
    fuzz::Prüfen(fehlgeschlagen == 0 || fehlgeschlagen == 1, "result 0 or 1");
    if (fehlgeschlagen == 1) fuzz::Prüfen(!fuzz::Rekorder().Texte.empty(), "a refusal says why");
    if (!roh) fuzz::Prüfen(fehlgeschlagen == 0, "tiles of the right length load");
    if (fehlgeschlagen == 0) {
        const auto& G = Geländeraster;
        fuzz::Prüfen(G.Rasterschritt_Länge == 3 || G.Rasterschritt_Länge == 6, "column step of a small area");
        fuzz::Prüfen(G.Rasterschritt_Breite == 3, "row step of a small area");
        fuzz::Prüfen(G.Rasterursprung_Breite <= süd && G.Rasterursprung_Breite > süd - 1.0 / 12, "origin below the area");
        fuzz::Prüfen(G.Rasterursprung_Länge <= west && G.Rasterursprung_Länge > west - 1.0 / 12, "origin west of the area");
    }
    return 0;
}
