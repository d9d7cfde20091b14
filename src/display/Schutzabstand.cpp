/*
 * Decides what a changed protection-ratio text leads to, testing length, number form and sign in
 * that order; the first test that fails fixes the result.
 */
#include "display/Schutzabstand.h"

#include "platform/Zahlen.h"
#include "platform/Utf8.h"
#include "common/Helfer.h"

namespace {
constexpr size_t HÖCHSTENS_ZEICHEN = 5;
}

TSchutzabstandsänderung Schutzabstand_Ändern(const std::string& text) {
    TSchutzabstandsänderung r;
    if (text.empty()) return r;
    // The limit counts characters, not the bytes of the UTF-8 text.
    if (Zeichenzahl(text) > HÖCHSTENS_ZEICHEN) {
        r.Meldung = 293;
        r.Ändern = true;
        r.Neuer_Text = Zeichen_Links(text, HÖCHSTENS_ZEICHEN);
        r.Caret_Ans_Ende = true;
        return r;
    }
    std::string normalisiert;
    if (!Zahl_Prüfen(text, normalisiert)) {
        r.Meldung = 276;
        r.Ändern = true;
        return r;
    }
    r.Wert_Setzen = true;
    r.Wert = Zahlwert(normalisiert);
    if (r.Wert < 0) {
        r.Meldung = 277;
        r.Ändern = true;
        return r;
    }
    // Writing the box raises its change again, so a text already in normal form is not written
    // back.
    r.Ändern = normalisiert != text;
    r.Neuer_Text = normalisiert;
    r.Caret_Ans_Ende = true;
    return r;
}
