/*
 * Holds the table of computation models and the lookups into it. Each row carries plain function
 * pointers, so a pass calls Zellwert and Fehlerzahl through its row without knowing the model; the
 * small adapters here pick that model's part of TModelleingaben.
 */
#include "engine/Modelle.h"

#include "common/Records.h"

namespace {

// The latitude is ignored; it is there only to fit the common signature.
Zellfehler Zellwert_Statistisch(const TModelleingaben& e, const TPfadprofil& pfad, double, float& wert) {
    return Feldstärke_Tervold_Kern(e.Tervold, pfad, wert);
}

Zellfehler Zellwert_Richtfunk(const TModelleingaben& e, const TPfadprofil& pfad, double breite, float& wert) {
    return Leistungsflussdichte_RiFu_Kern(e.RiFu, pfad, breite, wert);
}

int32_t& Fehler_Statistisch() { return Tervold_Fehler.Anzahl_Zellen; }
int32_t& Fehler_Richtfunk() { return RiFu_Fehler.Anzahl_Zellen; }

}  // namespace

// Row order is fixed: MODELL_STATISTISCH, MODELL_RICHTFUNK and Ersatzmodell refer to rows by
// index.
const std::array<TModell, MODELLANZAHL> Modelle = {{
    {"Tervold Modell", 54, 127, 141, "dB\xC2\xB5V/m", {"10", "20", "30"}, -20.0f, 100.0f, 310, true,
     Modellbezug::ERP, 0.0, Zellwert_Statistisch, Fehler_Statistisch},
    {"RiFu Modell", 55, 128, 142, "dBW/m\xC2\xB2", {"-120", "-110", "-100"}, -170.0f, -90.0f, 311, false,
     Modellbezug::Isotrop, -PEGELABSTAND_DB, Zellwert_Richtfunk, Fehler_Richtfunk},
}};

TModelleingaben Modelleingaben_Von(int16_t p) { return {Tervold_Eingaben_Von(p), RiFu_Eingaben_Von(p)}; }

const TModell* Modell_Genau(std::string_view name) {
    for (const TModell& m : Modelle)
        if (m.Name == name) return &m;
    return nullptr;
}

const TModell& Ersatzmodell() { return Modelle[1]; }

const TModell& Modell_Von_Name(std::string_view name) {
    const TModell* m = Modell_Genau(name);
    return m ? *m : Ersatzmodell();
}

// Compares with the current Sprachtexte on each call; if two items read the same, the first row
// wins.
const TModell* Modell_Von_Listentext(const std::string& text) {
    for (const TModell& m : Modelle)
        if (Listentext(m) == text) return &m;
    return nullptr;
}

const std::string& Listentext(const TModell& m) { return Sprachtexte[m.Namenstext]; }
