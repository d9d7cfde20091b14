// The run-file branch: the 32 items of one station from the file named on the command line go
// into station 0 and the run parameters, are checked and converted as the station commit does,
// and the map window opens for a one-station run. A refused file leads to the input form.
#include "startup/Argumentdatei.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/Geländehöhe.h"
#include "engine/Modelle.h"
#include "platform/Dateipfade.h"
#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/Utf8.h"
#include "input/Eingabeprüfung.h"
#include "platform/Textdatei.h"
#include "common/Records.h"
#include "input/Stationswerte.h"
#include "startup/Voreinstellungen.h"

namespace {

constexpr int ITEMS = 32;
// The input form's name box takes no more.
constexpr size_t NAME_ZEICHEN = 50;

// The fields of the items in the order of the file.
std::array<std::string*, ITEMS> Itemfelder() {
    auto& f = Funkstelle;
    auto& l = Laufparameter;
    return {&f.Funkstelle_Name[0],       &f.Breite_Grad[0],           &f.Breite_NS[0],
            &f.Breite_Minuten[0],        &f.Breite_Sekunden[0],       &f.Länge_Grad[0],
            &f.Länge_EW[0],              &f.Länge_Minuten[0],         &f.Länge_Sekunden[0],
            &f.Sendeantennenhöhe_Text[0], &l.Empfangsantennenhöhe_Text, &f.Standorthöhe_Text[0],
            &f.Frequenz_Text[0],         &f.Leistung_Text[0],         &f.Leistung_Einheit[0],
            &f.Kabeldämpfung_Text[0],    &f.Antennengewinn_Text[0],   &f.Gewinn_Bezug[0],
            &f.Diagrammart_Horizontal[0], &f.Katalogantenne_Horizontal[0], &f.HCM_Code_Horizontal[0],
            &f.Antennen_Azimut_Text[0],  &f.Diagrammart_Vertikal[0],  &f.Katalogantenne_Vertikal[0],
            &f.HCM_Code_Vertikal[0],     &f.Antennen_Elevation_Text[0], &l.Modellname,
            &l.Zeitprozent_Text,         &l.Schwelle1_Text,           &l.Schwelle2_Text,
            &l.Schwelle3_Text,           &l.Seitenlänge_Text};
}

// A refused run file leads to the input form, with the start window beside it or without it.
constexpr Argumentdatei_Ergebnis START_BLEIBT = Argumentdatei_Ergebnis::Abgelehnt_Start_Bleibt,
                                 START_GEHT = Argumentdatei_Ergebnis::Abgelehnt_Start_Geht;

Argumentdatei_Ergebnis Ablehnen(Argumentdatei_Ergebnis wie) { return wie; }

Argumentdatei_Ergebnis Ablehnen(const std::string& meldung, Argumentdatei_Ergebnis wie) {
    Meldung(meldung);
    return wie;
}

// True when the number value of the text is a finite number, in single precision too where the
// program keeps it as a Single: what the input form's number boxes can hold at all.
bool Endlich(const std::string& text, bool single) {
    double wert = 0;
    if (!Zahlwert_Gültig(text, wert) || !std::isfinite(wert)) return false;
    return !single || std::fabs(wert) <= std::numeric_limits<float>::max();
}

// The items that are numbers, by their place in the file (1-based); azimuth, elevation and the
// thresholds are read as Singles.
struct Zahlitem {
    int nr;
    bool single;
};
constexpr Zahlitem ZAHLITEMS[] = {{2, false},  {4, false},  {5, false},  {6, false},  {8, false},
                                  {9, false},  {10, false}, {11, false}, {12, false}, {13, false},
                                  {14, false}, {16, false}, {17, false}, {22, true},  {26, true},
                                  {28, false}, {29, true},  {30, true},  {31, true},  {32, false}};

// The input form's frequency box holds 9 characters.
constexpr size_t FREQUENZ_ZEICHEN = 9;

}  // namespace

