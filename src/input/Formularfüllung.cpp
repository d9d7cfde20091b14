/*
 * Gathers one station's texts from the global station arrays and the run record into an
 * independent copy, then writes such a copy into the boxes and options of the form. Minute and
 * second texts are converted on the way when they were stored in another format than the current
 * setting. Each pattern plane comes down to one option, three boxes and their visibility. Filling
 * returns nothing, so a caller that must refuse unusable minutes asks Minuten_Umstellbar first. At
 * the end the minute format now standing in the boxes is recorded, and the station commit relies
 * on that record.
 */
#include "input/Formularfüllung.h"

#include <cmath>
#include <utility>

#include "engine/Modelle.h"
#include "platform/Zahlen.h"
#include "common/Records.h"

// Copies by value, so anything that changes the global records later, such as click handling in
// the form, leaves the result alone. The index is not checked here and must be a valid station
// entry; the run values have no index.
Stationstexte Stationstexte_Von(int i) {
    const auto& f = Funkstelle;
    const auto& l = Laufparameter;
    Stationstexte s;
    s.Funkstelle_Name = f.Funkstelle_Name[i];
    s.Breite_Grad = f.Breite_Grad[i];
    s.Breite_Minuten = f.Breite_Minuten[i];
    s.Breite_Sekunden = f.Breite_Sekunden[i];
    s.Breite_NS = f.Breite_NS[i];
    s.Länge_Grad = f.Länge_Grad[i];
    s.Länge_Minuten = f.Länge_Minuten[i];
    s.Länge_Sekunden = f.Länge_Sekunden[i];
    s.Länge_EW = f.Länge_EW[i];
    s.Sendeantennenhöhe_Text = f.Sendeantennenhöhe_Text[i];
    s.Empfangsantennenhöhe_Text = l.Empfangsantennenhöhe_Text;
    s.Standorthöhe_Text = f.Standorthöhe_Text[i];
    s.Frequenz_Text = f.Frequenz_Text[i];
    s.Leistung_Text = f.Leistung_Text[i];
    s.Leistung_Einheit = f.Leistung_Einheit[i];
    s.Kabeldämpfung_Text = f.Kabeldämpfung_Text[i];
    s.Antennengewinn_Text = f.Antennengewinn_Text[i];
    s.Gewinn_Bezug = f.Gewinn_Bezug[i];
    s.HCM_Code_Horizontal = f.HCM_Code_Horizontal[i];
    s.HCM_Code_Vertikal = f.HCM_Code_Vertikal[i];
    s.Antennen_Azimut_Text = f.Antennen_Azimut_Text[i];
    s.Antennen_Elevation_Text = f.Antennen_Elevation_Text[i];
    s.Modellname = l.Modellname;
    s.Zeitprozent_Text = l.Zeitprozent_Text;
    s.Schwelle1_Text = l.Schwelle1_Text;
    s.Schwelle2_Text = l.Schwelle2_Text;
    s.Schwelle3_Text = l.Schwelle3_Text;
    s.Seitenlänge_Text = l.Seitenlänge_Text;
    s.Diagrammart_Horizontal = f.Diagrammart_Horizontal[i];
    s.Diagrammart_Vertikal = f.Diagrammart_Vertikal[i];
    s.Katalogantenne_Horizontal = f.Katalogantenne_Horizontal[i];
    s.Katalogantenne_Vertikal = f.Katalogantenne_Vertikal[i];
    return s;
}

namespace {
// The first double above the int64_t range. -2^63 itself still fits and +2^63 does not, hence >=
// at the lower end and < at the upper end in both tests.
constexpr double GANZZAHL_GRENZE = 9223372036854775808.0;  // 2^63
}  // namespace

