// The texts Qt itself puts on standard buttons and dialogs ("Yes", "No", "Cancel", ...) in the
// program's language, German, from Qt's own translation files.
#pragma once

// Installs Qt's German translation (qtbase_de in Qt's translations folder) on the application
// once; false when it cannot be loaded (the buttons then keep Qt's English texts).
bool Qt_Texte_Laden();
