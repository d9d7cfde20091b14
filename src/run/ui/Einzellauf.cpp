#include "run/ui/Einzellauf.h"

#include <QCoreApplication>
#include <QTimer>

#include "engine/Geländeraster.h"
#include "platform/Meldungen.h"
#include "platform/Vektorregister.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildfeld.h"
#include "run/Ergebnisdateien.h"
#include "run/ui/Kartenanschluss.h"
#include "run/ui/Laufeinstiege.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "run/Zeilenrechner.h"
#include "run/ui/Fortschritt.h"
#include "run/ui/Jpeg.h"
#include "run/ui/Durchgangskette.h"
#include "common/Records.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

namespace {

void Durchgang_Beenden() {
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    Wertedatei.Schließen();
    Shapedatei_Schließen();
    Modellfehler_Melden();

    // after a failed save the second picture is not tried: it would fail the same way
    if (Durchgangsbild_Ablegen(Wertebild_Datei(p, "BMP"), Wertebild_Datei(p, "JPG")))
        Durchgangsbild_Ablegen(Letztes_Wertebild_Datei("BMP"), Letztes_Wertebild_Datei("JPG"));

    const int16_t n = Laufparameter.Anzahl_Funkstellen;
    if (n < 2) {
        Anzeigeoptionen_Vorgeben(Zahlwert(Laufparameter.Seitenlänge_Text));
        Anzeigezustand.Ergebnis_Fertig = JA;
        Kartenanschluss.Kartenmenüs_Lauf_Beendet();
        Kartenanschluss.Darstellung_Aufbauen();
    } else if (p + 1 < n) {
        Nächste_Funkstelle();
    } else if (Laufparameter.Gleiche_Frequenz == JA) {
        Kartenanschluss.Störungslegende_Zeigen();
        Störung_Starten();
    } else {
        Maximum_Starten();
    }
}

}  // namespace

bool Durchgangsbild_Ablegen(const std::string& bmp, const std::string& jpg) {
    if (!Kartenanschluss.FunkProg_Geladen()) return false;
    if (!Kartenanschluss.Kartenbild()->Bild_Speichern(QString::fromStdString(bmp))) {
        Meldung(Bild_Meldung());
        return false;
    }
    if (Programmeinstellungen.Bildformat == 2) return Bmp_In_Jpeg_Umwandeln(bmp, jpg);
    return true;
}

void Durchgang_Vorbereiten() {
    Kartenanschluss.Kartenbild()->Cls();
    Kartenanschluss.Kartenfläche()->AutoRedraw_Setzen(false);
    Kartenanschluss.Kartenmenüs_Ergebnis_Sperren();
    Anzeigezustand.Anzeige_Fertig = NEIN;
}

void Kartenbild_Vorbereiten() {
    const auto& b = Bildschirmmaße;
    Bildfeld* bild = Kartenanschluss.Kartenbild();
    bild->setGeometry(b.Bild_Links + 1, b.Bild_Oben + 1, b.Bildbreite - 1, b.Bildhöhe - 1);
    bild->Bildgröße_Festlegen(b.Bildbreite - 1, b.Bildhöhe - 1);
    bild->AutoRedraw_Setzen(true);
    bild->show();
    Durchgang_Vorbereiten();
}

bool Gitter_Und_Gelände_Laden() {
    Kartenanschluss.Gitternetz_Beschriften();
    Fortschritt_Einrichten();
    int16_t fehlgeschlagen = 0;
    Geländedaten_Einlesen(fehlgeschlagen);
    if (fehlgeschlagen > 0) {
        Kartenanschluss.Kartenmenüs_Lauf_Beendet();
        return false;
    }
    return true;
}

void Berechnung_Starten() {
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    const double S = Zahlwert(Laufparameter.Seitenlänge_Text);
    Kartenanschluss.Kartenmenüs_Lauf_Beginnt();

    // An unknown model would otherwise only be found at the first cell, with the run's files
    // already half written.
    if (!Modell_Bekannt(Laufparameter.Modellname)) {
        Meldung(Sprachtexte[145]);
        Kartenanschluss.Karte_Programmende();
        return;
    }
    if (Einzelgebiet_Zu_Groß(S)) {
        Meldung(Sprachtexte[471] + "\n" + Sprachtexte[472] + "\n" + Sprachtexte[453]);
        Kartenanschluss.Kartenmenüs_Lauf_Beendet();
        return;
    }
    if (!Ergebnisraster_Anlegen(1)) {
        Meldung(Sprachtexte[453]);
        Kartenanschluss.Kartenmenüs_Lauf_Beendet();
        return;
    }
    Kartenanschluss.Farbmenü_Sperren();

    Einzelgebiet_Berechnen(p, S);
    // an earlier run's results go before the first of this run's is written: the folder never
    // holds a mix of the two, whenever the run ends
    Laufergebnisse_Entfernen();
    Eckdatei_Schreiben(false);
    if (!Gitter_Und_Gelände_Laden()) return;

    Rasterschritte_Setzen(S);
    Shapedatei_Anlegen(Shapelauf::Einzelstation);
    Wertedatei.Öffnen(false, p);
    Laufzeiger_Setzen();
    Stationslauf_Beginnen();

    Kartenbild_Vorbereiten();

    // the empty picture is painted before the first batch; no click may start anything meanwhile
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Kartenanschluss.Kartentimer(1)->start();
}

