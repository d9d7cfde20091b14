/*
 * Loads, saves and resets the program settings held in Programmeinstellungen. Two of them, the
 * coordinate order and the minute format, can differ between memory and file during a run; the
 * file's value is then kept in a Dateiwert and used by the save. Werkseinstellungen is also the
 * way out of a failed load and writes a complete file again.
 */
#include "startup/Voreinstellungen.h"

#include <string>

#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "common/Dateizahlen.h"
#include "platform/Ordner.h"
#include "common/Records.h"
#include "startup/Schreibfehler.h"

const uint8_t Werksfarben[Farbzeile::Mit_Werksfarbe][3] = {
    {180, 0, 0},     {180, 180, 180}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {60, 0, 0}, {0, 0, 100},
    {0, 0, 255},     {0, 0, 180},     {0, 0, 100}, {100, 0, 0},   {0, 255, 0}, {255, 0, 0}, {60, 0, 0}};

namespace {

const char* const DATEI = "Quor.ini";

// The coordinate settings that a save writes while a run file's form holds in memory.
struct Dateiwert {
    // While true, a save writes gespeichert and ignores the value in memory.
    bool vorübergehend = false;
    int16_t gespeichert = 0;
};
Dateiwert länge_zuerst, minuten_dezimal;

int16_t Zu_Speichern(const Dateiwert& d, int16_t im_speicher) { return d.vorübergehend ? d.gespeichert : im_speicher; }

// The 67 numbers in file order; each goes into the settings as soon as it is read, so a failure
// leaves what came before it. A setting outside its values is a failure like a non-number.
bool Werte_Lesen(ItemLeser& leser) {
    auto& e = Programmeinstellungen;
    int32_t v;
    if (!Ganzzahlitem_Lesen(leser, 0, 1, v)) return false;
    e.Länge_Zuerst = static_cast<int16_t>(v);
    if (!Ganzzahlitem_Lesen(leser, 0, 1, v)) return false;
    e.Minuten_Dezimal = static_cast<int16_t>(v);
    // The steps allowed are 1 and 3, so the 2 inside the range is refused separately.
    if (!Ganzzahlitem_Lesen(leser, 1, 3, v) || v == 2) return false;
    e.Pixelschritt = static_cast<int16_t>(v);
    if (!Ganzzahlitem_Lesen(leser, 1, 2, v)) return false;
    e.Bildformat = static_cast<int16_t>(v);
    // 21 rows of three numbers are 63, which with the four above make the 67.
    for (int zeile = 0; zeile < Farbzeile::Anzahl; ++zeile)
        for (int k = 0; k < 3; ++k) {
            if (!Ganzzahlitem_Lesen(leser, 0, 255, v)) return false;
            e.Farbtabelle[zeile][k] = static_cast<uint8_t>(v);
        }
    return true;
}

}  // namespace

void Voreinstellungen_Lesen() {
    // Values held for an earlier run are dropped, since memory is now to match the file.
    länge_zuerst = {};
    minuten_dezimal = {};
    ItemLeser leser;
    if (!leser.Öffnen(Im_Arbeitsordner(DATEI))) {
        Meldung(Sprachtexte[473] + "\n" + Sprachtexte[474]);
        Werkseinstellungen();
        return;
    }
    if (!Werte_Lesen(leser)) {
        Meldung(Sprachtexte[475] + "\n" + Sprachtexte[474]);
        // Replaces the settings that were read before the failure, so no mixture of file and
        // factory values stays in the fields the factory values cover.
        Werkseinstellungen();
    }
}

void Voreinstellungen_Speichern() {
    const auto& e = Programmeinstellungen;
    ItemSchreiber s;
    s.Ganzzahl(Zu_Speichern(länge_zuerst, e.Länge_Zuerst)).Zeilenende();
    s.Ganzzahl(Zu_Speichern(minuten_dezimal, e.Minuten_Dezimal)).Zeilenende();
    s.Ganzzahl(e.Pixelschritt).Zeilenende();
    s.Ganzzahl(e.Bildformat).Zeilenende();
    for (int zeile = 0; zeile < Farbzeile::Anzahl; ++zeile)
        s.Ganzzahl(e.Farbtabelle[zeile][0]).Ganzzahl(e.Farbtabelle[zeile][1]).Ganzzahl(e.Farbtabelle[zeile][2]).Zeilenende();
    Datei_Schreiben_Melden(Im_Arbeitsordner(DATEI), s, "Quor.Ini");
}

void Werkseinstellungen() {
    auto& e = Programmeinstellungen;
    // Has to come before the save at the end, which would otherwise write a held value in place of
    // the factory value.
    länge_zuerst = {};
    minuten_dezimal = {};
    e.Länge_Zuerst = 0;
    e.Minuten_Dezimal = 0;
    e.Pixelschritt = 3;
    e.Bildformat = 1;
    for (int zeile = 0; zeile < Farbzeile::Mit_Werksfarbe; ++zeile)
        for (int k = 0; k < 3; ++k) e.Farbtabelle[zeile][k] = Werksfarben[zeile][k];
    Voreinstellungen_Speichern();
}

void Koordinatenformat_Für_Lauf_Setzen() {
    auto& e = Programmeinstellungen;
    // The value is kept on the first call alone. With Länge_Zuerst = 1 the first call keeps 1 and
    // sets memory to 0; a second call would otherwise keep that 0 and the next save would lose the
    // user's 1.
    if (!länge_zuerst.vorübergehend) länge_zuerst = {true, e.Länge_Zuerst};
    if (!minuten_dezimal.vorübergehend) minuten_dezimal = {true, e.Minuten_Dezimal};
    e.Länge_Zuerst = 0;
    e.Minuten_Dezimal = 0;
}

void Länge_Zuerst_Wählen(int16_t wert) {
    // Ends the hold, so that the next save writes the new choice from memory.
    länge_zuerst = {};
    Programmeinstellungen.Länge_Zuerst = wert;
}

void Minuten_Dezimal_Wählen(int16_t wert) {
    minuten_dezimal = {};
    Programmeinstellungen.Minuten_Dezimal = wert;
}
