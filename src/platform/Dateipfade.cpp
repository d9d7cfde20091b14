/*
 * Joins path texts and finds data files whose spelling differs in letter case from the names on
 * disk. Datenpfad_Datei first tries the joined path as it stands and only on failure walks it
 * piece by piece, listing a folder where a piece is missing. File system errors are taken as "not
 * there" through error codes in these checks and listings.
 */
#include "platform/Dateipfade.h"

#include "platform/Zahlen.h"
#include "platform/Sprachtabelle.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::string Pfad_Normalisieren(std::string_view pfad) {
    std::string s(pfad);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string Pfad_Verbinden(std::string_view a, std::string_view b) {
    std::string l = Pfad_Normalisieren(a), r = Pfad_Normalisieren(b);
    if (l.empty()) return r;
    if (r.empty()) return l;
    // one separator at the seam; the root "/" itself stays
    while (l.size() > 1 && l.back() == '/') l.pop_back();
    size_t i = r.find_first_not_of('/');
    // A second piece made of slashes alone becomes empty, so "a" and "/" give "a/".
    r = i == std::string::npos ? std::string() : r.substr(i);
    if (l == "/") return l + r;
    return l + "/" + r;
}

namespace {

bool Gleich_Ohne_Fall(std::string_view x, std::string_view y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        char a = x[i], b = y[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

// Orders names by folded letters, then length, then raw bytes. The last step separates names equal
// but for case, "ABC" before "Abc", so the choice does not depend on the order in which the folder
// is listed.
bool Vor_Ohne_Fall(const std::string& x, const std::string& y) {
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        auto a = static_cast<unsigned char>(x[i]), b = static_cast<unsigned char>(y[i]);
        if (a >= 'A' && a <= 'Z') a += 'a' - 'A';
        if (b >= 'A' && b <= 'Z') b += 'a' - 'A';
        if (a != b) return a < b;
    }
    if (x.size() != y.size()) return x.size() < y.size();
    return x < y;
}

// symlink_status looks at the link itself, so a link whose target is missing still counts as
// present and is not searched for under another case.
bool Vorhanden(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec)) || fs::exists(p, ec);
}

}  // namespace

std::string Datenpfad_Datei(std::string_view datenpfad, std::string_view relativ) {
    std::string genau = Pfad_Verbinden(datenpfad, relativ);
    if (Vorhanden(genau)) return genau;

    std::string basis = Pfad_Normalisieren(datenpfad);
    // An empty data path means the current folder; the "./" this brings in is taken off again
    // before returning.
    fs::path gefunden = basis.empty() ? fs::path(".") : fs::path(basis);
    std::string rest = Pfad_Normalisieren(relativ);
    // Splitting at "/" loses a trailing slash, so it is remembered here and put back at the end.
    bool schlussstrich = !rest.empty() && rest.back() == '/';
    size_t pos = 0;
    while (pos <= rest.size()) {
        size_t ende = rest.find('/', pos);
        if (ende == std::string::npos) ende = rest.size();
        std::string teil = rest.substr(pos, ende - pos);
        // After the last piece pos is size + 1, which ends the loop and also tells the branch for
        // a missing piece that nothing follows. With "Border/x" and no match for "Border", pos is
        // 7 and "/x" is appended.
        pos = ende + 1;
        if (teil.empty() || teil == ".") continue;
        fs::path nächster = gefunden / teil;
        if (teil != ".." && !Vorhanden(nächster)) {
            std::vector<std::string> treffer;
            std::error_code ec;
            // A folder that cannot be listed sets ec and gives no matches, so the piece is treated
            // as missing.
            for (fs::directory_iterator it(gefunden, ec), e; !ec && it != e; it.increment(ec)) {
                std::string name = it->path().filename().string();
                if (Gleich_Ohne_Fall(name, teil)) treffer.push_back(name);
            }
            if (treffer.empty()) {
                // the folders found so far, the rest as spelt: opening it fails under that name
                std::string r = (gefunden / teil).generic_string();
                if (pos <= rest.size()) r += "/" + rest.substr(pos);
                if (basis.empty() && r.rfind("./", 0) == 0) r.erase(0, 2);
                return r;
            }
            // several names that differ only in case: the first in case-insensitive order
            std::sort(treffer.begin(), treffer.end(), Vor_Ohne_Fall);
            nächster = gefunden / treffer.front();
        }
        gefunden = nächster;
    }
    std::string r = gefunden.generic_string();
    if (basis.empty() && r.rfind("./", 0) == 0) r.erase(0, 2);
    if (schlussstrich) r += '/';
    return r;
}

std::string Zweistellig(int i) { return Format(i, "00"); }

bool Datei_Vorhanden(const std::string& pfad) {
    std::error_code ec;
    return fs::is_regular_file(pfad, ec);
}
