// Stand-ins of the run set-ups until they are built: they only count their calls.
#pragma once

struct TLaufstart_Aufrufe {
    int Berechnung_Starten = 0;
    int Mehrfachberechnung_Starten = 0;
    int Laufdateien_Schliessen = 0;
};
inline TLaufstart_Aufrufe Laufstart_Aufrufe;
