/*
 * Brings a record of the import file into the open input form, directly or by way of a choice
 * window. Anlage2A_Lesen reads the file and either takes the record over at once or keeps the
 * records in Angeboten and shows them as lines. A click on a line copies its record to
 * Anlage2A_Auswahl, from which the take-over fills the form.
 */
#include "catalogue/ui/A2List.h"

#include "catalogue/Anlage2A.h"
#include "catalogue/Dateiauswahl.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "input/ui/Eingabeeinstiege.h"

namespace {
// the valid records in the order of the list's lines
std::vector<std::string>& Angeboten() {
    static std::vector<std::string> sätze;
    return sätze;
}
}  // namespace

Auswahlliste* A2List() {
    static Auswahlliste* fenster = nullptr;
    if (!fenster) {
        const Auswahlliste_Entwurf entwurf{"A2List", "SL", "Abb", 12270, 7710,
                                           QRect(105, 120, 12105, 360), QRect(120, 870, 11535, 6060),
                                           QRect(135, 7200, 1215, 495), 265, nullptr};
        fenster = new Auswahlliste(entwurf, [](size_t zeile) {
            // The line number is an index into Angeboten, so both must keep the same order and
            // length.
            if (zeile >= Angeboten().size()) return;
            Anlage2A_Auswahl = Angeboten()[zeile];
            Anlage2A_Übernehmen();
        });
    }
    return fenster;
}

void Anlage2A_Lesen() {
    if (!Eingabe_Offen()) {
        Meldung(EINGABE_NICHT_OFFEN);
        return;
    }
    std::vector<std::string> liste;
    switch (Anlage2A_Datei_Lesen(liste)) {
    case Anlage2A_Ergebnis::Nichts:
        return;
    case Anlage2A_Ergebnis::Übernehmen:
        Anlage2A_Übernehmen();
        return;
    case Anlage2A_Ergebnis::Auswahl: {
        std::vector<std::string> zeilen;
        zeilen.reserve(liste.size());
        // Only the displayed copy is converted to UTF-8; the record taken over later keeps its
        // original bytes.
        for (const std::string& satz : liste) zeilen.push_back(Cp1252_Zu_Utf8(satz));
        // Has to follow the loop above, since the move gives the records away, and precede Zeigen,
        // since a click looks them up here.
        Angeboten() = std::move(liste);
        A2List()->Zeigen(zeilen);
        return;
    }
    }
}

void Anlage2A_Übernehmen() {
    if (!Eingabe_Füllen([](Eingabeformular& form) { Anlage2A_Übernehmen(form); })) Meldung(EINGABE_NICHT_OFFEN);
}
