#include "input/Letzte_Eingabe.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "input/Eingabeprüfung.h"
#include "input/Formularfüllung.h"
#include "platform/Ordner.h"
#include "common/Records.h"

std::array<std::string*, 32> Eingabesatz_Felder(int i) {
    auto& f = Funkstelle;
    auto& l = Laufparameter;
    return {&f.Funkstelle_Name[i],       &f.Breite_Grad[i],           &f.Breite_NS[i],
            &f.Breite_Minuten[i],        &f.Breite_Sekunden[i],       &f.Länge_Grad[i],
            &f.Länge_EW[i],              &f.Länge_Minuten[i],         &f.Länge_Sekunden[i],
            &f.Sendeantennenhöhe_Text[i], &l.Empfangsantennenhöhe_Text, &f.Standorthöhe_Text[i],
            &f.Frequenz_Text[i],         &f.Leistung_Text[i],         &f.Leistung_Einheit[i],
            &f.Kabeldämpfung_Text[i],    &f.Antennengewinn_Text[i],   &f.Gewinn_Bezug[i],
            &f.Diagrammart_Horizontal[i], &f.Katalogantenne_Horizontal[i], &f.HCM_Code_Horizontal[i],
            &f.Antennen_Azimut_Text[i],  &f.Diagrammart_Vertikal[i],  &f.Katalogantenne_Vertikal[i],
            &f.HCM_Code_Vertikal[i],     &f.Antennen_Elevation_Text[i], &l.Modellname,
            &l.Zeitprozent_Text,         &l.Schwelle1_Text,           &l.Schwelle2_Text,
            &l.Schwelle3_Text,           &l.Seitenlänge_Text};
}

std::string Letzte_Eingabe_Pfad() { return Im_Arbeitsordner("Station_data/Last_Input.dat"); }

namespace {
// True when the program's number reader gives the Single back from the text.
bool Liest_Zurück(const std::string& text, float wert) {
    double gelesen = 0;
    return Ist_Zahl(text, gelesen) && std::fabs(gelesen) <= std::numeric_limits<float>::max() &&
           static_cast<float>(gelesen) == wert;
}
}  // namespace

namespace {
// A number in scientific form ("-1.25e-04") written out as a plain decimal ("-0.000125").
std::string Ausgeschrieben(std::string_view wissenschaftlich) {
    std::string ziffern, text;
    size_t i = 0;
    if (wissenschaftlich[0] == '-') {
        text = "-";
        ++i;
    }
    const size_t e = wissenschaftlich.find('e');
    for (; i < e; ++i)
        if (wissenschaftlich[i] != '.') ziffern += wissenschaftlich[i];
    int exponent = 0;
    const char* anfang = wissenschaftlich.data() + e + 1;
    if (*anfang == '+') ++anfang;
    std::from_chars(anfang, wissenschaftlich.data() + wissenschaftlich.size(), exponent);
    const int ganz = exponent + 1;  // digits before the point
    if (ganz <= 0) {
        text += "0." + std::string(static_cast<size_t>(-ganz), '0') + ziffern;
    } else if (static_cast<size_t>(ganz) >= ziffern.size()) {
        text += ziffern + std::string(static_cast<size_t>(ganz) - ziffern.size(), '0');
    } else {
        text += ziffern.substr(0, static_cast<size_t>(ganz)) + "." + ziffern.substr(static_cast<size_t>(ganz));
    }
    return text;
}
}  // namespace

std::string Musterwert_Text(float wert) {
    if (!std::isfinite(wert) || wert == 0) return "0";
    char buf[64];
    // the shortest digits of the Single, written out
    auto ende = std::to_chars(buf, buf + sizeof buf, wert, std::chars_format::scientific).ptr;
    std::string text = Ausgeschrieben(std::string_view(buf, static_cast<size_t>(ende - buf)));
    // The reader goes through a Double: next to the largest Single the shortest text can lie beyond
    // it, so the shortest digits of the Double are taken then (the Double itself always reads back).
    if (!Liest_Zurück(text, wert)) {
        ende = std::to_chars(buf, buf + sizeof buf, static_cast<double>(wert), std::chars_format::scientific).ptr;
        text = Ausgeschrieben(std::string_view(buf, static_cast<size_t>(ende - buf)));
    }
    return text;
}

