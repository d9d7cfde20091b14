// Antenna catalogue files: a pattern read is 3600 finite numbers; a failure leaves the table alone.
// An input whose first byte is odd chooses the values of a file the driver writes itself, in the
// decimal forms a catalogue file may hold (sign, no digit before the point, exponent), each value
// a quarter of a whole number so that it is exact: the pattern reads back value for value, and a
// file of fewer than 3600 values is refused.
#include "Fuzzhilfe.h"
#include "input/Stationswerte.h"

namespace {

// k / 4 in one of five forms.
std::string Wert_Text(int32_t k, uint8_t form) {
    const bool negativ = k < 0;
    const uint32_t b = negativ ? uint32_t(-k) : uint32_t(k);
    const uint32_t ganz = b / 4, viertel = b % 4 * 25;
    std::string s = negativ ? "-" : (form % 5 == 1 ? "+" : "");
    switch (form % 5) {
    case 2:  // hundredths with an exponent
        return s + std::to_string(ganz * 100 + viertel) + (form & 0x80 ? "e-2" : "E-02");
    case 3:  // no digit before the point when the whole part is 0
        return s + (ganz ? std::to_string(ganz) : std::string()) + "." + (viertel < 10 ? "0" : "") + std::to_string(viertel);
    default:
        return s + std::to_string(ganz) + (viertel ? "." + std::to_string(viertel) : std::string());
    }
}

}  // namespace

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    static bool angelegt = (std::filesystem::create_directories(fuzz::Ordner() + "/Antenna_data"), true);
    (void)angelegt;
    const bool gebaut = size > 0 && (data[0] & 1);
    std::vector<float> soll;
    if (gebaut) {
        // three bytes a value (two of it, one of its form); the last byte pair repeats to fill
        // the table, and an input byte 1 of 0xFF leaves the file one value short
        std::string datei;
        const bool kurz = size > 1 && data[1] == 0xFF;
        const size_t anzahl = kurz ? 3599 : 3600 + (size > 2 ? data[2] % 3 : 0);
        for (size_t n = 0, i = 3; n < anzahl; ++n, i = std::min(i + 3, size > 3 ? size - 3 : size_t(3))) {
            const int16_t k = i + 2 < size ? int16_t(data[i] | data[i + 1] << 8) : int16_t(n);
            const uint8_t form = i + 2 < size ? data[i + 2] : uint8_t(n);
            soll.push_back(float(k) / 4);
            datei += Wert_Text(k, form) + (form & 0x40 ? "\n" : "\r\n");
        }
        fuzz::Schreiben(fuzz::Ordner() + "/Antenna_data/F.dat", reinterpret_cast<const uint8_t*>(datei.data()), datei.size());
    } else {
        fuzz::Schreiben(fuzz::Ordner() + "/Antenna_data/F.dat", data, size);
    }
    Diagrammtabelle t;
    t.fill(-7.0f);
    const int16_t r = Katalogdiagramm_Lesen("F", t);
    fuzz::Prüfen(r == 0 || r == 321 || r == 323, "result 0, 321 or 323");
    for (float w : t) {
        if (r == 0) fuzz::Prüfen(std::isfinite(w), "pattern value finite");
        else fuzz::Prüfen(w == -7.0f, "table unchanged on failure");
    }
    if (gebaut) {
        fuzz::Prüfen((r == 0) == (soll.size() >= 3600), "a file of 3600 values or more is read, a shorter one refused");
        if (r == 0)
            for (size_t k = 0; k < 3600; ++k) fuzz::Prüfen(t[k] == soll[k], "each value reads back as written");
    }
    return 0;
}
