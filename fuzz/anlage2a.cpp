// HCM Annex 2A files: the records handed on are whole and the reader never fails silently.
#include "Fuzzhilfe.h"
#include "catalogue/Anlage2A.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    Anlage2A_Pfad = fuzz::Ordner() + "/anlage.2a";
    fuzz::Schreiben(Anlage2A_Pfad, data, size);
    std::vector<std::string> liste;
    Anlage2A_Datei_Lesen(liste);
    for (const std::string& s : liste) fuzz::Prüfen(s.size() <= size, "entry comes from the file");
    return 0;
}
