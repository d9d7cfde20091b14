#include "input/Letzte_Eingabe.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "input/Eingabeprüfung.h"
#include "startup/Ordner.h"
#include "startup/Records.h"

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

std::string Musterwert_Text(float wert) {
    if (!std::isfinite(wert) || wert == 0) return "0";
    char buf[40];
    auto ende = std::to_chars(buf, buf + sizeof buf, wert).ptr;  // the shortest text of the Single
    std::string text(buf, ende);
    // The reader goes through a Double: next to the largest Single the shortest text can lie beyond
    // it, so more digits are taken until the text reads back (the Double itself always does).
    for (int stellen = 9; !Liest_Zurück(text, wert) && stellen <= 17; ++stellen) {
        ende = std::to_chars(buf, buf + sizeof buf, static_cast<double>(wert), std::chars_format::general, stellen).ptr;
        text.assign(buf, ende);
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
    if (Funkstelle.Diagrammart_Horizontal[i] == "CAT") Tabelle_Schreiben(s, Antennendiagramme.Katalogdiagramm_Horizontal);
    if (Funkstelle.Diagrammart_Vertikal[i] == "CAT") Tabelle_Schreiben(s, Antennendiagramme.Katalogdiagramm_Vertikal);

    std::error_code ec;
    if (!std::filesystem::is_directory(Im_Arbeitsordner("Station_data"), ec)) {
        Meldung(Sprachtexte[162]);
        return;
    }
    if (!s.Speichern(Letzte_Eingabe_Pfad())) Meldung(Sprachtexte[322]);
}

namespace {

// Minutes and seconds texts of a stored coordinate in the minute format of the setting.
std::pair<std::string, std::string> Minuten_Umstellen(const std::string& minuten, const std::string& sekunden,
                                                      int16_t gespeichert) {
    const int16_t jetzt = Programmeinstellungen.Minuten_Dezimal;
    if (gespeichert == jetzt) return {minuten, sekunden};
    if (jetzt == 0) {
        // stored in decimal minutes: whole minutes and the seconds of the rest
        const double m = Zahlwert(minuten);
        const double ganz = std::floor(m);
        return {Zahl_Text(static_cast<int64_t>(ganz)), Format((m - ganz) * 60, "#0.0")};
    }
    // stored in minutes and seconds: decimal minutes, no seconds
    return {Format(Zahlwert(minuten) + Zahlwert(sekunden) / 60, "#0.000"), std::string(1, '0')};
}

void Muster_Füllen(Eingabeformular& form, const std::string& art, Option rund, Option hcm, Option kat,
                   Kasten katbox, Kasten codebox, Kasten winkelbox, const std::string& katalogname,
                   const std::string& code, const std::string& winkel) {
    if (art == "ND") {
        form.Wählen(rund);
    } else if (art == "HCM") {
        form.Wählen(hcm);
        form.Sichtbar_Setzen(katbox, false);
        form.Sichtbar_Setzen(codebox, true);
        form.Sichtbar_Setzen(winkelbox, true);
    } else if (art == "CAT") {
        form.Wählen(kat);
        form.Sichtbar_Setzen(katbox, true);
        form.Freigeben(katbox, false);  // it only shows the name
        form.Sichtbar_Setzen(codebox, false);
        form.Sichtbar_Setzen(winkelbox, true);
    }
    // the click handling reset the boxes; now the stored texts
    form.Text_Setzen(katbox, katalogname);
    form.Text_Setzen(codebox, code);
    form.Text_Setzen(winkelbox, winkel);
}

}  // namespace

void Letzte_Eingabe_Lesen(Eingabeformular& form) {
    auto& st = Eingabesteuerung;
    const int i = Laufparameter.Aktuelle_Funkstelle;
    const std::string* T = Sprachtexte.data();
    auto& f = Funkstelle;
    auto& l = Laufparameter;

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

    // the boxes, in the form's order of coordinates and its minute format
    form.Text_Setzen(Kasten::Fst_Name, f.Funkstelle_Name[i]);
    const bool breite_zuerst = Programmeinstellungen.Länge_Zuerst == 0;
    struct Gruppe {
        Kasten grad, halbkugel, minuten, sekunden;
    };
    const Gruppe erste{Kasten::Deg1, Kasten::NSEW1, Kasten::Min1, Kasten::Sec1};
    const Gruppe zweite{Kasten::Deg2, Kasten::NSEW2, Kasten::Min2, Kasten::Sec2};
    auto gruppe_füllen = [&](const Gruppe& g, const std::string& grad, const std::string& halbkugel,
                             const std::string& minuten, const std::string& sekunden) {
        const auto [min_box, sek_box] = Minuten_Umstellen(minuten, sekunden, format);
        form.Text_Setzen(g.grad, grad);
        form.Text_Setzen(g.halbkugel, halbkugel);
        form.Text_Setzen(g.minuten, min_box);
        form.Text_Setzen(g.sekunden, sek_box);
    };
    const Gruppe& breite = breite_zuerst ? erste : zweite;
    const Gruppe& länge = breite_zuerst ? zweite : erste;
    // the first group first, as the user would type them
    if (breite_zuerst) {
        gruppe_füllen(breite, f.Breite_Grad[i], f.Breite_NS[i], f.Breite_Minuten[i], f.Breite_Sekunden[i]);
        gruppe_füllen(länge, f.Länge_Grad[i], f.Länge_EW[i], f.Länge_Minuten[i], f.Länge_Sekunden[i]);
    } else {
        gruppe_füllen(länge, f.Länge_Grad[i], f.Länge_EW[i], f.Länge_Minuten[i], f.Länge_Sekunden[i]);
        gruppe_füllen(breite, f.Breite_Grad[i], f.Breite_NS[i], f.Breite_Minuten[i], f.Breite_Sekunden[i]);
    }

    const bool erste_station = i == 0;
    form.Text_Setzen(Kasten::TxAh, f.Sendeantennenhöhe_Text[i]);
    if (erste_station) form.Text_Setzen(Kasten::RxAh, l.Empfangsantennenhöhe_Text);
    form.Text_Setzen(Kasten::MSL, f.Standorthöhe_Text[i]);
    form.Text_Setzen(Kasten::TxF, f.Frequenz_Text[i]);
    form.Text_Setzen(Kasten::TxLstg, f.Leistung_Text[i]);
    form.Text_Setzen(Kasten::TxLD, f.Leistung_Einheit[i]);
    form.Text_Setzen(Kasten::KaDä, f.Kabeldämpfung_Text[i]);
    form.Text_Setzen(Kasten::AntGW, f.Antennengewinn_Text[i]);
    form.Text_Setzen(Kasten::BezA, f.Gewinn_Bezug[i]);

    Muster_Füllen(form, f.Diagrammart_Horizontal[i], Option::AHR, Option::AHHCM, Option::AHKat, Kasten::KatH,
                  Kasten::HCMH, Kasten::AziE, f.Katalogantenne_Horizontal[i], f.HCM_Code_Horizontal[i],
                  f.Antennen_Azimut_Text[i]);
    Muster_Füllen(form, f.Diagrammart_Vertikal[i], Option::AVR, Option::AVHCM, Option::AVKat, Kasten::KatV,
                  Kasten::HCMV, Kasten::EleE, f.Katalogantenne_Vertikal[i], f.HCM_Code_Vertikal[i],
                  f.Antennen_Elevation_Text[i]);

    if (erste_station) {
        // the model first: its switch converts thresholds already in the boxes and sets Modellname,
        // so the run texts are taken before
        const std::string modell = l.Modellname;
        if (modell == MODELL_TERVOLD) form.Text_Setzen(Kasten::BerMA, T[54]);
        else if (modell == MODELL_RIFU) form.Text_Setzen(Kasten::BerMA, T[55]);
        const std::string zeit = l.Zeitprozent_Text, s1 = l.Schwelle1_Text, s2 = l.Schwelle2_Text,
                          s3 = l.Schwelle3_Text, seite = l.Seitenlänge_Text;
        form.Text_Setzen(Kasten::TimeI, zeit);
        form.Text_Setzen(Kasten::ErsteE, s1);
        form.Text_Setzen(Kasten::ZweiteE, s2);
        form.Text_Setzen(Kasten::DritteE, s3);
        form.Text_Setzen(Kasten::SetLE, seite);
    }

    st.Koordinatenformat_Gespeichert = Programmeinstellungen.Minuten_Dezimal;
    st.Katalogauswahl_Aus = NEIN;
    form.Fokus_Setzen(Kasten::Fst_Name);
}
