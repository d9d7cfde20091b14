// Repainting the values picture of a finished run after its thresholds or colours have changed.
#pragma once

// Walks the map cell by cell as the passes do and paints every cell in the colour of its class for
// the current view (display/Wertebildklassen.h), without computing anything, into the persistent
// picture; saves it as Quor_only_values and under the view's own name in the picture format of
// the settings, and rebuilds the display from it. Does nothing while a pass timer runs or before a
// run has finished. A picture that cannot be saved is reported (texts 146 to 148), no further
// picture is saved, and the display is rebuilt all the same.
void Wertebild_Neu_Zeichnen();
