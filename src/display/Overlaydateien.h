// Overlay data files under the data folder's Border tree.
#pragma once

// Registers the region files found under the data folder (count, names, choices) in Regionsliste.
void Regionen_Einlesen();
