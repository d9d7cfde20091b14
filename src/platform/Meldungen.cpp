#include "platform/Meldungen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// Log mode: one line per box, line breaks written as \n.
class Protokolldienst : public Meldungsdienst {
public:
    Protokolldienst(std::string datei, std::string antworten)
        : datei_(std::move(datei)), antworten_(std::move(antworten)) {}
    void Zeigen(const std::string& text) override { Schreiben(text); }
    bool Fragen(const std::string& text) override {
        Schreiben(text);
        // letters other than J/N (and blanks or commas between them) are passed over
        while (nächste_ < antworten_.size()) {
            char c = antworten_[nächste_++];
            if (c == 'J' || c == 'j' || c == 'Y' || c == 'y') return true;
            if (c == 'N' || c == 'n') return false;
        }
        return true;
    }

private:
    void Schreiben(const std::string& text) {
        std::string z;
        for (char c : text) {
            if (c == '\r') continue;
            if (c == '\n') z += "\\n";
            else z += c;
        }
        std::ofstream f(datei_, std::ios::app | std::ios::binary);
        f << z << '\n';
    }
    std::string datei_, antworten_;
    size_t nächste_ = 0;
};

class Standarddienst : public Meldungsdienst {
public:
    void Zeigen(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool Fragen(const std::string& text) override {
        std::fprintf(stderr, "%s [J]\n", text.c_str());
        return true;
    }
};

Meldungsdienst* Vorgabe() {
    static Meldungsdienst* d = [] () -> Meldungsdienst* {
        const char* log = std::getenv("QUOR_MESSAGE_LOG");
        if (log && *log) {
            const char* a = std::getenv("QUOR_MESSAGE_ANSWERS");
            return new Protokolldienst(log, a ? a : "");
        }
        return new Standarddienst();
    }();
    return d;
}

Meldungsdienst* aktueller = nullptr;

}  // namespace

bool Meldungsprotokoll_Aktiv() {
    const char* log = std::getenv("QUOR_MESSAGE_LOG");
    return log && *log;
}

void Meldungsdienst_Setzen(Meldungsdienst* dienst) { aktueller = dienst; }
Meldungsdienst* Meldungsdienst_Aktuell() { return aktueller ? aktueller : Vorgabe(); }
void Meldung(const std::string& text) { Meldungsdienst_Aktuell()->Zeigen(text); }
bool Frage(const std::string& text) { return Meldungsdienst_Aktuell()->Fragen(text); }
