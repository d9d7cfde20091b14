// Message boxes behind one interface: the windows install a box, tests a recorder, and with
// QUOR_MESSAGE_LOG set every text goes into that file instead (answers from QUOR_MESSAGE_ANSWERS).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Meldungsdienst {
public:
    virtual ~Meldungsdienst() = default;
    virtual void Zeigen(const std::string& text) = 0;   // OK box
    virtual bool Fragen(const std::string& text) = 0;   // Yes/No box; true = Yes
    // OK box with a title of its own (the info buttons); a service without titles shows the text.
    virtual void Zeigen_Mit_Titel(const std::string& titel, const std::string& text) {
        (void)titel;
        Zeigen(text);
    }
};

// OK box with the text.
void Meldung(const std::string& text);
// Yes/No box; true when the answer is Yes.
bool Frage(const std::string& text);
// OK box with a title of its own.
void Meldung_Mit_Titel(const std::string& titel, const std::string& text);

// The message that names a file: language text `text`, " '", the file name and "'", with a full
// stop after it when `punkt` is set.
std::string Dateimeldung(int text, std::string_view datei, bool punkt);
// The same for a file that cannot be opened (text 267) or written (text 275).
std::string Öffnen_Meldung(std::string_view datei, bool punkt = false);
std::string Schreiben_Meldung(std::string_view datei, bool punkt = false);
// The message of a map picture that cannot be saved: texts 146, 147 and 148 on three lines.
std::string Bild_Meldung();

// Installs a service (not owned); nullptr restores the default (log mode when QUOR_MESSAGE_LOG is
// set, else the standard error stream answering Yes).
void Meldungsdienst_Setzen(Meldungsdienst* dienst);
Meldungsdienst* Meldungsdienst_Aktuell();
// The service installed by Meldungsdienst_Setzen; nullptr while the default is in use.
Meldungsdienst* Meldungsdienst_Installiert();
// True when QUOR_MESSAGE_LOG is set; the windows then install no box.
bool Meldungsprotokoll_Aktiv();

// Log mode: every text is appended to the file in UTF-8, one line per box, each line break of the
// text (CR LF, LF or CR) written as the two characters \n; nothing is shown. Questions take their
// answers in order from the letters J (Yes) and N (No) of `antworten` (Y and lower case count as
// well, anything else is passed over); once they are used up the answer is Yes.
std::unique_ptr<Meldungsdienst> Meldungsprotokoll_Erstellen(const std::string& datei, const std::string& antworten);
// The log service the environment asks for (QUOR_MESSAGE_LOG, QUOR_MESSAGE_ANSWERS), read now;
// nullptr when QUOR_MESSAGE_LOG is not set or empty.
std::unique_ptr<Meldungsdienst> Meldungsprotokoll_Aus_Umgebung();

// For tests: keeps every text and answers questions from a script (default Yes). It is installed
// while it lives and puts back the service that was installed before it.
class Meldungsrekorder : public Meldungsdienst {
public:
    Meldungsrekorder() : vorher_(Meldungsdienst_Installiert()) { Meldungsdienst_Setzen(this); }
    ~Meldungsrekorder() override { Meldungsdienst_Setzen(vorher_); }
    Meldungsrekorder(const Meldungsrekorder&) = delete;
    Meldungsrekorder& operator=(const Meldungsrekorder&) = delete;
    void Zeigen(const std::string& text) override { Texte.push_back(text); }
    void Zeigen_Mit_Titel(const std::string& titel, const std::string& text) override {
        Texte.push_back(text);
        Titel.push_back(titel);
    }
    bool Fragen(const std::string& text) override {
        Texte.push_back(text);
        Fragen_Texte.push_back(text);
        if (Antworten.empty()) return true;
        bool a = Antworten.front();
        Antworten.pop_front();
        return a;
    }
    std::vector<std::string> Texte;         // every box, in order
    std::vector<std::string> Fragen_Texte;  // the Yes/No boxes only
    std::vector<std::string> Titel;         // the titles of the boxes that had one, in order
    std::deque<bool> Antworten;

private:
    Meldungsdienst* vorher_;
};