Argumentdatei_Ergebnis Argumentdatei_Lesen(const std::string& pfad) {
    auto& f = Funkstelle;
    auto& l = Laufparameter;
    const std::string* T = Sprachtexte.data();

    // 1.
    l.Anzahl_Funkstellen = 1;
    l.Aktuelle_Funkstelle = 0;

    // 2. the items; those read before a failure stay in their fields
    ItemLeser leser;
    if (!leser.Öffnen(pfad)) return Ablehnen(Öffnen_Meldung(pfad, true), START_GEHT);
    for (std::string* feld : Itemfelder())
        if (!leser.Lesen(*feld)) return Ablehnen(Dateimeldung(268, pfad, true), START_GEHT);
    f.Funkstelle_Name[0] = std::string(Zeichen_Links(f.Funkstelle_Name[0], NAME_ZEICHEN));
    // a number beyond any the form could hold (1e39 as a Single, 1e999) is refused as no number
    {
        const auto felder = Itemfelder();
        for (const Zahlitem& z : ZAHLITEMS)
            if (!Endlich(*felder[static_cast<size_t>(z.nr - 1)], z.single)) return Ablehnen(T[276], START_GEHT);
    }

    // 3. latitude first, degrees, minutes and seconds for this run (Quor.ini is not written)
    Koordinatenformat_Für_Lauf_Setzen();

    // 4. decimal coordinates; empty texts as the commit fills them
    Vorgabe_Setzen(f.Breite_NS[0], Vorgabe::Breite_NS);
    Vorgabe_Setzen(f.Breite_Minuten[0], Vorgabe::Minuten);
    Vorgabe_Setzen(f.Breite_Sekunden[0], Vorgabe::Sekunden);
    Vorgabe_Setzen(f.Länge_EW[0], Vorgabe::Länge_EW);
    Vorgabe_Setzen(f.Länge_Minuten[0], Vorgabe::Minuten);
    Vorgabe_Setzen(f.Länge_Sekunden[0], Vorgabe::Sekunden);
    f.Breite_Dezimal[0] = Dezimalkoordinate(f.Breite_Grad[0], f.Breite_Minuten[0], f.Breite_Sekunden[0], f.Breite_NS[0], "S");
    f.Länge_Dezimal[0] = Dezimalkoordinate(f.Länge_Grad[0], f.Länge_Minuten[0], f.Länge_Sekunden[0], f.Länge_EW[0], "W");
    if (!std::isfinite(f.Breite_Dezimal[0]) || !std::isfinite(f.Länge_Dezimal[0])) return Ablehnen(T[276], START_GEHT);

    // 5. antenna heights
    Vorgabe_Setzen(f.Sendeantennenhöhe_Text[0], Vorgabe::Sendeantennenhöhe);
    f.Sendeantennenhöhe[0] = Zahlwert(f.Sendeantennenhöhe_Text[0]);
    Vorgabe_Setzen(l.Empfangsantennenhöhe_Text, Vorgabe::Empfangsantennenhöhe);
    l.Empfangsantennenhöhe = Zahlwert(l.Empfangsantennenhöhe_Text);

    // 6. terrain height of the site
    int16_t höhe = f.Geländehöhe_Standort[0], fehler = 0;
    Geländehöhe_Punkt(f.Breite_Dezimal[0], f.Länge_Dezimal[0], höhe, fehler);
    if (fehler != 0)
        return Ablehnen(T[149] + "\n" + T[150] + T[14] + ")\n" + T[151], START_BLEIBT);
    f.Geländehöhe_Standort[0] = höhe;

    // 7. an entered site height that differs from the terrain is used only when the user says so
    const std::string& standort = f.Standorthöhe_Text[0];
    if (!standort.empty() && Zahlwert(standort) != f.Geländehöhe_Standort[0]) {
        const std::string frage = T[152] + "\n" + T[153] + " " + standort + " m.\n" + T[154] + " " +
                                  Format(f.Geländehöhe_Standort[0], "####0") + " m.\n\n" + T[155] + "\n" + T[156];
        if (!Frage(frage)) return Ablehnen(START_BLEIBT);
    }

    // 8. frequency; below 30 MHz the models have nothing to compute with
    // the form's box holds 9 characters, so no frequency of 10 digits either
    Vorgabe_Setzen(f.Frequenz_Text[0], Vorgabe::Frequenz);
    if (Zeichenzahl(f.Frequenz_Text[0]) > FREQUENZ_ZEICHEN || Zahlwert(f.Frequenz_Text[0]) >= 1e9)
        return Ablehnen(T[297], START_GEHT);
    f.Frequenz_MHz[0] = Frequenz_In_MHz(f.Frequenz_Text[0]);
    if (!Frequenz_Zulässig(f.Frequenz_Text[0])) return Ablehnen(T[298], START_GEHT);

    // 9., 10. power
    Vorgabe_Setzen(f.Leistung_Text[0], Vorgabe::Leistung);
    Vorgabe_Setzen(f.Leistung_Einheit[0], Vorgabe::Leistung_Einheit);
    const double P = Zahlwert(f.Leistung_Text[0]);
    if (!Leistung_Zulässig(P, f.Leistung_Einheit[0]))
        return Ablehnen("Leistungswert muss größer als 0 sein!", START_BLEIBT);

    // 11., 12. radiated power referred to the half-wave dipole
    Vorgabe_Setzen(f.Kabeldämpfung_Text[0], Vorgabe::Kabeldämpfung);
    Vorgabe_Setzen(f.Antennengewinn_Text[0], Vorgabe::Antennengewinn);
    Vorgabe_Setzen(f.Gewinn_Bezug[0], Vorgabe::Gewinn_Bezug);
    f.Kabeldämpfung[0] = Zahlwert(f.Kabeldämpfung_Text[0]);
    f.Antennengewinn[0] = Zahlwert(f.Antennengewinn_Text[0]);
    // the ranges of the form's boxes, compared in single precision as the boxes compare them
    const float kabel = static_cast<float>(f.Kabeldämpfung[0]), gewinn = static_cast<float>(f.Antennengewinn[0]);
    if (kabel < 0.0f || kabel > 100.0f) return Ablehnen(T[302], START_GEHT);
    if (gewinn < -20.0f || gewinn > 70.0f) return Ablehnen(T[303], START_GEHT);
    f.ERP_Funkstelle[0] =
        ERP_Berechnen(P, f.Leistung_Einheit[0], f.Kabeldämpfung[0], f.Antennengewinn[0], f.Gewinn_Bezug[0]);

    // 13. patterns and HCM codes
    Vorgabe_Setzen(f.Diagrammart_Horizontal[0], Vorgabe::Diagrammart);
    Vorgabe_Setzen(f.Diagrammart_Vertikal[0], Vorgabe::Diagrammart);
    Vorgabe_Setzen(f.Antennen_Azimut_Text[0], Vorgabe::Azimut);
    Vorgabe_Setzen(f.Antennen_Elevation_Text[0], Vorgabe::Elevation);
    if (f.Diagrammart_Horizontal[0] == "HCM" && !HCM_Code_Gültig(f.HCM_Code_Horizontal[0]))
        return Ablehnen(T[460] + f.HCM_Code_Horizontal[0], START_GEHT);
    if (f.Diagrammart_Vertikal[0] == "HCM" && !HCM_Code_Gültig(f.HCM_Code_Vertikal[0]))
        return Ablehnen(T[460] + f.HCM_Code_Vertikal[0], START_GEHT);

    // 14. model, time percentage and thresholds; a run needs a model and a time percentage that
    // have curve tables
    if (!Modellname_Zulässig(l.Modellname)) return Ablehnen(T[145], START_GEHT);
    Vorgabe_Setzen(l.Zeitprozent_Text, Vorgabe::Zeitprozent);
    l.Zeitprozent = CInt(Zahlwert(l.Zeitprozent_Text));
    if (!Zeitprozent_Zulässig(l.Zeitprozent)) return Ablehnen(T[309], START_GEHT);
    Vorgabe_Setzen(l.Schwelle1_Text, Schwellen_Vorgabe(1, l.Modellname));
    Vorgabe_Setzen(l.Schwelle2_Text, Schwellen_Vorgabe(2, l.Modellname));
    Vorgabe_Setzen(l.Schwelle3_Text, Schwellen_Vorgabe(3, l.Modellname));
    l.Schwelle1 = static_cast<float>(Zahlwert(l.Schwelle1_Text));
    l.Schwelle2 = static_cast<float>(Zahlwert(l.Schwelle2_Text));
    l.Schwelle3 = static_cast<float>(Zahlwert(l.Schwelle3_Text));
    // the range of the form's threshold boxes under the model
    const TModell& modell = Modell_Von_Name(l.Modellname);
    for (float schwelle : {l.Schwelle1, l.Schwelle2, l.Schwelle3}) {
        const bool außen = schwelle < modell.Schwelle_Von || schwelle > modell.Schwelle_Bis;
        if (außen) return Ablehnen(T[modell.Bereichstext], START_GEHT);
    }
    if (!(l.Schwelle2 > l.Schwelle1)) return Ablehnen(T[319], START_GEHT);
    if (!(l.Schwelle3 > l.Schwelle2)) return Ablehnen(T[320], START_GEHT);

    // 15. side length: 10 to 2000 km for both models, as far as the area loader reaches
    Vorgabe_Setzen(l.Seitenlänge_Text, Vorgabe::Seitenlänge);
    l.Seitenlänge_Text = Seitenlänge_Begrenzen(l.Seitenlänge_Text);

    // 16. catalogue patterns, into the tables of the run and of station 0
    if (f.Diagrammart_Horizontal[0] == "CAT") {
        const int16_t text = Katalogdiagramm_Lesen(f.Katalogantenne_Horizontal[0], Antennendiagramme.Katalogdiagramm_Horizontal);
        if (text != 0) return Ablehnen(T[text], START_GEHT);
        Stationsdiagramme[0].Katalogdiagramm_Horizontal = Antennendiagramme.Katalogdiagramm_Horizontal;
    }
    if (f.Diagrammart_Vertikal[0] == "CAT") {
        const int16_t text = Katalogdiagramm_Lesen(f.Katalogantenne_Vertikal[0], Antennendiagramme.Katalogdiagramm_Vertikal);
        if (text != 0) return Ablehnen(T[text], START_GEHT);
        Stationsdiagramme[0].Katalogdiagramm_Vertikal = Antennendiagramme.Katalogdiagramm_Vertikal;
    }

    return Argumentdatei_Ergebnis::Angenommen;
}
