// Message boxes behind one interface: the windows install a box, tests a recorder, and with
// QUOR_MESSAGE_LOG set every text goes into that file instead (answers from QUOR_MESSAGE_ANSWERS).
#pragma once

#include <deque>
#include <string>
#include <vector>

class Meldungsdienst {
public:
    virtual ~Meldungsdienst() = default;
    virtual void Zeigen(const std::string& text) = 0;   // OK box
    virtual bool Fragen(const std::string& text) = 0;   // Yes/No box; true = Yes
};

// OK box with the text.
void Meldung(const std::string& text);
// Yes/No box; true when the answer is Yes.
bool Frage(const std::string& text);

// Installs a service (not owned); nullptr restores the default (log mode when QUOR_MESSAGE_LOG is
// set, else the standard error stream answering Yes).
void Meldungsdienst_Setzen(Meldungsdienst* dienst);
Meldungsdienst* Meldungsdienst_Aktuell();
// True when QUOR_MESSAGE_LOG is set; the windows then install no box.
bool Meldungsprotokoll_Aktiv();

// For tests: keeps every text and answers questions from a script (default Yes).
class Meldungsrekorder : public Meldungsdienst {
public:
    Meldungsrekorder() { Meldungsdienst_Setzen(this); }
    ~Meldungsrekorder() override { Meldungsdienst_Setzen(nullptr); }
    void Zeigen(const std::string& text) override { Texte.push_back(text); }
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
    std::deque<bool> Antworten;
};
