/*
 * Puts together the position text of the current station from its entered texts, with the order
 * and the minute format taken from the settings.
 */
#include "startup/Koordinatentexte.h"

#include "platform/Zahlen.h"
#include "startup/Records.h"

#include <cmath>

namespace {

// One coordinate from its entered texts; no carries, only what the patterns round.
std::string Eingegeben(const std::string& grad, const std::string& minuten, const std::string& sekunden,
                       const std::string& halbkugel, const char* gradmuster) {
    // With Minuten_Dezimal set, the entries 48, 7.5 and N give 48° 07.500' N. Otherwise the
    // minutes are cut to 07 and the seconds come from their own text.
    std::string s = Format(std::trunc(Zahlwert(grad)), gradmuster) + "° ";
    if (Programmeinstellungen.Minuten_Dezimal != 0)
        s += Format(Zahlwert(minuten), "00.000") + "' ";
    else
        s += Format(std::trunc(Zahlwert(minuten)), "00") + "' " + Format(Zahlwert(sekunden), "00.0") + "\" ";
    return s + halbkugel;
}

}  // namespace

std::string Funkstelle_Koordinaten_Text() {
    const int p = Laufparameter.Aktuelle_Funkstelle;
    // A negative value stands for a view and must not reach the station arrays as an index.
    if (p < 0) return "";
    const auto& f = Funkstelle;
    const std::string breite = Eingegeben(f.Breite_Grad[p], f.Breite_Minuten[p], f.Breite_Sekunden[p], f.Breite_NS[p], "00");
    const std::string länge = Eingegeben(f.Länge_Grad[p], f.Länge_Minuten[p], f.Länge_Sekunden[p], f.Länge_EW[p], "000");
    std::string s = Programmeinstellungen.Länge_Zuerst == 0 ? breite + "   " + länge : länge + "   " + breite;
    // the texts always show decimal points
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}
