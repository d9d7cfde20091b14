// The region list (Regionen_Einlesen): region name files Border/Regions/Reg01.dat, Reg02.dat, ...
// made from the input. The first input byte gives how many files there are and, bit by bit, which
// of them hold the input's bytes as they are; the others are written here as a quoted name and a
// line of numbers. The list counts the files up to the first missing one, a file the driver wrote
// names its region as written, every name is UTF-8, and no region is chosen.
#include "Fuzzhilfe.h"
#include "display/Overlaydaten.h"
#include "platform/Textdatei.h"

#include <cstdio>

namespace {

std::string Reg(int n) {
    char s[16];
    std::snprintf(s, sizeof s, "Reg%02d.dat", n);
    return s;
}

}  // namespace

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    fuzz::Leeren("daten");
    const std::string ordner = fuzz::Ordner() + "/daten/Border/Regions";
    std::filesystem::create_directories(ordner);
    Pfade.Datenpfad = fuzz::Ordner() + "/daten";
    const uint8_t kopf = size > 0 ? data[0] : 0;
    const int anzahl = kopf % 5;
    const int lücke = (kopf >> 3) % 7;  // a file left out: the list ends before it (0 or beyond: none)
    std::vector<std::string> namen(1);
    size_t i = 1;
    int vorhanden = 0;
    for (int n = 1; n <= anzahl; ++n) {
        if (n == lücke) continue;
        const bool roh = n == 1 && (kopf & 0x80);
        if (roh) {
            fuzz::Schreiben(ordner + "/" + Reg(n), data + std::min(i, size), size - std::min(i, size));
            i = size;
            namen.push_back({});  // unknown: only checked to be UTF-8
        } else {
            // a name of printable characters, commas and "ü", in quotes, then the outline's numbers
            std::string name;
            for (int l = i < size ? data[i++] % 12 : 0; l > 0; --l) {
                const uint8_t b = i < size ? data[i++] : 'x';
                name += b >= 0x80 ? std::string("\xC3\xBC") : (b < 0x20 || b == '"' || b == 0x7F) ? std::string("x") : std::string(1, char(b));
            }
            const std::string text = "\"" + name + "\"\r\n-81.5,41.5\r\n-81.4,41.6\r\n";
            fuzz::Schreiben(ordner + "/" + Reg(n), reinterpret_cast<const uint8_t*>(text.data()), text.size());
            namen.push_back(name);
        }
        if (vorhanden == n - 1) vorhanden = n;
    }
    Regionsliste = {};
    Regionen_Einlesen();
    const auto& r = Regionsliste;
    fuzz::Prüfen(r.Regionen_Anzahl == vorhanden, "the files up to the first missing one are counted");
    fuzz::Prüfen(r.Regionen_Namen.size() == size_t(vorhanden) + 1 && r.Region_Gewählt.size() == size_t(vorhanden) + 1,
                 "a name and a choice per region");
    for (int n = 1; n <= vorhanden; ++n) {
        fuzz::Prüfen(Ist_Utf8(r.Regionen_Namen[size_t(n)]), "region name is UTF-8");
        fuzz::Prüfen(r.Region_Gewählt[size_t(n)] == 0, "no region is chosen");
        if (!(n == 1 && (kopf & 0x80))) fuzz::Prüfen(r.Regionen_Namen[size_t(n)] == namen[size_t(n)], "the region's name as written");
    }
    Regionsliste = {};
    return 0;
}
