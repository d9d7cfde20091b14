// The number reader and writer: a value accepted is finite; whole-number conversions of values in
// range are exact halves-to-even; a number's text reads back as a number.
#include "Fuzzhilfe.h"
#include "platform/Zahlen.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double w = Zahlwert(text);
    double g = 0, z = 0;
    if (Zahlwert_Gültig(text, g)) fuzz::Prüfen(std::isfinite(g), "valid number finite");
    if (Ist_Zahl(text, z)) {
        fuzz::Prüfen(std::isfinite(z), "number finite");
        double zurück = 0;
        fuzz::Prüfen(Ist_Zahl(Zahl_Text(z), zurück), "number text reads back");
        if (std::fabs(z) < 32767.5) fuzz::Prüfen(CInt(z) == static_cast<int16_t>(std::nearbyint(z)), "CInt halves to even");
        if (std::fabs(z) < 2147483647.5) fuzz::Prüfen(CLng(z) == static_cast<int32_t>(std::nearbyint(z)), "CLng halves to even");
        Format(z, "0.00");
        Format(static_cast<float>(z), "#0.0");
    }
    if (std::isfinite(w)) Format(w, "0.###E+00");
    return 0;
}
