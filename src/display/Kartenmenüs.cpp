/*
 * Switches entries of the shared array Kartenmenüs.Frei, indexed by the enum value, and reports
 * through Geändert. The setters change their flags first and call Melden once at the end, so the
 * window sees the finished state.
 */
#include "display/Kartenmenüs.h"

#include <initializer_list>

namespace {

void Setzen(std::initializer_list<Kartenmenü> menüs, bool frei) {
    for (Kartenmenü m : menüs) Kartenmenüs.Frei[static_cast<int>(m)] = frei;
}

void Melden() {
    // While no callback is set the function object is empty, and calling it would throw.
    if (Kartenmenüs.Geändert) Kartenmenüs.Geändert();
}

}  // namespace

bool Kartenmenü_Frei(Kartenmenü m) { return Kartenmenüs.Frei[static_cast<int>(m)]; }

void Kartenmenü_Setzen(Kartenmenü m, bool frei) {
    Kartenmenüs.Frei[static_cast<int>(m)] = frei;
    Melden();
}

void Kartenmenüs_Geladen() {
    // Filling has to come first, otherwise it would release the four locked items again.
    Kartenmenüs.Frei.fill(true);
    Setzen({Kartenmenü::Darst, Kartenmenü::Schwellen, Kartenmenü::VKrei, Kartenmenü::Bilderwahl}, false);
    Melden();
}

void Kartenmenüs_Lauf_Beginnt() {
    Setzen({Kartenmenü::EineNeu, Kartenmenü::Mehr}, false);
    Melden();
}

void Kartenmenüs_Ergebnis_Sperren() {
    Setzen({Kartenmenü::BDRU, Kartenmenü::BSPU, Kartenmenü::Darst, Kartenmenü::Farben, Kartenmenü::Schwellen,
            Kartenmenü::VKrei},
           false);
    Melden();
}

void Kartenmenüs_Lauf_Beendet() {
    Setzen({Kartenmenü::EineNeu, Kartenmenü::Mehr}, true);
    Melden();
}

void Kartenmenüs_Darstellung_Fertig(int16_t ansicht) {
    Setzen({Kartenmenü::BDRU, Kartenmenü::BSPU, Kartenmenü::Darst, Kartenmenü::Farben, Kartenmenü::Schwellen}, true);
    // Station index 0 already counts as a station view; -1 and -2 lock the item.
    Setzen({Kartenmenü::VKrei}, ansicht >= 0);
    Melden();
}
