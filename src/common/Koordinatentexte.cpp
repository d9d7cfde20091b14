#include "common/Koordinatentexte.h"

#include "platform/Zahlen.h"
#include "common/Records.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const GRAD = "\xC2\xB0";  // degree sign, UTF-8

// One coordinate value (absolute degrees) split into the texts of its pieces, with the carries
// of rounded seconds and minutes into the next unit. Degrees are not wrapped (90 or 180 can come
// out of a carry).
struct Teile {
    double grad = 0;       // whole degrees
    std::string minuten;   // "00" (with seconds) or "00.000" (decimal minutes)
    std::string sekunden;  // "00.0"; empty in decimal minutes
};

Teile Zerlegen(double v, bool minuten_dezimal) {
    Teile t;
    double d = std::floor(v);
    double m = (v - d) * 60.0;
    if (minuten_dezimal) {
        float mf = static_cast<float>(m);  // the minutes are a Single here
        if (mf >= 60.0f) { mf -= 60.0f; d += 1; }
        t.minuten = Format(mf, "00.000");
        if (t.minuten == "60.000") { d += 1; t.minuten = "00.000"; }
    } else {
        double n = std::floor(m);
        float s = static_cast<float>((m - n) * 60.0);
        if (s >= 60.0f) { s -= 60.0f; n += 1; }
        t.sekunden = Format(s, "00.0");
        if (t.sekunden == "60.0") { n += 1; t.sekunden = "00.0"; }
        if (n > 59) { n -= 60; d += 1; }
        t.minuten = Format(n, "00");
    }
    t.grad = d;
    return t;
}

struct Koordinate {
    Teile teile;
    std::string grad;  // "00" or "000"
    char halbkugel;
};

Koordinate Koordinate_Bilden(double wert, bool ist_breite, bool minuten_dezimal) {
    Koordinate k;
    k.halbkugel = ist_breite ? (wert >= 0 ? 'N' : 'S') : (wert >= 0 ? 'E' : 'W');
    k.teile = Zerlegen(std::fabs(wert), minuten_dezimal);
    k.grad = Format(k.teile.grad, ist_breite ? "00" : "000");
    return k;
}

// The two forms append to the text being built (no pieces of their own: a shapefile attribute
// is built for every cell of a run, and its text keeps its room from cell to cell).
void Anzeigeform(const Koordinate& k, std::string& s) {
    s += k.grad;
    s += GRAD;
    s += ' ';
    s += k.teile.minuten;
    s += "' ";
    if (!k.teile.sekunden.empty()) {
        s += k.teile.sekunden;
        s += "\" ";
    }
    s += k.halbkugel;
}

void Attributform(const Koordinate& k, std::string& s) {
    s += k.grad;
    s += k.halbkugel;
    s += ' ';
    s += k.teile.minuten;
    s += "' ";
    if (!k.teile.sekunden.empty()) {
        s += k.teile.sekunden;
        s += "'' ";
    }
}

// The patterns are applied as with a decimal comma; the texts always show points.
std::string Mit_Punkten(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

template <class Form>
void Text_Bilden(double breite, double länge, std::string& text, Form form) {
    text.clear();
    const bool dezimal = Programmeinstellungen.Minuten_Dezimal != 0;
    const bool länge_zuerst = Programmeinstellungen.Länge_Zuerst != 0;
    form(Koordinate_Bilden(länge_zuerst ? länge : breite, !länge_zuerst, dezimal), text);
    text += "  ";
    form(Koordinate_Bilden(länge_zuerst ? breite : länge, länge_zuerst, dezimal), text);
    std::replace(text.begin(), text.end(), ',', '.');
}

}  // namespace

void Koordinaten_Text(double breite, double länge, std::string& text) {
    Text_Bilden(breite, länge, text, Anzeigeform);
}

void Koordinaten_Text_Dbf(double breite, double länge, std::string& text) {
    Text_Bilden(breite, länge, text, Attributform);
}

std::string Funkstelle_Koordinaten_Text() {
    const int i = Laufparameter.Aktuelle_Funkstelle;
    if (i < 0 || i >= MAX_FUNKSTELLEN) return "";
    const bool dezimal = Programmeinstellungen.Minuten_Dezimal != 0;
    auto eine = [&](const std::string& grad, const std::string& minuten, const std::string& sekunden,
                    const std::string& halbkugel, const char* gradmuster) {
        std::string s = Format(std::floor(Zahlwert(grad)), gradmuster) + GRAD + " ";
        if (dezimal) {
            s += Format(Zahlwert(minuten), "00.000") + "' ";
        } else {
            s += Format(std::floor(Zahlwert(minuten)), "00") + "' ";
            s += Format(Zahlwert(sekunden), "00.0") + "\" ";
        }
        return s + halbkugel;
    };
    const auto& f = Funkstelle;
    std::string b = eine(f.Breite_Grad[i], f.Breite_Minuten[i], f.Breite_Sekunden[i], f.Breite_NS[i], "00");
    std::string l = eine(f.Länge_Grad[i], f.Länge_Minuten[i], f.Länge_Sekunden[i], f.Länge_EW[i], "000");
    return Mit_Punkten(Programmeinstellungen.Länge_Zuerst == 0 ? b + "   " + l : l + "   " + b);
}
