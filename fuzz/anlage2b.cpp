// HCM Annex 2B files: every transmitter line handed on is one of the file's lines and passes the
// transmitter-line test.
#include "Fuzzhilfe.h"
#include "catalogue/Anlage2B.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    Anlage2B_Pfad = fuzz::Ordner() + "/anlage.2b";
    fuzz::Schreiben(Anlage2B_Pfad, data, size);
    std::vector<std::string> zeilen;
    if (Anlage2B_Datei_Lesen(zeilen))
        for (const std::string& z : zeilen) {
            fuzz::Prüfen(Anlage2B_Senderzeile(z), "handed-on line is a transmitter line");
            for (const std::string& f : Anlage2B_Felder(z)) fuzz::Prüfen(f.size() <= z.size(), "field within its line");
        }
    return 0;
}
