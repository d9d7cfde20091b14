// Which items of the map window's menu bar may be chosen.
// The run set-ups, passes and the display redraw switch items here without knowing the window;
// the loaded map window shows every change at once through Geändert.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

enum class Kartenmenü : int {
    PEnd, BDRU, BSPU, InWW, Darst, Farben, Schwellen, VKrei, FPHelp, EineNeu, Mehr, Bilderwahl,
};
inline constexpr int KARTENMENÜ_ANZAHL = 12;

struct TKartenmenüs {
    std::array<bool, KARTENMENÜ_ANZAHL> Frei{};
    std::function<void()> Geändert;  // set by the loaded map window only
};
inline TKartenmenüs Kartenmenüs;

bool Kartenmenü_Frei(Kartenmenü m);
void Kartenmenü_Setzen(Kartenmenü m, bool frei);

// The map window loads: Darst, Schwellen, VKrei and Bilderwahl off, every other item on.
void Kartenmenüs_Geladen();
// A run set-up begins (and every tick of a station pass, every later pass set-up): EineNeu and
// Mehr off, so the display cannot be left while terrain loads or a pass computes.
void Kartenmenüs_Lauf_Beginnt();
// The run and pass set-ups lock the result items: BDRU, BSPU, Darst, Farben, Schwellen, VKrei off.
void Kartenmenüs_Ergebnis_Sperren();
// The run's last pass has ended, or a set-up returned without starting a run: EineNeu, Mehr on.
void Kartenmenüs_Lauf_Beendet();
// The display has been built for the view `ansicht` (station index, -1 or -2): BDRU, BSPU,
// Darst, Farben and Schwellen on; VKrei on only in a station view.
void Kartenmenüs_Darstellung_Fertig(int16_t ansicht);
