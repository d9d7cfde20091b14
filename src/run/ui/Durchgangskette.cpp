#include "run/ui/Durchgangskette.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "display/Darstellung.h"
#include "display/FunkProg.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "run/Ergebnisdateien.h"
#include "run/Kartenlayout.h"
#include "run/Kartenmenüs.h"
#include "run/Laufstart.h"
#include "run/Mehrfachlauf.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "run/Durchgangskontext.h"
#include "run/ui/Einzellauf.h"
#include "run/ui/SenderPBer.h"
#include "startup/Koordinatentexte.h"
#include "startup/Records.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Text(int n) { return Q(Sprachtexte[n]); }

void Kastenfarbe(QFrame* kasten, int zeile) {
    const auto& c = Programmeinstellungen.Farbtabelle[zeile];
    QPalette p = kasten->palette();
    p.setColor(QPalette::Window, QColor(c[0], c[1], c[2]));
    kasten->setPalette(p);
    kasten->setAutoFillBackground(true);
}

// Pending window events, without user input: a click must not start anything in the middle of the
// set-up.
void Ereignisse_Abarbeiten() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The side panel of station p's pass.
void Stationstafel_Zeigen(FunkProg& f, int16_t p) {
    const TFunkstelle& F = Funkstelle;
    f.LabZähler->setText(Q(Zählertext()));
    f.FPTxNam->setText(Q(F.Funkstelle_Name[p]));
    f.LabTxKoo->setText(Q(Funkstelle_Koordinaten_Text()));
    f.LabTxKoo->show();
    f.Stationswerte_Zeigen(p, Laufdiagrammzeilen);
}

// The side panel of a pass over all stations: its title, no station values.
void Gesamttafel_Zeigen(FunkProg& f, int titel) {
    f.LabZähler->hide();
    f.FPTxNam->setText(Text(titel));
    for (QLabel* l : {f.LabTxKoo, f.LabTxAhW, f.LabMSLEW, f.LabMSLDW, f.LabFreW, f.LabLstgW, f.LabKaDW, f.LabAGwW})
        l->setText(QString());
    for (QLabel* l : {f.LabHAntW, f.LabAzimT, f.LabAzimW, f.LabVAntW, f.LabElevT, f.LabElevW}) l->hide();
}

// The steps the strongest-value and the interference pass start with.
void Gesamtdurchgang_Starten(int titel, int16_t ansicht, Shapelauf lauf, Durchgangsart art, QTimer* FunkProg::*timer) {
    if (!FunkProg_Geladen()) return;
    FunkProg& f = *FunkProg_Fenster();
    Kartenmenüs_Lauf_Beginnt();
    Laufzeiger_Setzen();
    Gesamttafel_Zeigen(f, titel);
    Durchgang_Vorbereiten(f);
    Laufparameter.Aktuelle_Funkstelle = ansicht;
    Durchgangskontext = Durchgangskontext_Bilden(art);
    Shapedatei_Anlegen(lauf);
    (f.*timer)->start();
}

void Maximum_Beenden(FunkProg&) {
    Shapedatei_Schließen();
    Durchgangsbild_Ablegen(Maximumbild_Datei("BMP"), Maximumbild_Datei("JPG"));
    // the side length holds the map width now
    Anzeigeoptionen_Vorgeben(Zahlwert(Laufparameter.Seitenlänge_Text));
    Anzeigezustand.Ergebnis_Fertig = JA;
    Kartenmenüs_Lauf_Beendet();
    Kartenmenü_Setzen(Kartenmenü::Bilderwahl, true);
    Darstellung_Aufbauen();
}

void Störung_Beenden(FunkProg&) {
    Shapedatei_Schließen();
    Durchgangsbild_Ablegen(Störungsbild_Datei("BMP"), Störungsbild_Datei("JPG"));
    Wertelegende_Zeigen();
    Maximum_Starten();
}

}  // namespace

