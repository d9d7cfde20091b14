#include "run/ui/Einzellauf.h"

#include <QCoreApplication>
#include <QTimer>

#include "display/Darstellung.h"
#include "display/FunkProg.h"
#include "display/Gitternetz.h"
#include "engine/Geländeraster.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildfeld.h"
#include "run/Ergebnisdateien.h"
#include "run/Kartenmenüs.h"
#include "run/Laufstart.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "run/ui/Fortschritt.h"
#include "run/ui/Jpeg.h"
#include "startup/Records.h"

#include <algorithm>

namespace {

std::string Bildmeldung() { return Sprachtexte[146] + "\n" + Sprachtexte[147] + "\n" + Sprachtexte[148]; }

// Saves the pass's picture under the BMP name and, in the JPEG format, converts it. False when
// the picture is not where it should be (the message has been shown).
bool Bild_Ablegen(const Bildfeld& bild, const std::string& bmp, const std::string& jpg) {
    if (!bild.Bild_Speichern(QString::fromStdString(bmp))) {
        Meldung(Bildmeldung());
        return false;
    }
    if (Programmeinstellungen.Bildformat == 2) return Bmp_In_Jpeg_Umwandeln(bmp, jpg);
    return true;
}

void Durchgang_Beenden(FunkProg& f) {
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    Wertedatei_Schließen();
    Shapedatei_Schließen();
    Modellfehler_Melden();

    // after a failed save the second picture is not tried: it would fail the same way
    if (Bild_Ablegen(*f.PictFst, Wertebild_Datei(p, "BMP"), Wertebild_Datei(p, "JPG")))
        Bild_Ablegen(*f.PictFst, Letztes_Wertebild_Datei("BMP"), Letztes_Wertebild_Datei("JPG"));

    if (Laufparameter.Anzahl_Funkstellen < 2) {
        Anzeigeoptionen_Vorgeben(Zahlwert(Laufparameter.Seitenlänge_Text));
        Anzeigezustand.Ergebnis_Fertig = JA;
        Kartenmenüs_Lauf_Beendet();
        Darstellung_Aufbauen();
    }
    // The several-station chain (next station, interference, strongest value) hands on here once
    // it exists; its set-up is not built yet, so no such run reaches this point.
}

}  // namespace

void Berechnung_Starten() {
    FunkProg* f = FunkProg_Fenster();
    const auto& b = Bildschirmmaße;
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    const double S = Zahlwert(Laufparameter.Seitenlänge_Text);
    Kartenmenüs_Lauf_Beginnt();

    // An unknown model would otherwise only be found at the first cell, with the run's files
    // already half written.
    if (!Modell_Bekannt(Laufparameter.Modellname)) {
        Meldung(Sprachtexte[145]);
        FunkProg::Programmende();
        return;
    }
    if (Einzelgebiet_Zu_Groß(S)) {
        Meldung(Sprachtexte[471] + "\n" + Sprachtexte[472] + "\n" + Sprachtexte[453]);
        Kartenmenüs_Lauf_Beendet();
        return;
    }
    if (!Ergebnisraster_Anlegen(1)) {
        Meldung(Sprachtexte[453]);
        Kartenmenüs_Lauf_Beendet();
        return;
    }
    Kartenmenü_Setzen(Kartenmenü::Farben, false);

    Einzelgebiet_Berechnen(p, S);
    Eckdatei_Schreiben(false);
    Gitternetz_Beschriften();

    Fortschritt_Einrichten();
    int16_t fehlgeschlagen = 0;
    Geländedaten_Einlesen(fehlgeschlagen);
    if (fehlgeschlagen > 0) {
        Kartenmenüs_Lauf_Beendet();
        return;
    }

    Rasterschritte_Setzen(S);
    Shapedatei_Anlegen(Shapelauf::Einzelstation);
    Wertedatei_Öffnen(false, p);
    Laufzeiger_Setzen();
    Stationslauf_Beginnen();

    Bildfeld* bild = f->PictFst;
    bild->setGeometry(b.Bild_Links + 1, b.Bild_Oben + 1, b.Bildbreite - 1, b.Bildhöhe - 1);
    bild->Bildgröße_Festlegen(b.Bildbreite - 1, b.Bildhöhe - 1);
    bild->AutoRedraw_Setzen(true);
    bild->Cls();
    bild->show();
    f->Fläche->AutoRedraw_Setzen(false);
    Kartenmenüs_Ergebnis_Sperren();
    Anzeigezustand.Anzeige_Fertig = NEIN;

    // the empty picture is painted before the first batch; no click may start anything meanwhile
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    f->Timer1->start();
}

void Stationslauf_Takt() {
    if (!FunkProg_Geladen()) return;
    FunkProg& f = *FunkProg_Fenster();
    f.Timer1->stop();
    Kartenmenüs_Lauf_Beginnt();

    QColor farben[5];
    for (int k = 1; k <= 4; ++k) {
        const auto& c = Programmeinstellungen.Farbtabelle[k];
        farben[k] = QColor(c[0], c[1], c[2]);
    }
    Bildfeld& bild = *f.PictFst;

    const int32_t n = Stapelgröße();
    for (int32_t i = 0; i < n; ++i) {
        const int16_t klasse = Zellschritt();
        if (klasse == 0) {
            Durchgang_Beenden(f);
            return;
        }
        Zelle_Malen(bild, Rasterlauf.Lauf_X, Rasterlauf.Lauf_Y, farben[klasse]);
    }
    if (Rasterlauf.Lauf_Y > Bildschirmmaße.Bildhöhe) {
        Durchgang_Beenden(f);
        return;
    }
    f.Timer1->start();
}

void Zelle_Malen(Bildfeld& bild, int x, int y, const QColor& farbe) {
    if (Programmeinstellungen.Pixelschritt == 1) {
        bild.PSet(x, y, farbe);
        return;
    }
    // the line leaves out its end point: columns x - 1 to x + 1
    const int letzte = std::min(y + 1, static_cast<int>(Bildschirmmaße.Bildhöhe));
    for (int z = y - 1; z <= letzte; ++z) bild.Line(x - 1, z, x + 2, z, farbe);
}

void Laufdateien_Schliessen() {
    if (FunkProg_Geladen()) FunkProg_Fenster()->Timer1->stop();
    Wertedatei_Schließen();
    Shapedatei_Schließen();
}
