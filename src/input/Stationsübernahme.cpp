/*
 * Commits the input form: reads the boxes into the current station entry and the run record, fills
 * in defaults, derives the numeric values and stops at the first step that refuses its input. The
 * steps build on each other: coordinates come before the terrain height, power and gain before the
 * radiated power, the model before time percentage and thresholds. A refusal rolls nothing back;
 * what earlier steps stored stays in the records and boxes. The last-input file is written only
 * once all steps have passed. Two separate checks look for stations on the same frequency and for
 * names the station catalogue cannot take.
 */
#include "input/Stationsübernahme.h"

#include <cmath>
#include <optional>

#include "engine/Geländehöhe.h"
#include "engine/Modelle.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "input/Eingabeprüfung.h"
#include "input/Letzte_Eingabe.h"
#include "common/Records.h"
#include "input/Stationswerte.h"

namespace {

const std::string ZEILE = "\r\n";

// The boxes of one coordinate by position on the form; either group can hold latitude or
// longitude.
struct Koordinatengruppe {
    Kasten grad, halbkugel, minuten, sekunden;
};

// The minute and second boxes of a group, from the format they were filled in into the current one.
void Minuten_Umwandeln(Eingabeformular& form, const Koordinatengruppe& g) {
    // Both numbers are taken before a box is rewritten, since the results need the old contents.
    // The function does not test whether a conversion is due: the caller must know that the boxes
    // are in the other format.
    const double m = Zahlwert(form.Text(g.minuten));
    const double s = Zahlwert(form.Text(g.sekunden));
    if (Programmeinstellungen.Minuten_Dezimal == 0) {
        // Example: 7.25 becomes "07" and 0.25 * 60 = "15.0"; the other branch turns 7 and 15 back
        // into "7.250" and "0".
        const double ganz = std::floor(m);
        form.Text_Setzen(g.minuten, Format(ganz, "00"));
        form.Text_Setzen(g.sekunden, Format((m - ganz) * 60, "#0.0"));
    } else {
        form.Text_Setzen(g.minuten, Format(m + s / 60, "#0.000"));
        form.Text_Setzen(g.sekunden, "0");
    }
}

// A box's value as the range checks of the form compare it.
float Einfach(const std::string& text) { return static_cast<float>(Zahlwert(text)); }

// Returns false so that a step can report and leave in one statement. Without a box in fokus the
// focus stays where it is.
bool Fehler(Eingabeformular& form, int16_t& fehlgeschlagen, const std::string& meldung,
            std::optional<Kasten> fokus = std::nullopt) {
    Meldung(meldung);
    if (fokus) form.Fokus_Setzen(*fokus);
    fehlgeschlagen = 1;
    return false;
}

// fehlgeschlagen starts at 0 and becomes 1 on every early exit, matching the returned false. Most
// steps store their text before checking it, so after a refusal the entry can hold the refused
// value.
bool Übernehmen(Eingabeformular& form, int16_t& fehlgeschlagen) {
    const int i = Laufparameter.Aktuelle_Funkstelle;
    auto& f = Funkstelle;
    auto& l = Laufparameter;
    auto& st = Eingabesteuerung;
    const std::string* T = Sprachtexte.data();
    auto fehler = [&](const std::string& meldung, std::optional<Kasten> fokus = std::nullopt) {
        return Fehler(form, fehlgeschlagen, meldung, fokus);
    };

    // 1.
    fehlgeschlagen = 0;
    f.Funkstelle_Name[i] = form.Text(Kasten::Fst_Name);

    // 2. coordinates by the form's order, the minute boxes brought into the current format once
    const Koordinatengruppe erste{Kasten::Deg1, Kasten::NSEW1, Kasten::Min1, Kasten::Sec1};
    const Koordinatengruppe zweite{Kasten::Deg2, Kasten::NSEW2, Kasten::Min2, Kasten::Sec2};
    const bool breite_zuerst = Programmeinstellungen.Länge_Zuerst == 0;
    // Fixed before the loop so that both groups are treated alike.
    const bool umwandeln = st.Koordinatenformat_Gespeichert != Programmeinstellungen.Minuten_Dezimal;
    for (const Koordinatengruppe* g : {&erste, &zweite}) {
        // With latitude first, the first group gives true == true and is the latitude; with
        // longitude first, the second group gives false == false and is the latitude.
        const bool breite = (g == &erste) == breite_zuerst;
        (breite ? f.Breite_Grad : f.Länge_Grad)[i] = form.Text(g->grad);
        (breite ? f.Breite_NS : f.Länge_EW)[i] = form.Text(g->halbkugel);
        // Has to run before the minutes and seconds are read, so that the record receives the
        // converted texts.
        if (umwandeln) Minuten_Umwandeln(form, *g);
        (breite ? f.Breite_Minuten : f.Länge_Minuten)[i] = form.Text(g->minuten);
        // decimal minutes have no seconds, whatever a hidden seconds box still holds
        (breite ? f.Breite_Sekunden : f.Länge_Sekunden)[i] =
            Programmeinstellungen.Minuten_Dezimal == 1 ? std::string("0") : form.Text(g->sekunden);
    }
    // Recorded before any check can refuse the input: the boxes are already converted, and the
    // next attempt must not convert them again.
    st.Koordinatenformat_Gespeichert = Programmeinstellungen.Minuten_Dezimal;

    // 3., 4.
    Vorgabe_Setzen(f.Breite_NS[i], Vorgabe::Breite_NS);
    Vorgabe_Setzen(f.Breite_Minuten[i], Vorgabe::Minuten);
    Vorgabe_Setzen(f.Breite_Sekunden[i], Vorgabe::Sekunden);
    Vorgabe_Setzen(f.Länge_EW[i], Vorgabe::Länge_EW);
    Vorgabe_Setzen(f.Länge_Minuten[i], Vorgabe::Minuten);
    Vorgabe_Setzen(f.Länge_Sekunden[i], Vorgabe::Sekunden);
    f.Breite_Dezimal[i] = Dezimalkoordinate(f.Breite_Grad[i], f.Breite_Minuten[i], f.Breite_Sekunden[i], f.Breite_NS[i], "S");
    f.Länge_Dezimal[i] = Dezimalkoordinate(f.Länge_Grad[i], f.Länge_Minuten[i], f.Länge_Sekunden[i], f.Länge_EW[i], "W");

    // 5. - 7. heights
    f.Sendeantennenhöhe_Text[i] = form.Text(Kasten::TxAh);
    Vorgabe_Setzen(f.Sendeantennenhöhe_Text[i], Vorgabe::Sendeantennenhöhe);
    f.Sendeantennenhöhe[i] = Zahlwert(f.Sendeantennenhöhe_Text[i]);
    // Read at each station's commit, but into the one value that all stations share.
    l.Empfangsantennenhöhe_Text = form.Text(Kasten::RxAh);
    Vorgabe_Setzen(l.Empfangsantennenhöhe_Text, Vorgabe::Empfangsantennenhöhe);
    l.Empfangsantennenhöhe = Zahlwert(l.Empfangsantennenhöhe_Text);
    f.Standorthöhe_Text[i] = form.Text(Kasten::MSL);  // empty: the terrain height is used

    // 8. terrain height of the site
    int16_t höhe = f.Geländehöhe_Standort[i], höhenfehler = 0;
    double b = f.Breite_Dezimal[i], lg = f.Länge_Dezimal[i];
    // The lookup fills a local, which is stored only when no error came back; a failed lookup
    // leaves the entry's terrain height as it was.
    Geländehöhe_Punkt(b, lg, höhe, höhenfehler);
    if (höhenfehler != 0) return fehler(T[149] + ZEILE + T[150] + T[14] + ")" + ZEILE + T[151], Kasten::Deg1);
    f.Geländehöhe_Standort[i] = höhe;

    // 9. an entered site height that differs from the terrain is kept only when the user says so
    const std::string& standort = f.Standorthöhe_Text[i];
    // The terrain height comes in whole metres, so an entry such as 120.5 raises the question
    // whatever the terrain is. An empty entry asks nothing.
    if (!standort.empty() && Zahlwert(standort) != f.Geländehöhe_Standort[i]) {
        const std::string frage = T[152] + ZEILE + T[153] + " " + standort + " m." + ZEILE + T[154] + " " +
                                  Format(f.Geländehöhe_Standort[i], "####0") + " m." + ZEILE + ZEILE + T[155] +
                                  ZEILE + T[156];
        // The question has already told the user what is wrong, so a no ends the commit without a
        // further message.
        if (!Frage(frage)) {
            form.Fokus_Setzen(Kasten::MSL);
            fehlgeschlagen = 1;
            return false;
        }
    }

    // 10. frequency; below 30 MHz the models have no curves
    f.Frequenz_Text[i] = form.Text(Kasten::TxF);
    Vorgabe_Setzen(f.Frequenz_Text[i], Vorgabe::Frequenz);
    f.Frequenz_MHz[i] = Frequenz_In_MHz(f.Frequenz_Text[i]);
    // The text is judged, not the rounded value: 29.6 rounds to 30 MHz and is still refused.
    if (!Frequenz_Zulässig(f.Frequenz_Text[i])) return fehler(T[298], Kasten::TxF);

    // 11. power and its unit, which must be one of the list
    f.Leistung_Text[i] = form.Text(Kasten::TxLstg);
    Vorgabe_Setzen(f.Leistung_Text[i], Vorgabe::Leistung);
    const double P = Zahlwert(f.Leistung_Text[i]);
    f.Leistung_Einheit[i] = form.Text(Kasten::TxLD);
    Vorgabe_Setzen(f.Leistung_Einheit[i], Vorgabe::Leistung_Einheit);
    const std::string& einheit = f.Leistung_Einheit[i];
    // Has to come before the power check and the conversion: Leistung_Zulässig lets an unknown
    // unit pass, and Leistung_In_dBW would count it as dBW.
    if (!Leistung_Linear(einheit) && einheit != "dBm" && einheit != "dBW" && einheit != "dBkW")
        return fehler(Meldungstext({299, 300, 301}), Kasten::TxLD);
    // The logarithm in the ERP needs a linear power above 0; a value in dBm, dBW or dBkW may be 0
    // or negative.
    if (!Leistung_Zulässig(P, einheit)) return fehler(T[315]);

    // 12. - 15. radiated power referred to the half-wave dipole
    f.Kabeldämpfung_Text[i] = form.Text(Kasten::KaDä);
    Vorgabe_Setzen(f.Kabeldämpfung_Text[i], Vorgabe::Kabeldämpfung);
    f.Kabeldämpfung[i] = Zahlwert(form.Text(Kasten::KaDä));
    f.Antennengewinn_Text[i] = form.Text(Kasten::AntGW);
    Vorgabe_Setzen(f.Antennengewinn_Text[i], Vorgabe::Antennengewinn);
    f.Antennengewinn[i] = Zahlwert(form.Text(Kasten::AntGW));
    const float gewinn = Einfach(f.Antennengewinn_Text[i]);
    // Both limits themselves are allowed.
    if (gewinn < -20 || gewinn > 70) return fehler(T[303], Kasten::AntGW);
    f.Gewinn_Bezug[i] = form.Text(Kasten::BezA);
    Vorgabe_Setzen(f.Gewinn_Bezug[i], Vorgabe::Gewinn_Bezug);
    // the fixed-link model refers the gain to the isotropic radiator, whatever filled the box
    const std::string modelltext = form.Text(Kasten::BerMA);
    // The box is asked directly because l.Modellname is brought up to date only in step 20. When
    // the box text is not in the list the stored name decides, just as it does there.
    const TModell* gewählt = Modell_Von_Listentext(modelltext);
    if (!gewählt) gewählt = Modell_Genau(l.Modellname);
    // Must be settled before the ERP is computed, since "I" takes off 2.15 dB: 0 dBW without cable
    // loss and with a gain of 30 gives 27.85. The box is changed too, so that form and record
    // agree.
    if (gewählt && gewählt->Bezug == Modellbezug::Isotrop && f.Gewinn_Bezug[i] != "I") {
        f.Gewinn_Bezug[i] = "I";
        form.Text_Setzen(Kasten::BezA, "I");
    }
    f.ERP_Funkstelle[i] = ERP_Berechnen(P, einheit, f.Kabeldämpfung[i], f.Antennengewinn[i], f.Gewinn_Bezug[i]);

    // 16. a plane without a chosen option is omnidirectional
    if (!form.Gewählt(Option::AHR) && !form.Gewählt(Option::AHHCM) && !form.Gewählt(Option::AHKat))
        form.Wählen(Option::AHR);
    if (!form.Gewählt(Option::AVR) && !form.Gewählt(Option::AVHCM) && !form.Gewählt(Option::AVKat))
        form.Wählen(Option::AVR);

    // 17., 18. HCM codes
    struct Codeebene {
        Kasten box;
        Option hcm;
        std::string* code;
        // Number of the language text shown when the HCM option is chosen but the box is empty.
        int leer_text;
    };
    for (const Codeebene& e : {Codeebene{Kasten::HCMH, Option::AHHCM, &f.HCM_Code_Horizontal[i], 317},
                               Codeebene{Kasten::HCMV, Option::AVHCM, &f.HCM_Code_Vertikal[i], 318}}) {
        *e.code = form.Text(e.box);
        // A code in the box is checked whichever option the plane has; an empty box matters only
        // with the HCM option.
        if (!e.code->empty()) {
            if (!HCM_Code_Gültig(*e.code)) return fehler(*e.code + " " + T[316]);
        } else if (form.Gewählt(e.hcm)) {
            Meldung(T[e.leer_text]);  // a warning: the plane goes on without directivity
            form.Text_Setzen(e.box, "000ND00");
            *e.code = "000ND00";
        }
    }

    // 19.
    f.Antennen_Azimut_Text[i] = form.Text(Kasten::AziE);
    Vorgabe_Setzen(f.Antennen_Azimut_Text[i], Vorgabe::Azimut);
    f.Antennen_Elevation_Text[i] = form.Text(Kasten::EleE);
    Vorgabe_Setzen(f.Antennen_Elevation_Text[i], Vorgabe::Elevation);

    // 20. model; another text leaves the one the model switch set
    const std::string modell = form.Text(Kasten::BerMA);
    if (const TModell* m = Modell_Von_Listentext(modell)) l.Modellname = m->Name;
    // Fetched only after the name is settled, because this record governs the time percentage, the
    // threshold unit and the threshold range below.
    const TModell& modell_satz = Modell_Von_Name(l.Modellname);

    // 21. time percentage; only the statistical model has curves for it, and only for 1, 10, 50
    l.Zeitprozent_Text = form.Text(Kasten::TimeI);
    Vorgabe_Setzen(l.Zeitprozent_Text, Vorgabe::Zeitprozent);
    l.Zeitprozent = CInt(Zahlwert(l.Zeitprozent_Text));
    double zeit = 0;
    // Comparing the unrounded value with the rounded one refuses fractions: 10.4 rounds to 10 but
    // is not equal to it.
    const bool zeit_gültig = Ist_Zahl(l.Zeitprozent_Text, zeit) && static_cast<float>(zeit) == l.Zeitprozent &&
                             Zeitprozent_Zulässig(l.Zeitprozent);
    // For a model without time curves any text passes; text and rounded number are stored all the
    // same.
    if (modell_satz.Zeitprozent && !zeit_gültig) return fehler(T[309], Kasten::TimeI);

    // 22. thresholds in the model's unit (a value on the other side of -40 is in the other unit)
    const Kasten schwellenboxen[] = {Kasten::ErsteE, Kasten::ZweiteE, Kasten::DritteE};
    std::string* schwellentexte[] = {&l.Schwelle1_Text, &l.Schwelle2_Text, &l.Schwelle3_Text};
    float* schwellen[] = {&l.Schwelle1, &l.Schwelle2, &l.Schwelle3};
    for (int n = 0; n < 3; ++n) {
        const Kasten box = schwellenboxen[n];
        if (!form.Text(box).empty()) {
            double v = Zahlwert(form.Text(box));
            // Tells from the size of the value which unit it is written in, expressed as that
            // unit's offset.
            const double von = Versatz_Der_Schreibweise(v, modell_satz.Versatz);
            if (von != modell_satz.Versatz) {
                // Shifts by the difference of the two offsets, so the threshold stays the same and
                // only its unit changes. A value already in the model's unit is not reformatted.
                v += modell_satz.Versatz - von;
                form.Text_Setzen(box, Format(v, "###0.0"));
            }
        }
        *schwellentexte[n] = form.Text(box);
        // The text was read back from the box after the conversion, so the record holds what the
        // form shows. An empty box gets the default of the model settled in step 20.
        if (schwellentexte[n]->empty()) {
            *schwellentexte[n] = Schwellen_Vorgabe(n + 1, l.Modellname);
            form.Text_Setzen(box, *schwellentexte[n]);
        }
        *schwellen[n] = Einfach(*schwellentexte[n]);
        // Both ends of the range are allowed, and a default goes through the same test as an
        // entry.
        const bool im_bereich = *schwellen[n] >= modell_satz.Schwelle_Von && *schwellen[n] <= modell_satz.Schwelle_Bis;
        if (!im_bereich) return fehler(T[modell_satz.Bereichstext], box);
    }

    // 23.
    if (!(l.Schwelle2 > l.Schwelle1)) return fehler(T[319]);
    // The thresholds must rise strictly: 10, 20, 20 is refused here.
    if (!(l.Schwelle3 > l.Schwelle2)) return fehler(T[320]);

    // 24.
    l.Seitenlänge_Text = form.Text(Kasten::SetLE);
    if (l.Seitenlänge_Text.empty()) {
        l.Seitenlänge_Text = Vorgabe::Seitenlänge;
        form.Text_Setzen(Kasten::SetLE, l.Seitenlänge_Text);
    }

    // 25., 26.
    auto art = [&](Option rund, Option hcm, Option kat) -> std::string {
        // These three words are the ones that form filling and the last-input file compare with,
        // so their spelling must stay the same in all places.
        if (form.Gewählt(rund)) return "ND";
        if (form.Gewählt(hcm)) return "HCM";
        if (form.Gewählt(kat)) return "CAT";
        return "";
    };
    f.Diagrammart_Horizontal[i] = art(Option::AHR, Option::AHHCM, Option::AHKat);
    f.Diagrammart_Vertikal[i] = art(Option::AVR, Option::AVHCM, Option::AVKat);
    f.Katalogantenne_Horizontal[i] = form.Text(Kasten::KatH);
    f.Katalogantenne_Vertikal[i] = form.Text(Kasten::KatV);

    // 27. the same limits for the side length of one station and the margin of several
    const std::string begrenzt = Seitenlänge_Begrenzen(l.Seitenlänge_Text);
    // The limiter returns an acceptable text unchanged, so the box is rewritten only when a limit
    // took effect, for instance 5 becoming 10.
    if (begrenzt != l.Seitenlänge_Text) {
        l.Seitenlänge_Text = begrenzt;
        form.Text_Setzen(Kasten::SetLE, begrenzt);
    }

    // 28. catalogue patterns, unless the last input brought them
    if (st.Diagramme_Geladen == NEIN) {
        // Only a plane with the catalogue option is read. The other table keeps its earlier
        // contents, which are copied into the station's pair below all the same.
        if (form.Gewählt(Option::AHKat)) {
            const int16_t text = Katalogdiagramm_Lesen(f.Katalogantenne_Horizontal[i], Antennendiagramme.Katalogdiagramm_Horizontal);
            // The reader returns the number of a language text, with 0 for success.
            if (text != 0) return fehler(T[text]);
        }
        if (form.Gewählt(Option::AVKat)) {
            const int16_t text = Katalogdiagramm_Lesen(f.Katalogantenne_Vertikal[i], Antennendiagramme.Katalogdiagramm_Vertikal);
            if (text != 0) return fehler(T[text]);
        }
    }
    // the station keeps its own pair: the tables are filled again by the next station's commit
    Stationsdiagramme[i] = Antennendiagramme;

    // 29., 30.
    st.Diagramme_Geladen = NEIN;
    // Comes last because it writes out the records and tables filled above; a refused commit thus
    // leaves the previous file in place. If writing fails, a message appears but the commit still
    // counts as successful.
    Letzte_Eingabe_Schreiben();
    return true;
}

}  // namespace

