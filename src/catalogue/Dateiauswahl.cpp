#include "catalogue/Dateiauswahl.h"

#include <algorithm>

std::vector<std::string> Laufwerke_Ordnen(std::vector<std::string> wurzeln) {
    std::sort(wurzeln.begin(), wurzeln.end(), [](const std::string& a, const std::string& b) {
        if ((a == "/") != (b == "/")) return a == "/";
        return a < b;
    });
    wurzeln.erase(std::unique(wurzeln.begin(), wurzeln.end()), wurzeln.end());
    return wurzeln;
}

std::string Laufwerk_Von(const std::string& ordner, const std::vector<std::string>& laufwerke) {
    std::string bestes;
    for (const std::string& l : laufwerke) {
        const bool darin = ordner == l || (ordner.size() > l.size() && ordner.compare(0, l.size(), l) == 0 &&
                                           (l.back() == '/' || ordner[l.size()] == '/'));
        if (darin && l.size() > bestes.size()) bestes = l;
    }
    return bestes;
}

std::string Dateiauswahl_Pfad(const std::string& ordner, const std::string& datei) {
    if (!ordner.empty() && ordner.back() == '/') return ordner + datei;
    return ordner + "/" + datei;
}