namespace {

std::string Ohne_Anführungszeichen(const std::string& text) {
    std::string s;
    for (char c : text)
        if (c != '"') s += c;
    return s;
}

void Tabelle_Schreiben(ItemSchreiber& s, const Diagrammtabelle& tabelle) {
    for (float wert : tabelle) s.Zeile(Musterwert_Text(wert));
}

}  // namespace

void Letzte_Eingabe_Schreiben() {
    const int i = Laufparameter.Aktuelle_Funkstelle;
    ItemSchreiber s;
    for (const std::string* feld : Eingabesatz_Felder(i)) s.Text(Ohne_Anführungszeichen(*feld)).Zeilenende();
    s.Zahl(Programmeinstellungen.Länge_Zuerst).Zeilenende();
    s.Zahl(Programmeinstellungen.Minuten_Dezimal).Zeilenende();
    // the tables follow the kinds as they are written, so that the reader finds what it expects
    if (Ohne_Anführungszeichen(Funkstelle.Diagrammart_Horizontal[i]) == "CAT")
        Tabelle_Schreiben(s, Antennendiagramme.Katalogdiagramm_Horizontal);
    if (Ohne_Anführungszeichen(Funkstelle.Diagrammart_Vertikal[i]) == "CAT")
        Tabelle_Schreiben(s, Antennendiagramme.Katalogdiagramm_Vertikal);

    std::error_code ec;
    if (!std::filesystem::is_directory(Im_Arbeitsordner("Station_data"), ec)) {
        Meldung(Sprachtexte[162]);
        return;
    }
    if (!s.Speichern(Letzte_Eingabe_Pfad())) Meldung(Sprachtexte[322]);
}

void Letzte_Eingabe_Lesen(Eingabeformular& form) {
    auto& st = Eingabesteuerung;
    const int i = Laufparameter.Aktuelle_Funkstelle;
    const std::string* T = Sprachtexte.data();
    auto& f = Funkstelle;
    st.Katalogauswahl_Aus = JA;
    ItemLeser leser;
    if (!leser.Öffnen(Letzte_Eingabe_Pfad())) {
        Meldung(Meldungstext({162, 163}));
        st.Katalogauswahl_Aus = NEIN;
        return;
    }
    auto abbrechen = [&] {
        Meldung(T[164]);
        st.Diagramme_Geladen = NEIN;  // the next commit reads the catalogue files named in the boxes
        st.Katalogauswahl_Aus = NEIN;
    };

    // The run values (receiving height, model, time, thresholds, side length) are shared by all
    // stations and taken with the first one; for a later station they are read past, so the
    // locked boxes and the checks that depend on the model keep station 0's values.
    auto felder = Eingabesatz_Felder(i);
    std::array<std::string, 7> übergangen;
    if (i > 0) {
        size_t n = 0;
        for (size_t item : {11u, 27u, 28u, 29u, 30u, 31u, 32u}) felder[item - 1] = &übergangen[n++];
    }
    for (std::string* feld : felder)
        if (!leser.Lesen(*feld)) return abbrechen();
    int16_t reihenfolge = 0, format = 0;
    // the texts are stored by meaning, so the order they were shown in does not matter
    if (!leser.Lesen(reihenfolge) || !leser.Lesen(format)) return abbrechen();
    auto tabelle_lesen = [&](Diagrammtabelle& tabelle) {
        for (float& wert : tabelle) {
            float w = 0;
            if (!leser.Zahl_Lesen(w)) return false;
            wert = w;
        }
        st.Diagramme_Geladen = JA;
        return true;
    };
    if (f.Diagrammart_Horizontal[i] == "CAT" && !tabelle_lesen(Antennendiagramme.Katalogdiagramm_Horizontal))
        return abbrechen();
    if (f.Diagrammart_Vertikal[i] == "CAT" && !tabelle_lesen(Antennendiagramme.Katalogdiagramm_Vertikal))
        return abbrechen();

    // the minutes must fit the form's minute format before any box is filled
    if (!Minuten_Umstellbar(f.Breite_Minuten[i], format) || !Minuten_Umstellbar(f.Länge_Minuten[i], format))
        return abbrechen();
    Stationsformular_Füllen(form, Stationstexte_Von(i), format, Fremdes_Modell::Lassen);
}
