#include "run/ui/Durchgangskette.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "run/Ergebnisdateien.h"
#include "run/ui/Kartenanschluss.h"
#include "run/ui/Laufeinstiege.h"
#include "run/Mehrfachlauf.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "run/Durchgangskontext.h"
#include "run/ui/Einzellauf.h"
#include "run/ui/SenderPBer.h"
#include "common/Koordinatentexte.h"
#include "common/Records.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }


// Pending window events, without user input: a click must not start anything in the middle of the
// set-up.
void Ereignisse_Abarbeiten() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The steps the strongest-value and the interference pass start with.
void Gesamtdurchgang_Starten(int titel, int16_t ansicht, Shapelauf lauf, Durchgangsart art, int timer) {
    if (!Kartenanschluss.FunkProg_Geladen()) return;
    Kartenanschluss.Kartenmenüs_Lauf_Beginnt();
    Laufzeiger_Setzen();
    Kartenanschluss.Gesamttafel_Zeigen(titel);
    Durchgang_Vorbereiten();
    Laufparameter.Aktuelle_Funkstelle = ansicht;
    Durchgangskontext = Durchgangskontext_Bilden(art);
    Shapedatei_Anlegen(lauf);
    Kartenanschluss.Kartentimer(timer)->start();
}

void Maximum_Beenden() {
    Shapedatei_Schließen();
    Durchgangsbild_Ablegen(Maximumbild_Datei("BMP"), Maximumbild_Datei("JPG"));
    // the side length holds the map width now
    Anzeigeoptionen_Vorgeben(Zahlwert(Laufparameter.Seitenlänge_Text));
    Anzeigezustand.Ergebnis_Fertig = JA;
    Kartenanschluss.Kartenmenüs_Lauf_Beendet();
    Kartenanschluss.Bilderwahl_Freigeben();
    Kartenanschluss.Darstellung_Aufbauen();
}

void Störung_Beenden() {
    Shapedatei_Schließen();
    Durchgangsbild_Ablegen(Störungsbild_Datei("BMP"), Störungsbild_Datei("JPG"));
    Kartenanschluss.Wertelegende_Zeigen();
    Maximum_Starten();
}

}  // namespace

void Mehrfachberechnung_Starten() {
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    const int16_t n = Laufparameter.Anzahl_Funkstellen;
    Kartenanschluss.Kartenmenüs_Lauf_Beginnt();

    // as in the one-station set-up: refused before any file is made
    if (!Modell_Bekannt(Laufparameter.Modellname)) {
        Meldung(Sprachtexte[145]);
        Kartenanschluss.Karte_Programmende();
        return;
    }
    // one layer per station; with many stations on a large screen this is hundreds of MB
    if (!Ergebnisraster_Anlegen(n)) {
        Meldung(Sprachtexte[453]);
        Kartenanschluss.Kartenmenüs_Lauf_Beendet();
        return;
    }
    Kartenanschluss.Farbmenü_Sperren();

    if (!Mehrfachgebiet_Berechnen(Zahlwert(Laufparameter.Seitenlänge_Text))) {
        Meldung(Sprachtexte[471] + "\n" + Sprachtexte[472] + "\n" + Sprachtexte[453]);
        Kartenanschluss.Karte_Programmende();
        return;
    }
    // The side length is now the width of the area, no longer the margin the window was
    // activated with: the scale follows it at once, not only at the next activation.
    if (Kartenanschluss.FunkProg_Geladen()) Kartenanschluss.Karte_Maßstab_Zeichnen();
    // as in the one-station set-up: no result of an earlier run stays beside this run's
    Laufergebnisse_Entfernen();
    Eckdatei_Schreiben(true);
    if (!Gitter_Und_Gelände_Laden()) return;
    Rasterschritte_Setzen(Zahlwert(Laufparameter.Seitenlänge_Text));

    SenderPBer& fortschritt = SenderPBer_Fenster();
    fortschritt.Zeigen();
    Ereignisse_Abarbeiten();
    for (int16_t i = 0; i < n && i < MAX_FUNKSTELLEN; ++i) {
        fortschritt.Label3->setText(Q(Format(i + 1, "###0")));
        Ereignisse_Abarbeiten();
        Senderpixel_Suchen(i);
    }
    fortschritt.hide();

    Shapedatei_Anlegen(Shapelauf::Station, p);
    Wertedatei.Öffnen(true, p);
    Laufzeiger_Setzen();
    Stationslauf_Beginnen();
    Kartenbild_Vorbereiten();
    Kartenanschluss.Kartentimer(1)->start();
}

void Nächste_Funkstelle() {
    if (!Kartenanschluss.FunkProg_Geladen()) return;
    const int16_t p = static_cast<int16_t>(Laufparameter.Aktuelle_Funkstelle + 1);
    Laufparameter.Aktuelle_Funkstelle = p;
    Wertedatei.Öffnen(true, p);
    Laufzeiger_Setzen();
    Kartenanschluss.Stationstafel_Zeigen(p);
    Durchgang_Vorbereiten();
    Shapedatei_Anlegen(Shapelauf::Station, p);
    Stationslauf_Beginnen();
    Kartenanschluss.Kartentimer(1)->start();
}

void Maximum_Starten() { Gesamtdurchgang_Starten(387, -1, Shapelauf::Stärkster_Wert, Durchgangsart::Stärkster_Wert, 2); }
void Störung_Starten() { Gesamtdurchgang_Starten(131, -2, Shapelauf::Störung, Durchgangsart::Störung, 3); }

void Maximum_Takt() { Durchgang_Takt(2, Maximumschritt, Maximum_Beenden, false); }
void Störung_Takt() { Durchgang_Takt(3, Störungsschritt, Störung_Beenden, false); }
