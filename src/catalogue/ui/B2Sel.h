// HCM Annex 2B import in the windows: the reader that the file picker calls, the choice window
// B2Sel of the transmitter lines, and the take-over into the input form.
#pragma once

#include "catalogue/ui/Auswahlliste.h"

// Reads Anlage2B_Pfad and offers its transmitter lines in B2Sel. Nothing is read while the input
// form is not open (message).
void Anlage2B_Lesen();
// Fills the open input form and the pattern tables from Anlage2B_Auswahl; a message when the form
// is not open, and then neither the form nor the pattern tables change.
void Anlage2B_Übernehmen();

// The choice window (loaded on first use); its list FL, its cancel button Command1.
Auswahlliste* B2Sel();
