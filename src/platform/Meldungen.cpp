/*
 * Routes messages and questions to one current service: the installed one, or else a default that
 * is built on first use. The default either appends texts to a log file or prints them to standard
 * error. The free functions at the end look the service up on each call, so a change of service
 * takes effect with the next box. The installed pointer is plain shared state, and whoever sets it
 * keeps the object alive.
 */
#include "platform/Meldungen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/Sprachtabelle.h"

namespace {

class Protokolldienst : public Meldungsdienst {
public:
    Protokolldienst(std::string datei, std::string antworten)
        : datei_(std::move(datei)), antworten_(std::move(antworten)) {}
    void Zeigen(const std::string& text) override { Schreiben(text); }
    bool Fragen(const std::string& text) override {
        Schreiben(text);
        // The position is kept between questions: with "xNj" the first question passes over x and
        // gets No, the second gets Yes, and later ones fall through to Yes.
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
        z.reserve(text.size() + 1);
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c == '\r') {
                z += "\\n";
                // The line feed of a CR LF pair is skipped, so that the pair gives one written
                // break instead of two.
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else if (c == '\n') {
                z += "\\n";
            } else {
                z += c;
            }
        }
        z += '\n';
        // opened for every box, so that the log is complete even if the program ends abruptly
        std::ofstream f(datei_, std::ios::app | std::ios::binary);
        if (f) f.write(z.data(), static_cast<std::streamsize>(z.size()));
        // When the log cannot be opened, the line goes to standard error, so the text is not lost.
        if (!f) std::fprintf(stderr, "%s", z.c_str());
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

// The environment is read once, at the first call; setting the variables afterwards no longer
// changes the default.
Meldungsdienst* Vorgabe() {
    static std::unique_ptr<Meldungsdienst> d = [] () -> std::unique_ptr<Meldungsdienst> {
        if (auto p = Meldungsprotokoll_Aus_Umgebung()) return p;
        return std::make_unique<Standarddienst>();
    }();
    return d.get();
}

Meldungsdienst* aktueller = nullptr;

}  // namespace

std::unique_ptr<Meldungsdienst> Meldungsprotokoll_Erstellen(const std::string& datei, const std::string& antworten) {
    return std::make_unique<Protokolldienst>(datei, antworten);
}

std::unique_ptr<Meldungsdienst> Meldungsprotokoll_Aus_Umgebung() {
    const char* log = std::getenv("QUOR_MESSAGE_LOG");
    if (!log || !*log) return nullptr;
    const char* a = std::getenv("QUOR_MESSAGE_ANSWERS");
    return Meldungsprotokoll_Erstellen(log, a ? a : "");
}

bool Meldungsprotokoll_Aktiv() {
    const char* log = std::getenv("QUOR_MESSAGE_LOG");
    return log && *log;
}

// Needs `text` from 0 to 1000, the range of the table, and a table already filled. With an entry X
// and the file a.txt the result is X 'a.txt'.
std::string Dateimeldung(int text, std::string_view datei, bool punkt) {
    std::string s = Sprachtexte[text];
    s += " '";
    s += datei;
    s += "'";
    if (punkt) s += ".";
    return s;
}

std::string Öffnen_Meldung(std::string_view datei, bool punkt) { return Dateimeldung(267, datei, punkt); }
std::string Schreiben_Meldung(std::string_view datei, bool punkt) { return Dateimeldung(275, datei, punkt); }

std::string Bild_Meldung() { return Sprachtexte[146] + "\n" + Sprachtexte[147] + "\n" + Sprachtexte[148]; }

Meldungsdienst* Meldungsdienst_Installiert() { return aktueller; }

void Meldungsdienst_Setzen(Meldungsdienst* dienst) { aktueller = dienst; }
Meldungsdienst* Meldungsdienst_Aktuell() { return aktueller ? aktueller : Vorgabe(); }
void Meldung(const std::string& text) { Meldungsdienst_Aktuell()->Zeigen(text); }
bool Frage(const std::string& text) { return Meldungsdienst_Aktuell()->Fragen(text); }
// Neither service above overrides the titled form, so both drop the title and pass on the text
// alone.
void Meldung_Mit_Titel(const std::string& titel, const std::string& text) {
    Meldungsdienst_Aktuell()->Zeigen_Mit_Titel(titel, text);
}
