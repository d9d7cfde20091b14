// HCM Annex 2A import in the windows: the reader that the file picker calls, the choice window
// A2List of the valid records, and the take-over into the input form.
#pragma once

#include "catalogue/ui/Auswahlliste.h"

// Reads Anlage2A_Pfad: its only record goes into the input form at once, two or more valid ones
// are offered in A2List. Nothing is read while the input form is not open (message).
void Anlage2A_Lesen();
// Fills the open input form from Anlage2A_Auswahl; a message when the form is not open.
void Anlage2A_Übernehmen();

// The choice window (loaded on first use); its list SL, its cancel button Abb.
Auswahlliste* A2List();
