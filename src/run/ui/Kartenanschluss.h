// What the passes reach of the map window, which sits above them: its pictures and timers, its
// redraw, panel, legend and scale, and its menus while a run is under way. The map window fills it
// in at start-up (startup/ui/Fensterverbindung.h); until then every call does nothing and the
// window counts as not loaded.
#pragma once

#include <cstdint>

class Bildfeld;
class QTimer;

struct TKartenanschluss {
    bool (*FunkProg_Geladen)() = [] { return false; };
    Bildfeld* (*Kartenbild)() = []() -> Bildfeld* { return nullptr; };    // the map picture PictFst
    Bildfeld* (*Kartenfläche)() = []() -> Bildfeld* { return nullptr; };  // the window's drawing surface
    QTimer* (*Kartentimer)(int n) = [](int) -> QTimer* { return nullptr; };  // Timer1, Timer2 or Timer3
    void (*Darstellung_Aufbauen)() = [] {};
    void (*Gitternetz_Beschriften)() = [] {};
    void (*Karte_Maßstab_Zeichnen)() = [] {};
    void (*Karte_Programmende)() = [] {};
    void (*Stationstafel_Zeigen)(int16_t p) = [](int16_t) {};
    void (*Gesamttafel_Zeigen)(int titel) = [](int) {};
    void (*Störungslegende_Zeigen)() = [] {};
    void (*Wertelegende_Zeigen)() = [] {};
    // the menus' state (display/Kartenmenüs.h): a run begins or ends, a finished result is
    // locked; the colour menu is locked for a pass, the picture choice opened after one
    void (*Kartenmenüs_Lauf_Beginnt)() = [] {};
    void (*Kartenmenüs_Lauf_Beendet)() = [] {};
    void (*Kartenmenüs_Ergebnis_Sperren)() = [] {};
    void (*Farbmenü_Sperren)() = [] {};
    void (*Bilderwahl_Freigeben)() = [] {};
};
inline TKartenanschluss Kartenanschluss;
