#include "display/ui/Wertebild.h"

#include "display/Wertebildklassen.h"
#include "platform/ui/Bildfeld.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "run/Stationslauf.h"
#include "common/Records.h"

#include <QColor>
#include <QTimer>

void Wertebild_Neu_Zeichnen() {
    if (!FunkProg_Geladen() || Anzeigezustand.Ergebnis_Fertig != JA) return;
    // a pass under way owns the picture and the run cursor
    for (int n = 1; n <= 3; ++n)
        if (Kartentimer(n)->isActive()) return;

    Bildfeld& bild = *Kartenbild();
    bild.AutoRedraw_Setzen(true);
    // a cell's class is its colour row: value classes and interference classes
    QColor farben[Farbzeile::Gestört + 1];
    for (int k = Farbzeile::Unter_Schwelle1; k <= Farbzeile::Gestört; ++k) {
        const auto& c = Programmeinstellungen.Farbtabelle[k];
        farben[k] = QColor(c[0], c[1], c[2]);
    }
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;

    // No events run while it paints; the picture is refreshed row by row.
    Laufzeiger_Setzen();
    int16_t zeile = Rasterlauf.Lauf_Zeile;
    while (Lauf_Weiter()) {
        if (Rasterlauf.Lauf_Zeile != zeile) {
            bild.Refresh();
            bild.repaint();
            zeile = Rasterlauf.Lauf_Zeile;
        }
        const int16_t klasse = Ansichtsklasse(p, Rasterlauf.Lauf_Spalte, Rasterlauf.Lauf_Zeile);
        if (klasse > 0) Zelle_Malen(bild, Rasterlauf.Lauf_X, Rasterlauf.Lauf_Y, farben[klasse]);
        Rasterlauf.Lauf_Spalte = static_cast<int16_t>(Rasterlauf.Lauf_Spalte + 1);
    }
    bild.Refresh();

    // after a failed save the second picture is not tried: it would fail the same way
    if (Durchgangsbild_Ablegen(Letztes_Wertebild_Datei("BMP"), Letztes_Wertebild_Datei("JPG"))) {
        const std::string bmp = Ansichtsbild_Datei(p, "BMP");
        if (!bmp.empty()) Durchgangsbild_Ablegen(bmp, Ansichtsbild_Datei(p, "JPG"));
    }
    Darstellung_Aufbauen();
}
