// Antenna catalogue files: a pattern read is 3600 finite numbers; a failure leaves the table alone.
#include "Fuzzhilfe.h"
#include "input/Stationswerte.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    static bool angelegt = (std::filesystem::create_directories(fuzz::Ordner() + "/Antenna_data"), true);
    (void)angelegt;
    fuzz::Schreiben(fuzz::Ordner() + "/Antenna_data/F.dat", data, size);
    Diagrammtabelle t;
    t.fill(-7.0f);
    const int16_t r = Katalogdiagramm_Lesen("F", t);
    fuzz::Prüfen(r == 0 || r == 321 || r == 323, "result 0, 321 or 323");
    for (float w : t) {
        if (r == 0) fuzz::Prüfen(std::isfinite(w), "pattern value finite");
        else fuzz::Prüfen(w == -7.0f, "table unchanged on failure");
    }
    return 0;
}
