// Stand-in of the display redraw until it is built: it only counts its calls.
#pragma once

inline int Darstellung_Aufbauen_Aufrufe = 0;
