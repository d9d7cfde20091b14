// The folders under src/ in their order of use: each includes only itself and the folders listed
// before it in the README's layout, and a window reaches another subsystem's windows only through
// that subsystem's header of entry points. The order is read from the README itself, so the
// description and the check cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path QUELLEN = fs::path(QUOR_SOURCE_DIR) / "src";

// The subsystem folders as the README's layout lists them ("- `src/<name>/` ..."), bottom first.
std::vector<std::string> Ordnerfolge() {
    std::ifstream readme(fs::path(QUOR_SOURCE_DIR) / "README.md");
    const std::regex eintrag(R"(^- `src/([a-z]+)/`)");
    std::vector<std::string> folge;
    bool im_layout = false;
    for (std::string zeile; std::getline(readme, zeile);) {
        if (zeile.rfind("## ", 0) == 0) im_layout = zeile == "## Layout";
        std::smatch m;
        if (im_layout && std::regex_search(zeile, m, eintrag)) folge.push_back(m[1]);
    }
    return folge;
}

struct TEinbindung {
    std::string datei;  // relative to src/
    int zeile;
    std::string ziel;   // the included path as written
};

// Every quoted include of every source and header under src/.
std::vector<TEinbindung> Einbindungen() {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<TEinbindung> alle;
    for (const auto& e : fs::recursive_directory_iterator(QUELLEN)) {
        const auto endung = e.path().extension();
        if (!e.is_regular_file() || (endung != ".h" && endung != ".cpp")) continue;
        std::ifstream datei(e.path());
        int n = 0;
        for (std::string zeile; std::getline(datei, zeile);) {
            ++n;
            std::smatch m;
            if (std::regex_search(zeile, m, include))
                alle.push_back({fs::relative(e.path(), QUELLEN).generic_string(), n, m[1]});
        }
    }
    std::sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) {
        return a.datei != b.datei ? a.datei < b.datei : a.zeile < b.zeile;
    });
    return alle;
}

std::string Erster_Teil(const std::string& pfad) { return pfad.substr(0, pfad.find('/')); }

TEST(Schichtung, OrdnerfolgeNenntJedenOrdner) {
    const auto folge = Ordnerfolge();
    ASSERT_FALSE(folge.empty()) << "README.md lists no src/ folder under \"## Layout\"";
    for (const auto& e : fs::directory_iterator(QUELLEN)) {
        if (!e.is_directory()) continue;
        const std::string name = e.path().filename().string();
        EXPECT_NE(std::find(folge.begin(), folge.end(), name), folge.end())
            << "src/" << name << "/ has no place in the README's order of the folders";
    }
}

TEST(Schichtung, NurTiefereOrdner) {
    const auto folge = Ordnerfolge();
    ASSERT_FALSE(folge.empty());
    std::map<std::string, size_t> rang;
    for (size_t i = 0; i < folge.size(); ++i) rang[folge[i]] = i;
    for (const auto& e : Einbindungen()) {
        const std::string von = Erster_Teil(e.datei), nach = Erster_Teil(e.ziel);
        if (!rang.count(von) || !rang.count(nach)) continue;  // src/main.cpp, the same folder's own
        EXPECT_LE(rang[nach], rang[von]) << "src/" << e.datei << ":" << e.zeile << " includes " << e.ziel
                                         << ": " << nach << "/ comes after " << von << "/ in the README's order";
    }
}

TEST(Schichtung, FensterNurUeberEinstiege) {
    // a window reaches another subsystem's windows through that subsystem's header of entry
    // points; the start-up's connection of the interfaces (Fensterverbindung) is the one place
    // that names the interfaces of the folders below it
    const std::regex einstiege(R"(^[a-z]+/ui/[A-Za-z]+einstiege\.h$)");
    for (const auto& e : Einbindungen()) {
        if (e.datei.find("/ui/") == std::string::npos) continue;
        if (e.ziel.find("/ui/") == std::string::npos) continue;
        const std::string von = Erster_Teil(e.datei), nach = Erster_Teil(e.ziel);
        if (von == nach || nach == "platform") continue;
        if (std::regex_match(e.ziel, einstiege)) continue;
        if (e.datei == "startup/ui/Fensterverbindung.cpp") continue;
        ADD_FAILURE() << "src/" << e.datei << ":" << e.zeile << " includes the window header " << e.ziel
                      << " of another subsystem";
    }
}

}  // namespace
