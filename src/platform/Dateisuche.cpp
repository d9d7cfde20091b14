/*
 * Resolves a relative path below a folder one part at a time, replacing a part that does not exist
 * as written by a name that differs only in the case of A-Z. With a folder "BORDER" on disk, "/d"
 * and "Border/x" give "/d/BORDER/x".
 */
#include "platform/Dateisuche.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool Gleich_Ohne_Fall(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string Pfad_Im_Ordner(const std::string& ordner, const std::string& teil) {
    std::string basis = ordner;
    while (basis.size() > 1 && (basis.back() == '/' || basis.back() == '\\')) basis.pop_back();
    fs::path p = basis.empty() ? fs::path(".") : fs::path(basis);
    // Turns false at the first part without a match; the remaining parts are then appended as
    // written, with no further look at the disk.
    bool gefunden = true;
    size_t anfang = 0;
    while (anfang <= teil.size()) {
        size_t ende = teil.find('/', anfang);
        if (ende == std::string::npos) ende = teil.size();
        std::string name = teil.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (name.empty()) continue;
        std::error_code ec;
        fs::path genau = p / name;
        if (!gefunden || fs::exists(genau, ec)) {
            p = genau;
            continue;
        }
        fs::path treffer;
        // The first hit in listing order wins, and that order is unspecified: with several names
        // differing only in case, any of them may be taken.
        for (fs::directory_iterator it(p, ec), e; !ec && it != e; it.increment(ec)) {
            if (Gleich_Ohne_Fall(it->path().filename().string(), name)) {
                treffer = it->path();
                break;
            }
        }
        if (treffer.empty()) {
            gefunden = false;
            p = genau;
        } else {
            p = treffer;
        }
    }
    return p.string();
}

bool Datei_Vorhanden(const std::string& pfad) {
    std::error_code ec;
    return fs::is_regular_file(pfad, ec);
}
