// The folder dialog: data, picture and results folder, written to Quor.pat.
#pragma once

class QWidget;

// Reads Quor.pat and builds its folders; shows the folder dialog (without waiting) when the file
// is missing or cannot be read to its end.
void Pfade_Lesen();

QWidget* PfadEinstell_Fenster();  // created (loaded) on first use
