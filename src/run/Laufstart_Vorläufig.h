// Stand-in of the several-station set-up until it is built: it only counts its calls.
#pragma once

struct TLaufstart_Aufrufe {
    int Mehrfachberechnung_Starten = 0;
};
inline TLaufstart_Aufrufe Laufstart_Aufrufe;
