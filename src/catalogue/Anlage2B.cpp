#include "catalogue/Anlage2B.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/Anlagekoordinaten.h"
#include "common/Katalogname.h"
#include "engine/Modelle.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

std::vector<std::string> Anlage2B_Felder(const std::string& zeile) {
    std::vector<std::string> felder;
    size_t anfang = 0;
    for (;;) {
        const size_t ende = zeile.find(';', anfang);
        if (ende == std::string::npos) {
            felder.push_back(zeile.substr(anfang));
            return felder;
        }
        felder.push_back(zeile.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
}

bool Anlage2B_Senderzeile(const std::string& zeile) {
    const std::string erstes = zeile.substr(0, zeile.find(';'));
    return erstes == "TX" || erstes == "Tx";
}

namespace {
}  // namespace

bool Anlage2B_Datei_Lesen(std::vector<std::string>& senderzeilen) {
    senderzeilen.clear();
    const std::optional<std::string> text = Textdatei_Lesen(Anlage2B_Pfad);
    if (!text) {
        Meldung(Dateimeldung(267, Anlage2B_Pfad, true));
        return false;
    }
    std::vector<std::string> zeilen = Zeilen(*text);
    if (zeilen.size() > ANLAGE2B_HÖCHSTE_ZEILENZAHL) {
        Meldung(Dateimeldung(268, Anlage2B_Pfad, true));
        return false;
    }
    Anlage2B_Zeilen = std::move(zeilen);

    // the header up to the first transmitter line must be made of fields
    for (const std::string& z : Anlage2B_Zeilen) {
        if (z.find(';') == std::string::npos) {
            Meldung(ANLAGE2B_UNGÜLTIG);
            return false;
        }
        if (Anlage2B_Senderzeile(z)) break;
    }
    for (const std::string& z : Anlage2B_Zeilen)
        if (Anlage2B_Senderzeile(z)) senderzeilen.push_back(z);
    if (senderzeilen.empty()) {
        Meldung(Sprachtexte[464]);
        return false;
    }
    return true;
}

void Anlage2B_Diagramm_Bilden(const std::vector<Diagrammpunkt>& punkte, Diagrammtabelle& tabelle) {
    // For every tenth of a degree v: the last point in line order at v and the first one; the
    // lower point of i is then the latest of those at or below i, the upper one the earliest above
    // i, found in one pass up and one down instead of a walk over all points for every i.
    constexpr size_t KEINER = std::numeric_limits<size_t>::max();
    constexpr int32_t ENDE = ANLAGE2B_HÖCHSTER_WINKEL * 10;
    std::vector<int32_t> t(punkte.size());
    std::vector<size_t> letzter(ENDE + 1, KEINER), erster(ENDE + 1, KEINER);
    for (size_t p = 0; p < punkte.size(); ++p) {
        t[p] = std::clamp(CLng(static_cast<double>(punkte[p].Winkel * 10.0f)), 0, ENDE);
        letzter[size_t(t[p])] = p;
        if (erster[size_t(t[p])] == KEINER) erster[size_t(t[p])] = p;
    }
    const bool halb = punkte.empty() || punkte.back().Winkel <= 180.0f;
    const int32_t E = halb ? 1800 : 3600;
    const int32_t bis = halb ? 1800 : 3599;

    // darüber[i]: the first point in line order above i
    std::vector<size_t> darüber(ENDE + 1, KEINER);
    for (int32_t i = ENDE - 1; i >= 0; --i) darüber[size_t(i)] = std::min(darüber[size_t(i) + 1], erster[size_t(i) + 1]);

    tabelle[0] = 0;
    size_t unten = letzter[0];  // the last point in line order at or below i
    for (int32_t i = 1; i <= bis; ++i) {
        if (letzter[size_t(i)] != KEINER && (unten == KEINER || letzter[size_t(i)] > unten)) unten = letzter[size_t(i)];
        const size_t oben = darüber[size_t(i)];
        const int32_t L = unten == KEINER ? 0 : t[unten], U = oben == KEINER ? E : t[oben];
        const float Lv = unten == KEINER ? 0 : punkte[unten].Dämpfung, Uv = oben == KEINER ? 0 : punkte[oben].Dämpfung;
        float h;
        if (i == L) h = Lv;
        else if (i == U) h = Uv;
        else h = Lv + (Uv - Lv) * static_cast<float>(i - L) / static_cast<float>(U - L);
        tabelle[static_cast<size_t>(i)] = h;
    }
    if (halb)
        for (size_t k = 1801; k <= 3599; ++k) tabelle[k] = tabelle[3600 - k];
}

namespace {

double Wert(const std::vector<std::string>& felder, size_t n) { return Zahlwert(felder[n]); }

// Field n of a line without splitting all of it ("" when the line has fewer fields).
std::string Feld(const std::string& zeile, size_t n) {
    size_t anfang = 0;
    for (size_t k = 0; k < n; ++k) {
        anfang = zeile.find(';', anfang);
        if (anfang == std::string::npos) return {};
        ++anfang;
    }
    return zeile.substr(anfang, zeile.find(';', anfang) - anfang);
}

// The point count of a line whose fields hold it and all its points; 0 when they do not.
size_t Punktzahl(const std::vector<std::string>& felder) {
    if (felder.size() <= ANLAGE2B_FELD_PUNKTZAHL) return 0;
    const double n = Wert(felder, ANLAGE2B_FELD_PUNKTZAHL);
    const size_t vorhanden = (felder.size() - ANLAGE2B_FELD_ERSTER_PUNKT) / 2;
    if (!(n >= 1) || n > static_cast<double>(vorhanden) || n > static_cast<double>(ANLAGE2B_HÖCHSTE_PUNKTZAHL)) return 0;
    const auto ganz = static_cast<size_t>(CLng(n));
    return ganz >= 1 && ganz <= vorhanden ? ganz : 0;
}

}  // namespace

void Anlage2B_Übernehmen(Eingabeformular& form) {
    auto& st = Eingabesteuerung;
    const bool erste_station = Laufparameter.Aktuelle_Funkstelle == 0;
    st.Katalogauswahl_Aus = JA;
    auto ende = [] { Eingabesteuerung.Katalogauswahl_Aus = NEIN; };

    if (erste_station) {
        // the fixed-link model with its thresholds, also when the line is refused below
        const TModell& m = MODELL_RICHTFUNK;
        form.Text_Setzen(Kasten::BerMA, Listentext(m));
        form.Text_Setzen(Kasten::ErsteE, std::string(m.Schwellen_Vorgabe[0]));
        form.Text_Setzen(Kasten::ZweiteE, std::string(m.Schwellen_Vorgabe[1]));
        form.Text_Setzen(Kasten::DritteE, std::string(m.Schwellen_Vorgabe[2]));
        form.Text_Setzen(Kasten::SetLE, "50");
    }

    // a line of more points than a pattern can use is refused before its fields are split
    if (Zahlwert(Feld(Anlage2B_Auswahl, ANLAGE2B_FELD_PUNKTZAHL)) > static_cast<double>(ANLAGE2B_HÖCHSTE_PUNKTZAHL)) {
        Meldung(Dateimeldung(268, Anlage2B_Pfad, true));
        return ende();
    }
    const std::vector<std::string> felder = Anlage2B_Felder(Anlage2B_Auswahl);
    // every field the take-over reads must be there before any is read
    const size_t n = Punktzahl(felder);
    const std::string antenne = n ? felder[44] + "_" + felder[45] : std::string();
    if (n == 0 || !Katalogname_Zulässig(antenne)) {
        Meldung(Dateimeldung(268, Anlage2B_Pfad, true));
        return ende();
    }
    // the points and their table, before anything is set: a pattern that Singles cannot hold (a
    // point beyond their range, or a straight line between two points that leaves it) cannot be read
    std::vector<Diagrammpunkt> punkte(n);
    bool fassbar = true;
    auto single = [&](size_t feld) {
        const double w = Wert(felder, feld);
        if (!(std::fabs(w) <= std::numeric_limits<float>::max())) {
            fassbar = false;
            return 0.0f;
        }
        return static_cast<float>(w);
    };
    for (size_t p = 0; p < n; ++p) {
        punkte[p].Winkel = single(ANLAGE2B_FELD_ERSTER_PUNKT + 2 * p);
        // an angle off the pattern's 0 to 360 degrees cannot be placed in it
        if (!(punkte[p].Winkel >= 0 && punkte[p].Winkel <= float(ANLAGE2B_HÖCHSTER_WINKEL))) fassbar = false;
        punkte[p].Dämpfung = single(ANLAGE2B_FELD_ERSTER_PUNKT + 2 * p + 1);
    }
    Diagrammtabelle tabelle{};
    if (fassbar) {
        Anlage2B_Diagramm_Bilden(punkte, tabelle);
        fassbar = std::all_of(tabelle.begin(), tabelle.end(), [](float w) { return std::isfinite(w); });
    }
    if (!fassbar) {
        Meldung(Dateimeldung(268, Anlage2B_Pfad, true));
        return ende();
    }

    double f = Wert(felder, 1);
    if (f == 0) {
        Meldung(Sprachtexte[469]);
        return ende();
    }
    const std::string& einheit = felder[2];
    if (einheit.empty() || einheit == " ") {
        Meldung(Sprachtexte[470]);
        return ende();
    }
    if (einheit == "K" || einheit == "k") f /= 1000;
    else if (einheit == "G" || einheit == "g") f *= 1000;
    form.Text_Setzen(Kasten::TxF, Zahl_Text(CLng(f)));

    form.Text_Setzen(Kasten::Fst_Name, felder[8]);
    if (!Anlagekoordinaten_Füllen(form, felder[10])) return ende();

    form.Text_Setzen(Kasten::MSL, Zahl_Text(CLng(Wert(felder, 11))));
    form.Text_Setzen(Kasten::TxLstg, Format(Wert(felder, 31), "0.0"));
    form.Text_Setzen(Kasten::TxLD, "dBW");
    // catalogue patterns in both planes; while Katalogauswahl_Aus is -1 no catalogue window opens
    form.Wählen(Option::AHKat);
    form.Wählen(Option::AVKat);
    form.Text_Setzen(Kasten::AziE, Format(Wert(felder, 33), "0.0"));
    form.Text_Setzen(Kasten::EleE, Format(Wert(felder, 34), "0.0"));
    form.Text_Setzen(Kasten::KaDä, Format(Wert(felder, 37), "0.0"));
    form.Text_Setzen(Kasten::TxAh, Zahl_Text(CLng(Wert(felder, 38))));
    if (erste_station) form.Text_Setzen(Kasten::RxAh, "15");
    for (Kasten k : {Kasten::KatH, Kasten::KatV}) {
        form.Sichtbar_Setzen(k, true);
        form.Text_Setzen(k, antenne);
        form.Freigeben(k, false);  // the name comes with the patterns and is not to be edited
    }
    form.Text_Setzen(Kasten::AntGW, Format(Wert(felder, 48), "0.0"));

    Anlage2B_Diagrammpunkte = std::move(punkte);
    Antennendiagramme.Katalogdiagramm_Horizontal = tabelle;
    Antennendiagramme.Katalogdiagramm_Vertikal = tabelle;

    st.Katalogauswahl_Aus = NEIN;
    st.Diagramme_Geladen = JA;
    form.Fokus_Setzen(Kasten::Fst_Name);
}
