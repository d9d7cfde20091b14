#include "input/Eingabeformular.h"

const char* Kastenname(Kasten k) {
    static const char* const namen[KASTEN_ANZAHL] = {
        "Fst_Name", "Deg1", "NSEW1", "Min1", "Sec1", "Deg2", "NSEW2", "Min2", "Sec2",
        "TxAh", "RxAh", "MSL", "TxF", "TxLstg", "TxLD", "KaDä", "AntGW", "BezA",
        "HCMH", "HCMV", "AziE", "EleE", "KatH", "KatV",
        "BerMA", "TimeI", "ErsteE", "ZweiteE", "DritteE", "SetLE"};
    return namen[static_cast<size_t>(k)];
}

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
    const size_t erste = n < 3 ? 0 : 3;  // the three options of one plane
    for (size_t i = erste; i < erste + 3; ++i) Optionen[i] = i == n;
}
