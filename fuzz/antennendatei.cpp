// Antenna import files: the reader writes at most two pattern files, only inside the catalogue
// folder, and each reads back through the catalogue reader as 3600 finite numbers.
#include "Fuzzhilfe.h"
#include "catalogue/Antennendatei.h"
#include "input/Stationswerte.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    fuzz::Leeren("Antenna_data");
    Antennendatei_Pfad = fuzz::Ordner() + "/import.txt";
    fuzz::Schreiben(Antennendatei_Pfad, data, size);
    Antennendatei_Einlesen();
    int dateien = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(fuzz::Ordner() + "/Antenna_data", ec)) {
        ++dateien;
        const std::string name = e.path().filename().string();
        fuzz::Prüfen(name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0, "pattern file ends .dat");
        Diagrammtabelle t{};
        fuzz::Prüfen(Katalogdiagramm_Lesen(name.substr(0, name.size() - 4), t) == 0, "pattern file reads back");
        for (float w : t) fuzz::Prüfen(std::isfinite(w), "pattern value finite");
    }
    fuzz::Prüfen(dateien <= 2, "at most two pattern files");
    for (const auto& e : std::filesystem::directory_iterator(fuzz::Ordner(), ec)) {
        const std::string n = e.path().filename().string();
        fuzz::Prüfen(n == "Antenna_data" || n == "import.txt", "nothing written beside the catalogue folder");
    }
    return 0;
}
