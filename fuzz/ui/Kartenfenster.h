// Shared by the drivers of the map window's redraw: the one-station map window of a finished run,
// shown with its picture where the run set-up places it.
#pragma once

#include "Fensterhilfe.h"
#include "display/Kartenmenüs.h"
#include "display/ui/FunkProg.h"
#include "platform/ui/Bildfeld.h"
#include "display/ui/Karteneinstiege.h"

namespace fuzz {

// Before the window is shown: no run starts and the program does not end from it; language texts
// "T<n>"; one station of a 50 km map.
inline void Kartenfenster_Vorbereiten() {
    FunkProg::Laufstart = [] {};
    FunkProg::Programmende = [] {};
    for (size_t n = 0; n < Sprachtexte.size(); ++n) Sprachtexte[n] = "T" + std::to_string(n);
    Laufparameter.Anzahl_Funkstellen = 1;
    Laufparameter.Aktuelle_Funkstelle = 0;
    Laufparameter.Seitenlänge_Text = "50";
    Funkstelle.Funkstelle_Name[0] = "Sender";
}

// Shows the window with the map picture as the run set-up shows it, one pixel inside the frame,
// and the menus of a finished run.
inline void Kartenfenster_Zeigen() {
    FunkProg_Zeigen();
    const auto& b = Bildschirmmaße;
    Bildfeld* p = FunkProg_Fenster()->PictFst;
    p->setGeometry(b.Bild_Links + 1, b.Bild_Oben + 1, b.Bildbreite - 1, b.Bildhöhe - 1);
    p->show();
    Kartenmenüs_Ergebnis_Sperren();
    Kartenmenüs_Lauf_Beendet();
    Anzeigezustand.Ergebnis_Fertig = JA;
}

// The map picture cleared to the background before a redraw.
inline Bildfeld& Kartenbild_Leeren(QRgb hintergrund) {
    Bildfeld& bild = *FunkProg_Fenster()->PictFst;
    bild.BackColor = QColor::fromRgb(hintergrund);
    bild.AutoRedraw_Setzen(true);
    bild.Cls();
    bild.AutoRedraw_Setzen(false);
    return bild;
}

}  // namespace fuzz
