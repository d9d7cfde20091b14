// Overlay files (polylines, town outlines, villages, regions), the first byte choosing the reader:
// points from the text files are finite, and every point goes through the picture's pixel rule.
#include "Fuzzhilfe.h"
#include "display/Overlaydaten.h"

namespace {
// The map position is checked only when Kartenpixel returns true; a point it turns down passes
// without a check. Both edges count as on the map, so x may be 800 and y 600.
void Pixel(double breite, double länge) {
    int16_t x = 0, y = 0;
    // Kartenpixel gets whole tenths of a degree, longitude first: 12.34 goes in as 123.
    if (Kartenpixel(std::round(länge * 10), std::round(breite * 10), 800, 600, x, y))
        fuzz::Prüfen(x >= 0 && x <= 800 && y >= 0 && y <= 600, "pixel on the map");
}
// For points of the text readers: finiteness is checked on the raw degrees, before Pixel rounds
// them.
void Endlich(double breite, double länge) {
    fuzz::Prüfen(std::isfinite(breite) && std::isfinite(länge), "point from a text file finite");
    Pixel(breite, länge);
}
}  // namespace

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    // The first byte picks the reader and the rest is the file, so an empty input has nothing to
    // run.
    if (size < 1) return 0;
    const std::string pfad = fuzz::Ordner() + "/overlay.dat";
    fuzz::Schreiben(pfad, data + 1, size - 1);
    TKartengebiet gebiet{};
    gebiet.Gebiet_West = 5;
    gebiet.Gebiet_Ost = 15;
    gebiet.Gebiet_Süd = 45;
    gebiet.Gebiet_Nord = 55;
    gebiet.West_Länge = 5;
    gebiet.Ost_Länge = 15;
    gebiet.Süd_Breite = 45;
    gebiet.Nord_Breite = 55;
    // The remainder picks the reader: byte 6 gives 2, the villages; remainder 3 falls to default.
    switch (data[0] % 4) {
    case 0: {
        // Points go straight to Pixel here, so this case does not demand that they are finite.
        const auto b = Liniendatei_Lesen(pfad, gebiet, Pixel);
        fuzz::Prüfen(b.Datensätze >= 0, "record count not negative");
        break;
    }
    case 1: {
        int32_t punkte = 0;
        const auto b = Ortsdatei_Lesen(
            pfad,
            [](const Ortskopf& k) {
                fuzz::Prüfen(std::isfinite(k.Radius), "radius finite");
                fuzz::Prüfen(std::isfinite(k.Bezug_Breite) && std::isfinite(k.Bezug_Länge), "reference finite");
                return true;
            },
            [&](double breite, double länge) {
                // Counted here independently, to be compared with the reader's own total after the
                // read.
                ++punkte;
                Endlich(breite, länge);
            });
        fuzz::Prüfen(b.Punkte == punkte, "point count as handed over");
        break;
    }
    case 2: {
        int32_t orte = 0;
        const auto b = Ortschaftendatei_Lesen(pfad, [&](std::string_view name, double breite, double länge) {
            ++orte;
            size_t zeichen = 0;
            // UTF-8 continuation bytes (10xxxxxx) are skipped, so "Süd" counts as 3 characters,
            // not 4 bytes.
            for (unsigned char c : name) zeichen += (c & 0xC0) != 0x80;
            fuzz::Prüfen(zeichen <= 50, "village name at most 50 characters");
            Endlich(breite, länge);
        });
        fuzz::Prüfen(b.Orte == orte, "place count as handed over");
        break;
    }
    default: {
        int32_t punkte = 0;
        const auto b = Regionsdatei_Lesen(
            pfad, [](const std::string&) {},
            [&](double breite, double länge) {
                ++punkte;
                Endlich(breite, länge);
            });
        fuzz::Prüfen(b.Punkte == punkte, "point count as handed over");
        break;
    }
    }
    return 0;
}