// Only the way from decimal minutes to minutes and seconds casts to int64_t, so equal formats and
// a decimal target pass without a look at the text. The range test has to stay the same as the one
// in Minuten_Umstellen, or texts accepted here would stay unconverted there.
bool Minuten_Umstellbar(const std::string& minuten, int16_t gespeichert) {
    if (gespeichert == Programmeinstellungen.Minuten_Dezimal || Programmeinstellungen.Minuten_Dezimal != 0) return true;
    const double ganz = std::floor(Zahlwert(minuten));
    return ganz >= -GANZZAHL_GRENZE && ganz < GANZZAHL_GRENZE;
}

namespace {

// Minutes and seconds texts of a stored coordinate in the minute format of the setting; decimal
// minutes too large for any whole number of minutes stay as they are (Minuten_Umstellbar tells).
std::pair<std::string, std::string> Minuten_Umstellen(const std::string& minuten, const std::string& sekunden,
                                                      int16_t gespeichert) {
    const int16_t jetzt = Programmeinstellungen.Minuten_Dezimal;
    // Equal formats hand back the texts untouched, so no formatting rounds or rewrites what was
    // stored.
    if (gespeichert == jetzt) return {minuten, sekunden};
    if (jetzt == 0) {
        // stored in decimal minutes: whole minutes and the seconds of the rest
        const double m = Zahlwert(minuten);
        // floor leaves a rest from 0 to below 1, for a negative value too, so the seconds do not
        // turn negative. Example: "12.505" gives 12 whole minutes and 0.505 * 60 = 30.3 seconds.
        const double ganz = std::floor(m);
        // The negated form also catches NaN, for which both comparisons are false. Casting a
        // double outside the range to int64_t would be undefined behaviour.
        if (!(ganz >= -GANZZAHL_GRENZE && ganz < GANZZAHL_GRENZE)) return {minuten, sekunden};
        return {Zahl_Text(static_cast<int64_t>(ganz)), Format((m - ganz) * 60, "#0.0")};
    }
    // stored in minutes and seconds: decimal minutes, no seconds
    return {Format(Zahlwert(minuten) + Zahlwert(sekunden) / 60, "#0.000"), std::string(1, '0')};
}

// Sets one pattern plane; the caller passes the options and boxes of either the horizontal or the
// vertical one. A kind other than the three, such as an empty text, leaves option and visibility
// as they are, but the three texts are written all the same.
void Muster_Füllen(Eingabeformular& form, const std::string& art, Option rund, Option hcm, Option kat,
                   Kasten katbox, Kasten codebox, Kasten winkelbox, const std::string& katalogname,
                   const std::string& code, const std::string& winkel) {
    if (art == "ND") {
        form.Wählen(rund);
        form.Sichtbar_Setzen(katbox, false);
        form.Sichtbar_Setzen(codebox, false);
        form.Sichtbar_Setzen(winkelbox, false);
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

// Whether the run boxes are filled depends on the global Aktuelle_Funkstelle and not on s, so that
// index must already name the station the texts belong to.
void Stationsformular_Füllen(Eingabeformular& form, const Stationstexte& s, int16_t minutenformat,
                             Fremdes_Modell fremd) {
    const int i = Laufparameter.Aktuelle_Funkstelle;

    form.Text_Setzen(Kasten::Fst_Name, s.Funkstelle_Name);

    // the coordinates in the form's order and its minute format, the first group first
    struct Gruppe {
        Kasten grad, halbkugel, minuten, sekunden;
    };
    // The groups stand for positions on the form, not for latitude or longitude; Länge_Zuerst
    // decides below which coordinate goes where.
    const Gruppe erste{Kasten::Deg1, Kasten::NSEW1, Kasten::Min1, Kasten::Sec1};
    const Gruppe zweite{Kasten::Deg2, Kasten::NSEW2, Kasten::Min2, Kasten::Sec2};
    auto gruppe_füllen = [&](const Gruppe& g, const std::string& grad, const std::string& halbkugel,
                             const std::string& minuten, const std::string& sekunden) {
        // Minutes and seconds are converted as a pair, because the new seconds come from the old
        // minutes in one direction and the new minutes from the old seconds in the other.
        const auto [min_box, sek_box] = Minuten_Umstellen(minuten, sekunden, minutenformat);
        form.Text_Setzen(g.grad, grad);
        form.Text_Setzen(g.halbkugel, halbkugel);
        form.Text_Setzen(g.minuten, min_box);
        form.Text_Setzen(g.sekunden, sek_box);
    };
    // The station commit assigns the groups by the same test; if the two ever disagreed, latitude
    // and longitude would change places.
    if (Programmeinstellungen.Länge_Zuerst == 0) {
        gruppe_füllen(erste, s.Breite_Grad, s.Breite_NS, s.Breite_Minuten, s.Breite_Sekunden);
        gruppe_füllen(zweite, s.Länge_Grad, s.Länge_EW, s.Länge_Minuten, s.Länge_Sekunden);
    } else {
        gruppe_füllen(erste, s.Länge_Grad, s.Länge_EW, s.Länge_Minuten, s.Länge_Sekunden);
        gruppe_füllen(zweite, s.Breite_Grad, s.Breite_NS, s.Breite_Minuten, s.Breite_Sekunden);
    }

    const bool erste_station = i == 0;
    form.Text_Setzen(Kasten::TxAh, s.Sendeantennenhöhe_Text);
    if (erste_station) form.Text_Setzen(Kasten::RxAh, s.Empfangsantennenhöhe_Text);
    form.Text_Setzen(Kasten::MSL, s.Standorthöhe_Text);
    form.Text_Setzen(Kasten::TxF, s.Frequenz_Text);
    form.Text_Setzen(Kasten::TxLstg, s.Leistung_Text);
    form.Text_Setzen(Kasten::TxLD, s.Leistung_Einheit);
    form.Text_Setzen(Kasten::KaDä, s.Kabeldämpfung_Text);
    form.Text_Setzen(Kasten::AntGW, s.Antennengewinn_Text);
    form.Text_Setzen(Kasten::BezA, s.Gewinn_Bezug);

    Muster_Füllen(form, s.Diagrammart_Horizontal, Option::AHR, Option::AHHCM, Option::AHKat, Kasten::KatH,
                  Kasten::HCMH, Kasten::AziE, s.Katalogantenne_Horizontal, s.HCM_Code_Horizontal,
                  s.Antennen_Azimut_Text);
    Muster_Füllen(form, s.Diagrammart_Vertikal, Option::AVR, Option::AVHCM, Option::AVKat, Kasten::KatV,
                  Kasten::HCMV, Kasten::EleE, s.Katalogantenne_Vertikal, s.HCM_Code_Vertikal,
                  s.Antennen_Elevation_Text);

    if (erste_station) {
        // the model first: its switch converts thresholds already in the boxes (the texts here
        // are a copy, so the switch cannot change them under way)
        const TModell* modell = Modell_Genau(s.Modellname);
        // With Lassen an unknown name keeps the pointer null: the model box is not touched, and
        // the thresholds below meet whatever model is already set.
        if (!modell && fremd == Fremdes_Modell::RiFu) modell = &MODELL_RICHTFUNK;
        if (modell) form.Text_Setzen(Kasten::BerMA, Listentext(*modell));
        form.Text_Setzen(Kasten::TimeI, s.Zeitprozent_Text);
        form.Text_Setzen(Kasten::ErsteE, s.Schwelle1_Text);
        form.Text_Setzen(Kasten::ZweiteE, s.Schwelle2_Text);
        form.Text_Setzen(Kasten::DritteE, s.Schwelle3_Text);
        form.Text_Setzen(Kasten::SetLE, s.Seitenlänge_Text);
    }

    // Without this record the commit could convert a second time. With setting 0, boxes holding 12
    // and 30.3 would be taken for 12 decimal minutes and become 12 and 0.0, losing the seconds.
    Eingabesteuerung.Koordinatenformat_Gespeichert = Programmeinstellungen.Minuten_Dezimal;
    // Has to follow both Muster_Füllen calls, since either may choose a catalogue option.
    Eingabesteuerung.Katalogauswahl_Aus = NEIN;
    form.Fokus_Setzen(Kasten::Fst_Name);
}
