// Language.dat: any bytes give texts that are valid UTF-8 and hold no line end. An input whose
// first byte is odd gives the lines of a file the driver makes itself, with line ends of the
// three kinds: text n is line n + 1 of the file, for every line, and the texts after the last
// line are empty.
#include "Fuzzhilfe.h"
#include "platform/Textdatei.h"
#include "startup/Sprachtexte.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const std::string pfad = fuzz::Ordner() + "/Language.dat";
    const bool gebaut = size > 0 && (data[0] & 1);
    std::vector<std::string> zeilen;
    if (gebaut) {
        // a line per byte below 0x20: its low bits choose the line end; other bytes are the
        // line's characters, printable ASCII or "é"
        std::string datei, zeile;
        static const char* const ENDEN[] = {"\r\n", "\n", "\r"};
        for (size_t i = 1; i < size; ++i) {
            const uint8_t b = data[i];
            if (b < 0x20) {
                // an empty line after a lone CR ends with a CR too: its LF would end the line before
                const bool nach_cr = !datei.empty() && datei.back() == '\r';
                zeilen.push_back(zeile);
                datei += zeile + (zeile.empty() && nach_cr ? "\r" : ENDEN[b % 3]);
                zeile.clear();
            } else {
                zeile += b >= 0x7F ? std::string("\xC3\xA9") : std::string(1, char(b));
            }
        }
        if (!zeile.empty()) {
            zeilen.push_back(zeile);
            datei += zeile;
        }
        fuzz::Schreiben(pfad, reinterpret_cast<const uint8_t*>(datei.data()), datei.size());
    } else {
        fuzz::Schreiben(pfad, data, size);
    }
    fuzz::Prüfen(Sprachtexte_Lesen(pfad), "the file is read");
    for (const std::string& t : Sprachtexte) {
        fuzz::Prüfen(Ist_Utf8(t), "language text is UTF-8");
        fuzz::Prüfen(t.find_first_of("\r\n") == std::string::npos, "language text holds no line end");
    }
    if (gebaut)
        for (size_t n = 0; n < Sprachtexte.size(); ++n)
            fuzz::Prüfen(Sprachtexte[n] == (n < zeilen.size() ? zeilen[n] : std::string()), "text n is line n + 1");
    for (size_t n = 0; n < Sprachtexte.size(); ++n) Sprachtexte[n] = "T" + std::to_string(n);
    return 0;
}