void Mehrfachberechnung_Starten() {
    FunkProg* f = FunkProg_Fenster();
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    const int16_t n = Laufparameter.Anzahl_Funkstellen;
    Kartenmenüs_Lauf_Beginnt();

    // as in the one-station set-up: refused before any file is made
    if (!Modell_Bekannt(Laufparameter.Modellname)) {
        Meldung(Sprachtexte[145]);
        FunkProg::Programmende();
        return;
    }
    // one layer per station; with many stations on a large screen this is hundreds of MB
    if (!Ergebnisraster_Anlegen(n)) {
        Meldung(Sprachtexte[453]);
        Kartenmenüs_Lauf_Beendet();
        return;
    }
    Kartenmenü_Setzen(Kartenmenü::Farben, false);

    if (!Mehrfachgebiet_Berechnen(Zahlwert(Laufparameter.Seitenlänge_Text))) {
        Meldung(Sprachtexte[471] + "\n" + Sprachtexte[472] + "\n" + Sprachtexte[453]);
        FunkProg::Programmende();
        return;
    }
    // The side length is now the width of the area, no longer the margin the window was
    // activated with: the scale follows it at once, not only at the next activation.
    if (FunkProg_Geladen()) FunkProg_Fenster()->Maßstab_Zeichnen();
    Eckdatei_Schreiben(true);
    if (!Gitter_Und_Gelände_Laden()) return;
    Rasterschritte_Setzen(Zahlwert(Laufparameter.Seitenlänge_Text));

    SenderPBer& fortschritt = SenderPBer_Fenster();
    fortschritt.show();
    Ereignisse_Abarbeiten();
    for (int16_t i = 0; i < n && i < MAX_FUNKSTELLEN; ++i) {
        fortschritt.Label3->setText(Q(Format(i + 1, "###0")));
        Ereignisse_Abarbeiten();
        Senderpixel_Suchen(i);
    }
    fortschritt.hide();

    Shapedatei_Anlegen(Shapelauf::Station, p);
    Wertedatei_Öffnen(true, p);
    Laufzeiger_Setzen();
    Stationslauf_Beginnen();
    Kartenbild_Vorbereiten(*f);
    f->Timer1->start();
}

void Nächste_Funkstelle() {
    if (!FunkProg_Geladen()) return;
    FunkProg& f = *FunkProg_Fenster();
    const int16_t p = static_cast<int16_t>(Laufparameter.Aktuelle_Funkstelle + 1);
    Laufparameter.Aktuelle_Funkstelle = p;
    Wertedatei_Öffnen(true, p);
    Laufzeiger_Setzen();
    Stationstafel_Zeigen(f, p);
    Durchgang_Vorbereiten(f);
    Shapedatei_Anlegen(Shapelauf::Station, p);
    Stationslauf_Beginnen();
    f.Timer1->start();
}

void Maximum_Starten() { Gesamtdurchgang_Starten(387, -1, Shapelauf::Stärkster_Wert, Durchgangsart::Stärkster_Wert, &FunkProg::Timer2); }
void Störung_Starten() { Gesamtdurchgang_Starten(131, -2, Shapelauf::Störung, Durchgangsart::Störung, &FunkProg::Timer3); }

void Maximum_Takt() { Durchgang_Takt(&FunkProg::Timer2, Maximumschritt, Maximum_Beenden, false); }
void Störung_Takt() { Durchgang_Takt(&FunkProg::Timer3, Störungsschritt, Störung_Beenden, false); }

void Störungslegende_Zeigen() {
    if (!FunkProg_Geladen()) return;
    FunkProg& f = *FunkProg_Fenster();
    f.LabSchwÜ->setText(Text(131));
    f.LabKleinste->setText(Text(132));
    Kastenfarbe(f.Kleinste, 11);
    f.LabMittlere->setText(Text(133));
    Kastenfarbe(f.Mittlere, 12);
    f.LabZweite->setText(Text(498));
    Kastenfarbe(f.Zweite, 1);
    f.LabGrößte->hide();
    f.Größte->hide();
}

void Wertelegende_Zeigen() {
    if (!FunkProg_Geladen()) return;
    FunkProg& f = *FunkProg_Fenster();
    const auto& l = Laufparameter;
    f.LabSchwÜ->setText(Text(l.Modellname == MODELL_TERVOLD ? 127 : 128));
    f.LabKleinste->setText(Q(Sprachtexte[129] + " " + l.Schwelle1_Text));
    Kastenfarbe(f.Kleinste, 1);
    f.LabMittlere->setText(Q(Sprachtexte[130] + " " + l.Schwelle1_Text));
    Kastenfarbe(f.Mittlere, 2);
    f.LabZweite->setText(Q(Sprachtexte[130] + " " + l.Schwelle2_Text));
    Kastenfarbe(f.Zweite, 3);
    f.LabGrößte->show();
    f.Größte->show();
}