// The caller learns the outcome from fehlgeschlagen; the returned bool says the same and is
// dropped.
void Eingaben_Übernehmen(Eingabeformular& form, int16_t& fehlgeschlagen) { Übernehmen(form, fehlgeschlagen); }

// Compares whole MHz, so 150.2 and 150.4 count as the same frequency. The outer loop can stop one
// short of the last station because the inner one runs over all of them. With fewer than two
// stations the flag stays NEIN.
void Gleiche_Frequenz_Prüfen() {
    auto& l = Laufparameter;
    l.Gleiche_Frequenz = NEIN;
    for (int i = 0; i <= l.Anzahl_Funkstellen - 2; ++i)
        for (int j = 0; j <= l.Anzahl_Funkstellen - 1; ++j)
            if (j != i && Funkstelle.Frequenz_MHz[j] == Funkstelle.Frequenz_MHz[i]) {
                l.Gleiche_Frequenz = JA;
                return;
            }
}

// An empty result means the name is accepted, otherwise it is the message to show. Entries count
// from 1, and the size test keeps the loop inside the list even if the count is larger. Names are
// compared exactly, including upper and lower case.
std::string Katalogname_Ablehnung(const std::string& name) {
    if (name.empty()) return Sprachtexte[314];
    const auto& k = Funkstellenkatalog;
    for (int32_t n = 1; n <= k.Katalog_Anzahl && n < static_cast<int32_t>(k.Katalog_Namen.size()); ++n)
        if (k.Katalog_Namen[n] == name) return Sprachtexte[314] + "\r\n'" + name + Sprachtexte[210];
    return {};
}
