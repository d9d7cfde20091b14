// Quor.ini: whatever the file holds, the settings read are within their values.
#include "Fuzzhilfe.h"
#include "startup/Voreinstellungen.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    fuzz::Schreiben(fuzz::Ordner() + "/Quor.ini", data, size);
    Programmeinstellungen = {};
    Voreinstellungen_Lesen();
    const auto& e = Programmeinstellungen;
    fuzz::Prüfen(e.Länge_Zuerst == 0 || e.Länge_Zuerst == 1, "latitude/longitude order 0 or 1");
    fuzz::Prüfen(e.Minuten_Dezimal == 0 || e.Minuten_Dezimal == 1, "minutes format 0 or 1");
    fuzz::Prüfen(e.Pixelschritt == 1 || e.Pixelschritt == 3, "pixel step 1 or 3");
    fuzz::Prüfen(e.Bildformat == 1 || e.Bildformat == 2, "picture format 1 or 2");
    return 0;
}
