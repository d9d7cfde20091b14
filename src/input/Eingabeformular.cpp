/*
 * Holds the fixed description of the form's boxes and the window-free form that keeps plain
 * values. Lookups by Kasten go through one search over the table, and box names come from the row
 * found. The window-free form starts with every box visible and enabled, no option selected and no
 * focus.
 */
#include "input/Eingabeformular.h"

namespace {
using K = Kasten;
constexpr auto ST = TKastenzeile::Station, LA = TKastenzeile::Lauf, SO = TKastenzeile::Sonst;
}  // namespace

// name, checked, leave check, Enter chain, emptied on leaving the display, station or run value
const std::array<TKastenzeile, KASTEN_ANZAHL> Kastentabelle = {{
    {K::Fst_Name, "Fst_Name", true, false, true, true, ST},
    {K::Deg1, "Deg1", true, false, true, true, ST},
    {K::NSEW1, "NSEW1", true, true, true, true, ST},
    {K::Min1, "Min1", true, true, true, true, ST},
    {K::Sec1, "Sec1", true, true, true, true, ST},
    {K::Deg2, "Deg2", true, false, true, true, ST},
    {K::NSEW2, "NSEW2", true, true, true, true, ST},
    {K::Min2, "Min2", true, true, true, true, ST},
    {K::Sec2, "Sec2", true, true, true, true, ST},
    {K::TxAh, "TxAh", true, true, true, true, ST},
    {K::RxAh, "RxAh", true, true, true, true, LA},
    {K::MSL, "MSL", true, false, true, true, ST},
    {K::TxF, "TxF", true, true, true, true, ST},
    {K::TxLstg, "TxLstg", true, true, true, true, ST},
    {K::TxLD, "TxLD", true, true, true, true, ST},
    {K::KaDä, "KaDä", true, true, true, true, ST},
    {K::AntGW, "AntGW", true, true, true, true, ST},
    {K::BezA, "BezA", true, true, true, true, SO},  // the model decides its text for the next station
    {K::HCMH, "HCMH", true, true, false, true, SO},
    {K::AziE, "AziE", true, true, false, true, SO},
    {K::HCMV, "HCMV", true, true, false, true, SO},
    {K::EleE, "EleE", true, true, false, true, SO},
    {K::BerMA, "BerMA", false, false, true, false, LA},
    {K::TimeI, "TimeI", true, true, true, false, LA},
    {K::ErsteE, "ErsteE", true, true, true, true, LA},
    {K::ZweiteE, "ZweiteE", true, true, true, true, LA},
    {K::DritteE, "DritteE", true, true, true, true, LA},
    {K::SetLE, "SetLE", true, true, true, true, LA},
    {K::KatH, "KatH", false, false, false, true, SO},
    {K::KatV, "KatV", false, false, false, true, SO},
}};

// Rows do not follow the enum, so the table cannot be indexed by Kasten: index 18 holds HCMH,
// while TimeI has the value 18.
const TKastenzeile& Kastenzeile(Kasten k) {
    for (const TKastenzeile& z : Kastentabelle)
        if (z.Wert == k) return z;
    return Kastentabelle[0];  // every box has its row (a test checks it)
}

const char* Kastenname(Kasten k) { return Kastenzeile(k).Name; }

// The value of the option is the index, so a change to the order of Option needs the same change
// in this list.
const char* Optionsname(Option o) {
    static const char* const namen[OPTION_ANZAHL] = {"AHR", "AHHCM", "AHKat", "AVR", "AVHCM", "AVKat"};
    return namen[static_cast<size_t>(o)];
}

Eingabefelder::Eingabefelder() {
    Sichtbar.fill(true);
    Frei.fill(true);
}

void Eingabefelder::Wählen(Option o) {
    const size_t n = static_cast<size_t>(o);
    // AVHCM has the value 4, so the loop sets entries 3 to 5 and leaves the horizontal choice in 0
    // to 2 alone.
    const size_t erste = n < 3 ? 0 : 3;  // the three options of one plane
    for (size_t i = erste; i < erste + 3; ++i) Optionen[i] = i == n;
}
