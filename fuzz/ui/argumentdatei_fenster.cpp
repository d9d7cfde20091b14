// Run files on the windows: the start-up's run-file branch (Argumentdatei_Auswerten) with the start
// window showing, as the program does when it is started with a file. Its reading ends as the
// reader alone ends on the same file, with the same messages; an accepted file opens the map
// window with station 0 on its panel and leaves the record within the reader's rules
// (Laufdatei.h); a refused one opens the input form, with the start window beside it or without
// it as the reader says.
#include "Fensterhilfe.h"
#include "Laufdatei.h"
#include "display/ui/FunkProg.h"
#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "startup/Argumentdatei.h"
#include "startup/ui/Argumentdatei.h"

#include <QLabel>

namespace {

void Fenster_Schliessen() {
    FunkProg_Entladen();
    fuzz::Ereignisse();
    Eingabe_Fenster()->hide();
    Anz_Funkst_Fenster()->hide();
    Start_Verbergen();
    fuzz::Ereignisse();
}

}  // namespace

void fuzz::Fenster_Einrichten() {
    fuzz::Laufdaten_Anlegen();
    // the map window's placing of the station starts no run here
    FunkProg::Laufstart = [] {};
    FunkProg::Programmende = [] {};
}

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const std::string pfad = fuzz::Ordner() + "/lauf.txt";
    fuzz::Schreiben(pfad, data, size);
    const std::deque<bool> antworten = fuzz::Laufantworten(data, size);

    // what the reader alone makes of the file
    fuzz::Laufzustand_Zurücksetzen();
    fuzz::Rekorder().Antworten = antworten;
    const Argumentdatei_Ergebnis erwartet = Argumentdatei_Lesen(pfad);
    const std::vector<std::string> meldungen = fuzz::Rekorder().Texte;

    // the same file through the windows
    Fenster_Schliessen();
    Start_Zeigen();
    fuzz::Laufzustand_Zurücksetzen();
    fuzz::Rekorder().Texte.clear();
    fuzz::Rekorder().Fragen_Texte.clear();
    fuzz::Rekorder().Antworten = antworten;
    Argumentdatei_Auswerten(pfad);
    fuzz::Ereignisse();
    fuzz::Prüfen(fuzz::Rekorder().Texte == meldungen, "the windows show the reader's messages");
    const bool karte = FunkProg_Geladen() && FunkProg_Fenster()->isVisible();
    const bool eingabe = Eingabe_Fenster()->isVisible(), start = Start_Fenster()->isVisible();
    switch (erwartet) {
    case Argumentdatei_Ergebnis::Angenommen:
        fuzz::Prüfen(karte && !eingabe && !start, "an accepted file shows the map window alone");
        fuzz::Prüfen(FunkProg_Fenster()->FPTxNam->text() == QString::fromStdString(Funkstelle.Funkstelle_Name[0]),
                     "the map window shows station 0");
        fuzz::Angenommene_Laufdatei_Prüfen(antworten, fuzz::Rekorder());
        break;
    case Argumentdatei_Ergebnis::Abgelehnt_Start_Bleibt:
        fuzz::Prüfen(!FunkProg_Geladen() && eingabe && start, "the input form beside the start window");
        break;
    case Argumentdatei_Ergebnis::Abgelehnt_Start_Geht:
        fuzz::Prüfen(!FunkProg_Geladen() && eingabe && !start, "the input form without the start window");
        break;
    }
    fuzz::Prüfen(Laufparameter.Anzahl_Funkstellen == 1, "one station");
    Fenster_Schliessen();
    return 0;
}
