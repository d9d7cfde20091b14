// Run files: any content is either taken or refused with a message; never a crash. A file that is
// taken leaves station 0 and the run values within every rule the reader checks (Laufdatei.h).
#include "Laufdatei.h"
#include "startup/Argumentdatei.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    fuzz::Laufdaten_Anlegen();
    const std::string pfad = fuzz::Ordner() + "/lauf.txt";
    fuzz::Schreiben(pfad, data, size);
    fuzz::Laufzustand_Zurücksetzen();
    const std::deque<bool> antworten = fuzz::Laufantworten(data, size);
    fuzz::Rekorder().Antworten = antworten;
    const Argumentdatei_Ergebnis e = Argumentdatei_Lesen(pfad);
    fuzz::Prüfen(e == Argumentdatei_Ergebnis::Angenommen || !fuzz::Rekorder().Texte.empty(),
                 "a refused run file says why");
    if (e == Argumentdatei_Ergebnis::Angenommen) fuzz::Angenommene_Laufdatei_Prüfen(antworten, fuzz::Rekorder());
    return 0;
}
