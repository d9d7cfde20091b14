// What the map window reaches of the windows above it: the input form and the station-count
// dialog it goes back to, and the colour dialogs of its colour menu. The input and the start-up
// fill it in at start-up (startup/ui/Fensterverbindung.h); until then every call does nothing.
#pragma once

struct TAnzeigeanschluss {
    void (*Eingabe_Zeigen)() = [] {};
    void (*Anz_Funkst_Zeigen)() = [] {};
    void (*Eingabe_Felder_Leeren)() = [] {};
    void (*FarbEF_Zeigen)() = [] {};
    void (*Farbdialoge_Verbergen)() = [] {};
};
inline TAnzeigeanschluss Anzeigeanschluss;
