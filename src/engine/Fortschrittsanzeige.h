// The progress window of the terrain load, seen from the engine. The window side installs its
// implementation; without one every call does nothing.
#pragma once

#include <cstdint>

class Fortschrittsanzeige {
public:
    virtual ~Fortschrittsanzeige() = default;
    // Shows the window without blocking and lays out its scale.
    virtual void Zeigen() {}
    // The bar has grown to länge pixels.
    virtual void Balken(int32_t länge) { (void)länge; }
    // Lets pending window events run (repaints, the bar).
    virtual void Ereignisse_Verarbeiten() {}
    virtual void Verbergen() {}
};

// Installs an implementation (not owned); nullptr restores the silent default.
void Fortschrittsanzeige_Setzen(Fortschrittsanzeige* anzeige);
Fortschrittsanzeige& Fortschrittsanzeige_Aktuell();
