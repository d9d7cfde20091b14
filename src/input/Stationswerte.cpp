/*
 * Turns station texts into numbers and judges whether they are usable, in small functions that
 * share no state and show no messages. The caller decides what a refusal means and what the user
 * sees. Order matters for the power: Leistung_Zulässig has to pass before ERP_Berechnen, which
 * goes through Leistung_In_dBW.
 */
#include "input/Stationswerte.h"

#include "common/Katalogname.h"
#include "engine/HCM_Antennen.h"
#include "engine/Modelle.h"
#include "platform/Items.h"
#include "platform/Zahlen.h"
#include "common/Helfer.h"
#include "platform/Ordner.h"

void Vorgabe_Setzen(std::string& text, std::string_view vorgabe) {
    if (text.empty()) text = vorgabe;
}

// Any n outside 1 to 3 gives an empty text instead of reaching past the model's three defaults.
std::string_view Schwellen_Vorgabe(int n, const std::string& modellname) {
    if (n < 1 || n > 3) return {};
    return Modell_Von_Name(modellname).Schwellen_Vorgabe[static_cast<size_t>(n - 1)];
}

double Dezimalkoordinate(const std::string& grad, const std::string& minuten, const std::string& sekunden,
                         const std::string& halbkugel, std::string_view negativ) {
    // The sign is applied to the whole sum. Example: 50, 30, 36 give 50 + 0.5 + 0.01 = 50.51, and
    // with "S" -50.51.
    double x = Zahlwert(grad) + Zahlwert(minuten) / 60 + Zahlwert(sekunden) / 3600;
    return halbkugel == negativ ? -x : x;
}

int32_t Frequenz_In_MHz(const std::string& text) { return CLng(Zahlwert(text)); }

bool Frequenz_Zulässig(const std::string& text) {
    // compared in single precision, as the frequency box compares it
    return static_cast<float>(Zahlwert(text)) >= 30.0f;
}

bool Leistung_Linear(const std::string& e) { return e == "pW" || e == "mW" || e == "W" || e == "kW" || e == "MW"; }

bool Leistung_Zulässig(double leistung, const std::string& einheit) {
    return !Leistung_Linear(einheit) || leistung > 0;
}

// The linear units differ only by a fixed offset: 10 W gives 10 dBW, 10 mW gives 10 - 30 = -20
// dBW.
double Leistung_In_dBW(double P, const std::string& e) {
    if (e == "pW") return 10 * Log10(P) - 120;
    if (e == "mW") return 10 * Log10(P) - 30;
    if (e == "W") return 10 * Log10(P);
    if (e == "kW") return 10 * Log10(P) + 30;
    if (e == "MW") return 10 * Log10(P) + 60;
    if (e == "dBm") return P - 30;
    if (e == "dBkW") return P + 30;
    return P;  // "dBW" and any other unit
}

// Example: 10 W, 2 dB cable loss and a gain of 8 referred to "I" give 10 - 2 + 8 - 2.15 = 13.85.
double ERP_Berechnen(double leistung, const std::string& einheit, double kabeldämpfung, double antennengewinn,
                     const std::string& gewinn_bezug) {
    double erp = Leistung_In_dBW(leistung, einheit);
    erp = erp - kabeldämpfung;
    erp = erp + antennengewinn;
    if (gewinn_bezug == "I") erp = erp - DIPOL_GEWINN_DB;
    return erp;
}

// A text within the limits comes back unchanged, not reformatted, so a caller can compare texts to
// see whether a limit took effect.
std::string Seitenlänge_Begrenzen(const std::string& text) {
    const double wert = Zahlwert(text);
    if (wert < 10) return "10";
    if (wert > 2000) return "2000";
    return text;
}

bool Zeitprozent_Zulässig(int16_t z) { return z == 1 || z == 10 || z == 50; }

bool Modellname_Zulässig(const std::string& m) { return Modell_Genau(m) != nullptr; }

// Only the error number counts; the attenuation is discarded.
bool HCM_Code_Gültig(const std::string& code) {
    double dämpfung = 0;
    int16_t fehler = 0;
    HCM_Dämpfung(code, 0.0, dämpfung, fehler);
    return fehler == 0;
}

std::string Katalogdiagramm_Pfad(const std::string& name) { return Antennenkatalog_Pfad(name); }

int16_t Katalogdiagramm_Lesen(const std::string& name, Diagrammtabelle& tabelle) {
    constexpr int16_t NICHT_ZU_ÖFFNEN = 321, NICHT_ZU_LESEN = 323;
    // the name is a file name in the catalogue folder and nothing else
    if (!Katalogname_Zulässig(name)) return NICHT_ZU_ÖFFNEN;
    ItemLeser leser;
    if (!leser.Öffnen(Katalogdiagramm_Pfad(name))) return NICHT_ZU_ÖFFNEN;
    Diagrammtabelle neu{};
    for (float& wert : neu)
        if (!leser.Zahl_Lesen(wert)) return NICHT_ZU_LESEN;
    // Copied in one go after the last value, so a file that breaks off midway cannot leave a
    // mixture of two patterns.
    tabelle = neu;
    return 0;
}
