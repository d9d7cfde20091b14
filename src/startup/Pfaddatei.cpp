/*
 * Moves the three folder paths between Pfade and the path file and builds the picture and results
 * folders. Reading and the take-over from the dialog share Pfadordner_Anlegen, so both follow the
 * same folder rules and messages. The order data, picture, results is the file format and has to
 * match in reading and writing.
 */
#include "startup/Pfaddatei.h"

#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Ordner.h"
#include "common/Records.h"
#include "startup/Schreibfehler.h"

namespace {

const char* const DATEI = "Quor.pat";

// Builds one folder; refusal and failure messages as the folder's kind gives them.
bool Ordner_Mit_Meldungen(std::string& ordner, int verweigerung, int zweite_zeile) {
    // Copied before the call, which gets the folder by reference, so that the failure message
    // names the folder as it was set.
    const std::string text = ordner;
    switch (Ordner_Aufbauen(ordner)) {
    case Ordnerbau::Fertig:
        return true;
    // A refusal is reported but counts as dealt with, so the caller goes on to the next folder.
    case Ordnerbau::Verweigert:
        Meldung(Sprachtexte[verweigerung]);
        return true;
    case Ordnerbau::Fehlgeschlagen:
        break;
    }
    Meldung(Sprachtexte[481] + " '" + text + "' " + Sprachtexte[482] + "\n" + Sprachtexte[zweite_zeile]);
    return false;
}

}  // namespace

std::string Standard_Ergebnispfad() { return Im_Arbeitsordner("Results"); }

bool Pfaddatei_Lesen() {
    ItemLeser leser;
    if (!leser.Öffnen(Im_Arbeitsordner(DATEI))) return false;
    std::string* ziele[3] = {&Pfade.Datenpfad, &Pfade.Bildpfad, &Pfade.Ergebnispfad};
    for (std::string* ziel : ziele) {
        std::string item;
        if (!leser.Lesen(item)) {
            Meldung(Sprachtexte[477] + "\n" + Sprachtexte[478] + "\n\n" + Sprachtexte[479] + "\n" + Sprachtexte[480] +
                    " '" + Sprachtexte[14] + "' - '" + Sprachtexte[17] + "'.");
            return false;
        }
        *ziel = Ordnertext_Angleichen(item);
    }
    // The result is not passed on: the paths were read, and a folder that could not be built has
    // already been reported.
    Pfadordner_Anlegen();
    return true;
}

bool Pfadordner_Anlegen() {
    if (!Ordner_Mit_Meldungen(Pfade.Bildpfad, 476, 483)) return false;
    return Ordner_Mit_Meldungen(Pfade.Ergebnispfad, 494, 495);
}

bool Pfaddatei_Schreiben() {
    ItemSchreiber s;
    s.Text(Pfade.Datenpfad).Zeilenende();
    s.Text(Pfade.Bildpfad).Zeilenende();
    s.Text(Pfade.Ergebnispfad).Zeilenende();
    return Datei_Schreiben_Melden(Im_Arbeitsordner(DATEI), s, "Quor.pat");
}

void Pfadordner_Übernehmen() {
    if (!Pfadordner_Anlegen()) return;
    // A refusal also returns true above, so the empty path is the sign that the default is needed.
    if (!Pfade.Ergebnispfad.empty()) return;
    Pfade.Ergebnispfad = Standard_Ergebnispfad();
    Ordner_Mit_Meldungen(Pfade.Ergebnispfad, 494, 495);
}
