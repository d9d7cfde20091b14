/*
 * Works out a usable core count by taking the CPUs of the affinity mask and lowering that number
 * to the smallest CPU quota found on the way from the process's control group up to the mount
 * root. Quota files are read as text, parsed strictly and turned into whole cores. Throughout, 0
 * stands for no limit or nothing readable, so a failed read drops out of the minimum instead of
 * becoming an error. Nothing is cached; a new call reads the system again.
 */
#include "platform/Kernzahl.h"

#include <sched.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// The whole trimmed text must be one number: "max", "12abc" or a value too large for long long
// gives false, which the callers turn into 0, no limit.
bool Ganzzahl_Lesen(std::string_view t, long long& wert) {
    while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.remove_suffix(1);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    if (t.empty()) return false;
    auto [ende, ec] = std::from_chars(t.data(), t.data() + t.size(), wert);
    return ec == std::errc() && ende == t.data() + t.size();
}

int Kerne(long long quote, long long periode) {
    if (quote <= 0 || periode <= 0) return 0;
    const long long kerne = (quote + periode - 1) / periode;
    // Capped before the cast, so that a huge quota over a tiny period still fits an int.
    return kerne > 1 << 20 ? 1 << 20 : static_cast<int>(kerne);
}

bool Datei_Lesen(const std::string& pfad, std::string& inhalt) {
    std::ifstream d(pfad, std::ios::binary);
    if (!d) return false;
    std::ostringstream s;
    s << d.rdbuf();
    inhalt = s.str();
    return true;
}

// The smaller of two limits, 0 meaning none.
int Kleiner(int a, int b) { return a == 0 ? b : b == 0 ? a : (a < b ? a : b); }

// The quota of the group folder `gruppe` (relative, from "/") under `basis` and of each above it.
template <class Lesen>
int Kleinste_Quote(const std::string& basis, std::string gruppe, Lesen lesen) {
    int kerne = 0;
    // For "/a/b" this asks for "/a/b", "/a" and "/" in turn; the end test comes after the read, so
    // the root folder is asked too.
    for (;;) {
        kerne = Kleiner(kerne, lesen(basis + gruppe));
        if (gruppe.empty() || gruppe == "/") break;
        const size_t schnitt = gruppe.find_last_of('/');
        gruppe = schnitt == std::string::npos || schnitt == 0 ? "/" : gruppe.substr(0, schnitt);
    }
    return kerne;
}

}  // namespace

int Kerne_Aus_Cpu_Max(std::string_view text) {
    const size_t leer = text.find(' ');
    if (leer == std::string_view::npos) return 0;
    long long quote = 0, periode = 0;
    if (!Ganzzahl_Lesen(text.substr(0, leer), quote) || !Ganzzahl_Lesen(text.substr(leer + 1), periode)) return 0;
    return Kerne(quote, periode);
}

int Kerne_Aus_Cfs(std::string_view quota, std::string_view periode) {
    long long q = 0, p = 0;
    if (!Ganzzahl_Lesen(quota, q) || !Ganzzahl_Lesen(periode, p)) return 0;
    return Kerne(q, p);
}

int Kontingent_Kerne(const std::string& wurzel, const std::string& eigene_gruppen) {
    std::string liste;
    if (!Datei_Lesen(eigene_gruppen, liste)) return 0;
    int kerne = 0;
    std::istringstream zeilen(liste);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        // "ID:CONTROLLERS:PATH"; the v2 hierarchy has ID 0 and no controllers
        const size_t a = zeile.find(':'), b = a == std::string::npos ? a : zeile.find(':', a + 1);
        if (b == std::string::npos) continue;
        const std::string id = zeile.substr(0, a), steuer = zeile.substr(a + 1, b - a - 1);
        const std::string pfad = zeile.substr(b + 1);
        // A path with "/.." points above the visible root, and joining it to the mount point would
        // leave the mounted tree.
        if (pfad.empty() || pfad[0] != '/' || pfad.find("/..") != std::string::npos) continue;
        if (id == "0" && steuer.empty()) {
            kerne = Kleiner(kerne, Kleinste_Quote(wurzel, pfad, [](const std::string& ordner) {
                std::string t;
                return Datei_Lesen(ordner + "/cpu.max", t) ? Kerne_Aus_Cpu_Max(t) : 0;
            }));
            continue;
        }
        // a v1 hierarchy with the cpu controller, mounted under its controllers' names
        std::istringstream namen(steuer);
        std::string name;
        bool cpu = false;
        while (std::getline(namen, name, ',')) cpu = cpu || name == "cpu";
        if (!cpu) continue;
        // For "cpu,cpuacct" both that folder and "cpu" are tried; one that does not exist yields
        // 0, which Kleiner ignores.
        for (const std::string& einhängung : {steuer, std::string("cpu")})
            kerne = Kleiner(kerne, Kleinste_Quote(wurzel + "/" + einhängung, pfad, [](const std::string& ordner) {
                std::string q, p;
                return Datei_Lesen(ordner + "/cpu.cfs_quota_us", q) && Datei_Lesen(ordner + "/cpu.cfs_period_us", p)
                           ? Kerne_Aus_Cfs(q, p) : 0;
            }));
    }
    return kerne;
}

int Affinitätskerne() {
    // The mask grows from 1024 CPUs by a factor of four up to 1048576 while the kernel answers
    // EINVAL; another error ends the search with 0.
    for (size_t cpus = 1024; cpus <= 1 << 20; cpus *= 4) {
        cpu_set_t* menge = CPU_ALLOC(cpus);
        if (!menge) return 0;
        const size_t größe = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(größe, menge);
        if (sched_getaffinity(0, größe, menge) == 0) {
            const int n = CPU_COUNT_S(größe, menge);
            CPU_FREE(menge);
            return n;
        }
        CPU_FREE(menge);
        if (errno != EINVAL) return 0;  // EINVAL: the kernel's mask is larger than ours
    }
    return 0;
}

int Nutzbare_Kerne() {
    int kerne = Affinitätskerne();
    // hardware_concurrency may itself return 0, which is why the last line raises the result to 1.
    if (kerne < 1) kerne = static_cast<int>(std::thread::hardware_concurrency());
    kerne = Kleiner(kerne, Kontingent_Kerne());
    return kerne >= 1 ? kerne : 1;
}
