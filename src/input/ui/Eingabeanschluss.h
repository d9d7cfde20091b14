// What the input form reaches of the windows above it: the catalogue windows and the file picker of
// the Annex files, the station catalogue a station is stored in, and the settings dialogs of its
// menu. The catalogues and the start-up fill it in at start-up (startup/ui/Fensterverbindung.h);
// until then every call does nothing and the station catalogue counts as empty.
#pragma once

#include <cstdint>

struct TEingabeanschluss {
    void (*Antennenkatalog_Zeigen)() = [] {};
    void (*Funkstellen_K_Zeigen)() = [] {};
    void (*Anlage2A_Wählen)() = [] {};  // the file picker in its Annex 2A mode
    void (*Anlage2B_Wählen)() = [] {};  // and in its Annex 2B mode
    int32_t (*Katalog_Anzahl)() = [] { return int32_t{0}; };  // records in the station catalogue
    void (*Funkstelle_In_Katalog)() = [] {};
    void (*Einstellungen_Zeigen)() = [] {};
    void (*AnzeigePixels_Zeigen)() = [] {};
    void (*PfadEinstell_Zeigen)() = [] {};
};
inline TEingabeanschluss Eingabeanschluss;
