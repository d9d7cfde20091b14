// What a change of the protection-ratio box does, as a function of its text, without any window:
// the dialog (display/Schutzabstand.h) applies the result to its box and to Schutzabstand_dB.
#pragma once

#include <string>

struct TSchutzabstandsänderung {
    int Meldung = 0;              // language text of the message box to show first, 0 none
    bool Wert_Setzen = false;     // Laufparameter.Schutzabstand_dB gets Wert
    double Wert = 0;
    bool Ändern = false;          // the box gets Neuer_Text (which raises its change again)
    std::string Neuer_Text;
    bool Caret_Ans_Ende = false;  // the caret goes behind the text
};

// An empty box is left alone. A text of more than five characters is cut to its first five
// (text 293). Otherwise the number filter: an invalid text empties the box (text 276); a valid
// one is the new protection ratio, and its normalised form stays in the box when it is 0 or more,
// while a negative one empties the box (text 277).
TSchutzabstandsänderung Schutzabstand_Ändern(const std::string& text);
