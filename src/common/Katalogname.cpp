/*
 * Turns a catalogue name into a file path, with an empty string as the answer to a name that
 * Katalogname_Zulässig refuses.
 */
#include "common/Katalogname.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/Ordner.h"

bool Katalogname_Zulässig(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (const char c : name) {
        // Where char is signed, the bytes of an umlaut in UTF-8 are negative and would count as
        // below 0x20 without this cast.
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

std::string Katalogname_Pfad(const std::string& ordner, const std::string& name, const std::string& endung) {
    if (!Katalogname_Zulässig(name)) return {};
    if (ordner.empty()) return name + endung;
    return ordner.back() == '/' ? ordner + name + endung : ordner + "/" + name + endung;
}

std::string Antennenkatalog_Pfad(const std::string& name) {
    if (!Katalogname_Zulässig(name)) return {};
    const std::string ordner = Im_Arbeitsordner("Antenna_data");
    const std::string genau = ordner + "/" + name + ".dat";
    std::error_code ec;
    if (std::filesystem::exists(genau, ec)) return genau;
    // the catalogue lists "*.dat" with the ending in any case
    for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string datei = it->path().filename().string();
        // The 4 is the length of ".dat". The name itself must match in case: "Yagi" finds
        // "Yagi.DAT" but not "yagi.DAT".
        if (datei.size() == name.size() + 4 && datei.compare(0, name.size(), name) == 0) {
            std::string endung = datei.substr(name.size());
            for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (endung == ".dat") return ordner + "/" + datei;
        }
    }
    // Reached when nothing matches or the folder cannot be read; the path returned then need not
    // exist.
    return genau;
}
