#include "catalogue/Katalogliste.h"

#include <algorithm>

#include "catalogue/Funkstellenkatalog.h"
#include "input/Formularfüllung.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "platform/Utf8.h"
#include "common/Records.h"

namespace {

std::string Aufgefüllt(const std::string& s, size_t zeichen) {
    const size_t n = Zeichenzahl(s);
    return n >= zeichen ? s : s + std::string(zeichen - n, ' ');
}

// One coordinate: degrees, minutes (and seconds), hemisphere letter and the blanks that give it
// the same width in both minute formats.
std::string Koordinate(const std::string& grad, const char* gradmuster, const std::string& minuten,
                       const std::string& sekunden, const std::string& halbkugel, bool dezimal, bool zweiter) {
    std::string t = Format(Zahlwert(grad), gradmuster) + "°";
    if (dezimal) t += Format(Zahlwert(minuten), "00.000") + "'";
    else t += Format(Zahlwert(minuten), "00") + "'" + Format(Zahlwert(sekunden), "00.0") + "'";
    t += halbkugel;
    t += std::string((dezimal ? 2 : 1) + (zweiter ? 1 : 0), ' ');
    return t;
}

}  // namespace

std::string Katalogzeile(const TFunkstellensatz& satz) {
    const auto& t = satz.Texte;
    const bool dezimal = satz.Minuten_Dezimal != 0;
    const bool breite_zuerst = satz.Länge_Zuerst == 0;
    auto breite = [&](bool zweiter) { return Koordinate(t[2], "00", t[3], t[4], t[5], dezimal, zweiter); };
    auto länge = [&](bool zweiter) { return Koordinate(t[6], "000", t[7], t[8], t[9], dezimal, zweiter); };
    return Aufgefüllt(t[1], 52) + (breite_zuerst ? breite(false) + länge(true) : länge(false) + breite(true));
}

std::vector<Listenzeile> Katalogliste() {
    const auto& k = Funkstellenkatalog;
    std::vector<Listenzeile> zeilen;
    for (int32_t i = 1; i <= k.Katalog_Anzahl && i < static_cast<int32_t>(k.Sätze.size()); ++i)
        zeilen.push_back({Katalogzeile(k.Sätze[i]), i});
    // UTF-8 compared byte by byte is the order of the characters' code points
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const Listenzeile& a, const Listenzeile& b) { return a.Text < b.Text; });
    return zeilen;
}

int32_t Katalogsatz_Zur_Zeile(const std::string& zeile) {
    // Mapped by the name, not by the line's own record: two records of the same name always give
    // the first of them, whichever of their lines was clicked.
    const std::string kopf(Zeichen_Links(zeile, 50));
    const auto& k = Funkstellenkatalog;
    for (int32_t i = 1; i <= k.Katalog_Anzahl && i < static_cast<int32_t>(k.Katalog_Namen.size()); ++i)
        if (Aufgefüllt(k.Katalog_Namen[i], 50) == kopf) return i;
    return 0;
}

void Katalogsatz_Übernehmen(Eingabeformular& form) {
    const auto& k = Funkstellenkatalog;
    const int32_t r = k.Katalog_Auswahl;
    if (r < 1 || r > k.Katalog_Anzahl || r >= static_cast<int32_t>(k.Sätze.size())) return;
    const TFunkstellensatz& satz = k.Sätze[r];
    Eingabesteuerung.Katalogauswahl_Aus = JA;
    // the record's own coordinate order is not consulted: the form's order holds
    Stationsformular_Füllen(form, Satz_Texte(satz), satz.Minuten_Dezimal, Fremdes_Modell::RiFu);
}
