// Rebuilding the map picture of the current view with its overlays.
#pragma once

void Darstellung_Aufbauen();
