/*
 * Carries an Annex 2B import from the read lines to the input form. Anlage2B_Lesen keeps the lines
 * in Angeboten and shows them. A click comes back as an index, which the callback turns into the
 * whole line for Anlage2B_Auswahl before it calls Anlage2B_Übernehmen.
 */
#include "catalogue/ui/B2Sel.h"

#include "catalogue/Anlage2B.h"
#include "catalogue/Dateiauswahl.h"
#include "platform/Meldungen.h"
#include "input/ui/Eingabeeinstiege.h"

namespace {
std::vector<std::string>& Angeboten() {
    static std::vector<std::string> zeilen;
    return zeilen;
}
}  // namespace

Auswahlliste* B2Sel() {
    static Auswahlliste* fenster = nullptr;
    if (!fenster) {
        const Auswahlliste_Entwurf entwurf{"B2Sel", "FL", "Command1", 13860, 9375,
                                           QRect(120, 90, 10095, 495), QRect(180, 540, 13125, 7980),
                                           QRect(90, 8745, 1215, 495), 271, "Abbruch"};
        fenster = new Auswahlliste(entwurf, [](size_t zeile) {
            if (zeile >= Angeboten().size()) return;
            Anlage2B_Auswahl = Angeboten()[zeile];
            Anlage2B_Übernehmen();
        });
    }
    return fenster;
}

void Anlage2B_Lesen() {
    if (!Eingabe_Offen()) {
        Meldung(EINGABE_NICHT_OFFEN);
        return;
    }
    std::vector<std::string> zeilen;
    if (!Anlage2B_Datei_Lesen(zeilen)) return;
    // Stored before the window is shown, because the callback looks the clicked index up here; a
    // read that returns false leaves the previous lines in place.
    Angeboten() = zeilen;
    B2Sel()->Zeigen(zeilen);
}

void Anlage2B_Übernehmen() {
    if (!Eingabe_Füllen([](Eingabeformular& form) { Anlage2B_Übernehmen(form); })) Meldung(EINGABE_NICHT_OFFEN);
}