namespace {

struct Malfeld {
    Bildfeld* bild;
    const QColor* farben;
};

void Zelle_Malen_Rückruf(int16_t x, int16_t y, int16_t klasse, void* data) {
    const Malfeld& m = *static_cast<const Malfeld*>(data);
    Zelle_Malen(*m.bild, x, y, m.farben[klasse]);
}

// How long a tick with workers goes on committing rows they have finished, beyond its batch,
// from its start. The commit is the window thread's work alone, and the 10 ms after every tick it
// does none: with many workers it is what the pass waits for, so the ticks are as long as they
// may be while the window still answers at once.
constexpr std::chrono::milliseconds TAKT_BUDGET{25};
std::chrono::steady_clock::duration Budget_Mit_Arbeitern = TAKT_BUDGET;
// How long, from its start, a tick without workers goes on computing cells after its batch: the
// timer waits its 10 ms after every tick, and with ticks of one batch (10 ms or less) that wait
// was half the time of a pass, a third or more with ticks of 15 ms. At 30 ms it is a quarter, and
// a tick still is short enough for the window to answer at once.
constexpr std::chrono::milliseconds TAKT_BUDGET_ALLEIN{30};
std::chrono::steady_clock::duration Budget_Allein = TAKT_BUDGET_ALLEIN;

void Takt_Ausführen(int timer, int16_t (*zellschritt)(), void (*ende)(), bool menüs_sperren);

}  // namespace

// An error that no cell step could take as its own (a cell's model errors are counted there)
// ends the pass here instead of leaving the timer's handler: the workers stop, the files of the
// pass are closed as they stand, the user is told and can leave the display.
void Durchgang_Takt(int timer, int16_t (*zellschritt)(), void (*ende)(), bool menüs_sperren) {
    std::string fehler;
    try {
        Takt_Ausführen(timer, zellschritt, ende, menüs_sperren);
        return;
    } catch (const std::exception& e) {
        fehler = e.what();
    } catch (...) {
        fehler = "unbekannter Fehler";
    }
    Laufdateien_Schliessen();
    if (Kartenanschluss.FunkProg_Geladen()) Kartenanschluss.Kartenmenüs_Lauf_Beendet();
    Meldung("Die Berechnung wurde wegen eines Fehlers abgebrochen: " + fehler);
}

namespace {

void Takt_Ausführen(int timer, int16_t (*zellschritt)(), void (*ende)(), bool menüs_sperren) {
    if (!Kartenanschluss.FunkProg_Geladen()) return;
    const auto beginn = std::chrono::steady_clock::now();
    Kartenanschluss.Kartentimer(timer)->stop();
    // the event loop's painting ran before: without this the cells below compute several times
    // slower (platform/Vektorregister.h)
    Obere_Vektorhälften_Löschen();
    if (menüs_sperren) Kartenanschluss.Kartenmenüs_Lauf_Beginnt();

    // the colour row of a cell is its class: 1 to 4 for values, 1, 11 and 12 for interference
    QColor farben[13];
    for (int k = 1; k <= 12; ++k) {
        const auto& c = Programmeinstellungen.Farbtabelle[k];
        farben[k] = QColor(c[0], c[1], c[2]);
    }
    Bildfeld& bild = *Kartenanschluss.Kartenbild();

    const int32_t n = Stapelgröße();

    // (the settings allow the steps 1 and 3 only; anything else walks as it always did)
    const int16_t s = Programmeinstellungen.Pixelschritt;
    if (Rechenfäden() > 1 && (s == 1 || s == 3)) {
        // The workers compute the rows ahead; the tick commits its batch in walk order (waiting
        // for it when the workers are behind) and then what else is done while its budget lasts.
        if (!Zeilenlauf_Läuft()) Zeilenlauf_Starten();
        Malfeld m{&bild, farben};
        if (!Zellen_Übernehmen(n, Budget_Mit_Arbeitern, Zelle_Malen_Rückruf, &m)) {
            Zeilenlauf_Beenden();
            ende();
            return;
        }
        Kartenanschluss.Kartentimer(timer)->start();
        return;
    }

    for (int32_t i = 0; i < n; ++i) {
        const int16_t klasse = zellschritt();
        if (klasse == 0) {
            ende();
            return;
        }
        Zelle_Malen(bild, Rasterlauf.Lauf_X, Rasterlauf.Lauf_Y, farben[klasse]);
    }
    // then the next cells of the walk, as the next ticks would compute them, while the budget lasts
    const auto frist = beginn + Budget_Allein;
    while (Rasterlauf.Lauf_Y <= Bildschirmmaße.Bildhöhe && std::chrono::steady_clock::now() < frist) {
        const int16_t klasse = zellschritt();
        if (klasse == 0) {
            ende();
            return;
        }
        Zelle_Malen(bild, Rasterlauf.Lauf_X, Rasterlauf.Lauf_Y, farben[klasse]);
    }
    if (Rasterlauf.Lauf_Y > Bildschirmmaße.Bildhöhe) {
        ende();
        return;
    }
    Kartenanschluss.Kartentimer(timer)->start();
}

}  // namespace

void Taktbudget_Allein_Festlegen(std::chrono::steady_clock::duration budget) {
    Budget_Allein = budget < std::chrono::steady_clock::duration::zero() ? TAKT_BUDGET_ALLEIN : budget;
}

void Taktbudget_Mit_Arbeitern_Festlegen(std::chrono::steady_clock::duration budget) {
    Budget_Mit_Arbeitern = budget < std::chrono::steady_clock::duration::zero() ? TAKT_BUDGET : budget;
}

void Stationslauf_Takt() { Durchgang_Takt(1, Zellschritt, Durchgang_Beenden, true); }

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
    // the workers first: nothing of the pass is committed after its files are closed
    Zeilenlauf_Beenden();
    if (Kartenanschluss.FunkProg_Geladen())
        for (int n = 1; n <= 3; ++n) Kartenanschluss.Kartentimer(n)->stop();
    Wertedatei.Schließen();
    Shapedatei_Schließen();
}
