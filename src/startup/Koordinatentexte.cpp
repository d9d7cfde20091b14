#include "startup/Koordinatentexte.h"

#include <cmath>
#include <cstdint>

#include "platform/Zahlen.h"
#include "startup/Records.h"

namespace {

// One coordinate split into its texts, with the carries of rounded seconds or minutes.
struct Teile {
    std::string grad;     // "00" / "000"
    std::string minuten;  // "00" (seconds form) or "00.000" (decimal minutes)
    std::string sekunden; // "00.0", empty in the decimal-minutes form
    char halbkugel = 'N';
};

Teile Zerlegen(double wert, bool breite) {
    Teile t;
    t.halbkugel = breite ? (wert >= 0 ? 'N' : 'S') : (wert >= 0 ? 'E' : 'W');
    double v = std::fabs(wert);
    auto d = static_cast<int16_t>(std::floor(v));
    double m = (v - d) * 60;
    if (Programmeinstellungen.Minuten_Dezimal != 0) {
        auto mf = static_cast<float>(m);
        if (mf >= 60) { mf -= 60; ++d; }
        t.minuten = Format(mf, "00.000");
        if (t.minuten == "60.000") { ++d; t.minuten = "00.000"; }
    } else {
        auto n = static_cast<int16_t>(std::floor(m));
        auto s = static_cast<float>((m - n) * 60);
        if (s >= 60) { s -= 60; ++n; }
        t.sekunden = Format(s, "00.0");
        if (t.sekunden == "60.0") { ++n; t.sekunden = "00.0"; }
        if (n > 59) { n -= 60; ++d; }
        t.minuten = Format(n, "00");
    }
    // the degrees are never wrapped: a carry may give 90 or 180
    t.grad = Format(d, breite ? "00" : "000");
    return t;
}

std::string Anzeigeform(const Teile& t) {
    std::string s = t.grad + "\u00B0 " + t.minuten + "' ";
    if (!t.sekunden.empty()) s += t.sekunden + "\" ";
    s += t.halbkugel;
    return s;
}

std::string Dbf_Form(const Teile& t) {
    std::string s = t.grad + t.halbkugel + " " + t.minuten + "' ";
    if (!t.sekunden.empty()) s += t.sekunden + "'' ";
    return s;
}

template <class Form>
void Zusammensetzen(double lat, double lon, std::string& text, Form form) {
    text.clear();
    std::string b = form(Zerlegen(lat, true));
    std::string l = form(Zerlegen(lon, false));
    if (Programmeinstellungen.Länge_Zuerst == 0) text = b + "  " + l;
    else text = l + "  " + b;
}

}  // namespace

void Koordinaten_Text(double lat, double lon, std::string& text) { Zusammensetzen(lat, lon, text, Anzeigeform); }

void Koordinaten_Text_Dbf(double lat, double lon, std::string& text) { Zusammensetzen(lat, lon, text, Dbf_Form); }
