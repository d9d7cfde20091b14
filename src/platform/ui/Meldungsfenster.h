// The message box of the windows: plain text, no icon, the program's name as title; OK, or Yes and
// No for a question.
#pragma once

#include "platform/Meldungen.h"

class Meldungsfenster : public Meldungsdienst {
public:
    void Zeigen(const std::string& text) override;
    bool Fragen(const std::string& text) override;
    // The info boxes of the input form carry their own title.
    void Zeigen_Mit_Titel(const std::string& titel, const std::string& text) override;
};

// Installs the message box as the program's message service, unless QUOR_MESSAGE_LOG asks for the
// log instead.
void Meldungsfenster_Einrichten();
