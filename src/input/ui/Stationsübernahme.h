// Commit of the station in the input form into the station record and the run parameters, and
// the form as the Qt-free commit and last-input load see it.
#pragma once

#include <cstdint>

#include "input/Eingabeformular.h"

class Eingabe;

// The boxes and options of an input form: texts set run the boxes' Change checks, options
// selected their click handling, as if the user had typed or clicked.
class Formzugriff : public Eingabeformular {
public:
    explicit Formzugriff(Eingabe& form) : form_(form) {}
    std::string Text(Kasten k) const override;
    void Text_Setzen(Kasten k, const std::string& text) override;
    bool Gewählt(Option o) const override;
    void Wählen(Option o) override;
    void Fokus_Setzen(Kasten k) override;
    void Sichtbar_Setzen(Kasten k, bool sichtbar) override;
    void Freigeben(Kasten k, bool frei) override;

private:
    Eingabe& form_;
};

// Checks every box of the program's input form again and commits entry Aktuelle_Funkstelle;
// fehlgeschlagen = 1 when refused (the form then stays as the failing step left it), else 0.
void Eingaben_Übernehmen(int16_t& fehlgeschlagen);
