// Run files: any content is either taken or refused with a message; never a crash.
#include "Fuzzhilfe.h"
#include "startup/Argumentdatei.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const std::string pfad = fuzz::Ordner() + "/lauf.txt";
    fuzz::Schreiben(pfad, data, size);
    Funkstelle = {};
    Laufparameter = {};
    Kartengebiet = {};
    Programmeinstellungen = {};
    // questions are answered in turn Yes and No, from the input's last byte
    if (size) fuzz::Rekorder().Antworten = {bool(data[size - 1] & 1), bool(data[size - 1] & 2)};
    const Argumentdatei_Ergebnis e = Argumentdatei_Lesen(pfad);
    fuzz::Prüfen(e == Argumentdatei_Ergebnis::Angenommen || !fuzz::Rekorder().Texte.empty(),
                 "a refused run file says why");
    return 0;
}
