// Stand-in of the station commit until it is built: it refuses and counts its calls.
#pragma once

inline int Eingaben_Übernehmen_Aufrufe = 0;
