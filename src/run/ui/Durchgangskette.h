// The several-station run on the map window: its set-up (Mehrfachberechnung_Starten, declared
// among the run's window entry points in run/ui/Laufeinstiege.h), the start of each further
// station's pass, the interference pass on Timer3 and
// the strongest-value pass on Timer2, their pictures and shapefiles, and the switching of the side
// panel and the legend between the passes. The chain runs station 0, 1, ... N - 1, then the
// interference pass when two stations share a whole MHz, then the strongest value, then the
// display; exactly one of the three timers is enabled from the set-up to the end of the chain.
#pragma once


// Start of the pass of the next station (Aktuelle_Funkstelle + 1) on Timer1.
void Nächste_Funkstelle();
// Start of the strongest-value pass (view -1) on Timer2 and of the interference pass (view -2)
// on Timer3.
void Maximum_Starten();
void Störung_Starten();

// The tick handlers Maximum_Takt and Störung_Takt, and the legends of the interference and the
// value classes, are entry points: run/ui/Laufeinstiege.h and display/ui/Karteneinstiege.h.
