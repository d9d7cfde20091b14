// Language.dat: any bytes give texts that are valid UTF-8 and hold no line end.
#include "Fuzzhilfe.h"
#include "platform/Textdatei.h"
#include "startup/Sprachtexte.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const std::string pfad = fuzz::Ordner() + "/Language.dat";
    fuzz::Schreiben(pfad, data, size);
    Sprachtexte_Lesen(pfad);
    for (const std::string& t : Sprachtexte) {
        fuzz::Prüfen(Ist_Utf8(t), "language text is UTF-8");
        fuzz::Prüfen(t.find_first_of("\r\n") == std::string::npos, "language text holds no line end");
    }
    for (size_t n = 0; n < Sprachtexte.size(); ++n) Sprachtexte[n] = "T" + std::to_string(n);
    return 0;
}
