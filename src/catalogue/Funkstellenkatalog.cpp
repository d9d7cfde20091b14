#include "catalogue/Funkstellenkatalog.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Antennendatei.h"
#include "platform/Dateisperre.h"
#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "common/Dateizahlen.h"
#include "platform/Ordner.h"
#include "common/Records.h"

const std::array<Satzfeld, 33> FUNKSTELLENSATZ_FELDER = {
    nullptr,
    &Stationstexte::Funkstelle_Name,           // 1
    &Stationstexte::Breite_Grad,               // 2
    &Stationstexte::Breite_Minuten,            // 3
    &Stationstexte::Breite_Sekunden,           // 4
    &Stationstexte::Breite_NS,                 // 5
    &Stationstexte::Länge_Grad,                // 6
    &Stationstexte::Länge_Minuten,             // 7
    &Stationstexte::Länge_Sekunden,            // 8
    &Stationstexte::Länge_EW,                  // 9
    &Stationstexte::Sendeantennenhöhe_Text,    // 10
    &Stationstexte::Empfangsantennenhöhe_Text, // 11, run value
    &Stationstexte::Standorthöhe_Text,         // 12
    &Stationstexte::Frequenz_Text,             // 13
    &Stationstexte::Leistung_Text,             // 14
    &Stationstexte::Leistung_Einheit,          // 15
    &Stationstexte::Kabeldämpfung_Text,        // 16
    &Stationstexte::Antennengewinn_Text,       // 17
    &Stationstexte::Gewinn_Bezug,              // 18
    &Stationstexte::HCM_Code_Horizontal,       // 19
    &Stationstexte::HCM_Code_Vertikal,         // 20
    &Stationstexte::Antennen_Azimut_Text,      // 21
    &Stationstexte::Antennen_Elevation_Text,   // 22
    &Stationstexte::Modellname,                // 23, run value
    &Stationstexte::Zeitprozent_Text,          // 24, run value
    &Stationstexte::Schwelle1_Text,            // 25, run value
    &Stationstexte::Schwelle2_Text,            // 26, run value
    &Stationstexte::Schwelle3_Text,            // 27, run value
    &Stationstexte::Seitenlänge_Text,          // 28, run value
    &Stationstexte::Diagrammart_Horizontal,    // 29
    &Stationstexte::Diagrammart_Vertikal,      // 30
    &Stationstexte::Katalogantenne_Horizontal, // 31
    &Stationstexte::Katalogantenne_Vertikal,   // 32
};

Stationstexte Satz_Texte(const TFunkstellensatz& satz) {
    Stationstexte s;
    for (int k = 1; k <= 32; ++k) s.*FUNKSTELLENSATZ_FELDER[k] = satz.Texte[k];
    return s;
}

TFunkstellensatz Satz_Aus(const Stationstexte& s, int16_t länge_zuerst, int16_t minuten_dezimal) {
    TFunkstellensatz satz;
    for (int k = 1; k <= 32; ++k) satz.Texte[k] = s.*FUNKSTELLENSATZ_FELDER[k];
    satz.Länge_Zuerst = länge_zuerst;
    satz.Minuten_Dezimal = minuten_dezimal;
    return satz;
}

std::string Stationsdatei_Pfad() { return Im_Arbeitsordner("Station_data/Stations.dat"); }
std::string Stationsdatei_Temp_Pfad() { return Im_Arbeitsordner("Station_data/Stations.tmp"); }

namespace {

constexpr int ITEMS = 34;
using Rohsatz = std::array<std::string, ITEMS + 1>;  // items 1..34 as read, element 0 unused

std::string Ohne_Anführungszeichen(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != '"') s += c;
    return s;
}

// One record line from its item texts: 1 to 32 quoted; 33 and 34 bare when they are numbers (the
// program writes nothing else there), else quoted, so that no text of a damaged record can split
// into two items when it is written back.
std::string Rohzeile(const Rohsatz& items) {
    std::string z;
    for (int k = 1; k <= ITEMS; ++k) {
        if (k > 1) z += ',';
        std::string t = Ohne_Anführungszeichen(items[k]);
        if (k > 32 && Ist_Zahlitem(t) && t.find_first_of(", \t") == std::string::npos) {
            z += t;
        } else {
            z += '"';
            z += t;
            z += '"';
        }
    }
    z += "\r\n";
    return z;
}

Rohsatz Rohsatz_Von(const TFunkstellensatz& satz) {
    Rohsatz r;
    for (int k = 1; k <= 32; ++k) r[k] = satz.Texte[k];
    r[33] = std::to_string(satz.Länge_Zuerst);
    r[34] = std::to_string(satz.Minuten_Dezimal);
    return r;
}

// Item 33 or 34 as its setting. An empty item is 0, as any file field with no number; a text
// that is no number as a whole, or one outside the type, cannot be read.
bool Einstellungsitem(const std::string& item, int16_t& wert) {
    if (item.find_first_not_of(" \t\r\n") == std::string::npos) {
        wert = 0;
        return true;
    }
    int32_t v = 0;
    if (!Ganzzahltext(item, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), v))
        return false;
    wert = static_cast<int16_t>(v);
    return true;
}

bool Satz_Aus_Items(const Rohsatz& r, TFunkstellensatz& satz) {
    for (int k = 1; k <= 32; ++k) satz.Texte[k] = r[k];
    return Einstellungsitem(r[33], satz.Länge_Zuerst) && Einstellungsitem(r[34], satz.Minuten_Dezimal);
}

// The next 34 items; false at the end of the text or when the record is broken off.
bool Items_Lesen(ItemLeser& leser, Rohsatz& r) {
    for (int k = 1; k <= ITEMS; ++k)
        if (!leser.Lesen(r[k])) return false;
    return true;
}

// What a change of the file needs to know of it as it stands: how many whole records it holds,
// whether it ends on a whole record, and whether its last line is ended.
struct Dateibefund {
    bool ganz = true;
    bool zeilenende = true;
    size_t sätze = 0;
};

// Goes through the whole records of the text (as texts), one at a time, so that a large file
// is never held twice as records.
template <class F>
Dateibefund Text_Durchgehen(const std::string& text, F&& je_satz) {
    Dateibefund b;
    b.zeilenende = text.empty() || text.back() == '\r' || text.back() == '\n';
    ItemLeser leser(text);
    Rohsatz r;
    int k = 0;
    while (!leser.Ende()) {
        // an item cut off by the end of the file (an open quote) also breaks the last record
        if (!leser.Lesen(r[k + 1])) {
            b.ganz = false;
            break;
        }
        if (++k == ITEMS) {
            je_satz(r, b.sätze++);
            k = 0;
        }
    }
    if (k != 0) b.ganz = false;
    return b;
}

// The file's whole records, each written as one line, leaving out the record `ohne` (0-based).
std::string Ganze_Sätze(const std::string& text, size_t ohne = SIZE_MAX) {
    std::string inhalt;
    inhalt.reserve(text.size());
    Text_Durchgehen(text, [&](const Rohsatz& r, size_t n) {
        if (n != ohne) inhalt += Rohzeile(r);
    });
    return inhalt;
}

// The temporary file of a rewrite beside the file itself: Stations.tmp beside Stations.dat, and
// beside a file a link leads to its own name with ".tmp" in place of ".dat" (or added to it).
std::string Hilfsdatei_Zu(const std::string& ziel) {
    if (ziel.size() > 4 && ziel.compare(ziel.size() - 4, 4, ".dat") == 0) return ziel.substr(0, ziel.size() - 4) + ".tmp";
    return ziel + ".tmp";
}

// The message of a catalogue that is not rewritten or appended to because it cannot be read whole.
std::string Nicht_Lesbar(const std::string& datei) { return Dateimeldung(268, datei, true); }

// Rewrites the locked file with the text (see Stationsdatei_Ersetzen).
int Ersetzen_Gesperrt(Dateisperre& sperre, const std::string& utf8_inhalt) {
    switch (Gesperrt_Ersetzen(sperre, Hilfsdatei_Zu(sperre.Ziel()), Textdatei_Bytes(utf8_inhalt),
                              Stationsdatei_Vor_Umbenennen)) {
    case Gesperrt_Ersetzt::Ersetzt: return 0;
    case Gesperrt_Ersetzt::Nicht_Angelegt: return 328;
    case Gesperrt_Ersetzt::Fehlgeschlagen: return 329;
    }
    return 329;
}

// Appends the bytes to the locked file (see Gesperrt_Anhängen). 0 when appended, else the
// language text of the failure: 458 the file cannot be opened for writing, 459 the record could
// not be written.
int Anhängen_Gesperrt(const Dateisperre& sperre, std::string_view bytes) {
    switch (Gesperrt_Anhängen(sperre, bytes)) {
    case Anhängung::Angehängt: return 0;
    case Anhängung::Nicht_Zu_Öffnen: return 458;
    case Anhängung::Schreibfehler: return 459;
    }
    return 459;
}

// Saves the pattern of one "CAT" plane under its name when no file of that name exists, written as
// the import writes its files (no half-written file ever stands under the name); false (after the
// message) when it could not be saved.
bool Muster_Sichern(const std::string& name, const Diagrammtabelle& tabelle) {
    const std::string pfad = Antennenkatalog_Pfad(name);
    switch (Datei_Neu_Anlegen(pfad, Antennenkatalogdatei_Text(tabelle.data(), tabelle.size()))) {
    case Neuanlage::Angelegt:
    case Neuanlage::Vorhanden:  // a file of that name, even one made just now, is never overwritten
        return true;
    case Neuanlage::Fehler:  // also a name that would leave the folder: it cannot be created there
        Meldung(Öffnen_Meldung(name + ".dat", true));
        return false;
    case Neuanlage::Schreibfehler:
        Meldung(Schreiben_Meldung(name + ".dat", true));
        return false;
    }
    return false;
}

// True when the record read from the file is the record in memory: every text and both settings.
bool Gleich(const Rohsatz& r, const TFunkstellensatz& satz) {
    for (int k = 1; k <= 32; ++k)
        if (r[k] != satz.Texte[k]) return false;
    int16_t länge_zuerst = 0, minuten_dezimal = 0;
    return Einstellungsitem(r[33], länge_zuerst) && Einstellungsitem(r[34], minuten_dezimal) &&
           länge_zuerst == satz.Länge_Zuerst && minuten_dezimal == satz.Minuten_Dezimal;
}

}  // namespace

std::string Satzzeile(const TFunkstellensatz& satz) { return Rohzeile(Rohsatz_Von(satz)); }

int Stationsdatei_Ersetzen(const std::string& utf8_inhalt) {
    Dateisperre sperre;
    if (sperre.Sperren(Stationsdatei_Pfad(), true) != Dateisperre::Stand::Gesperrt) return 328;
    return Ersetzen_Gesperrt(sperre, utf8_inhalt);
}

void Funkstellenkatalog_Lesen() {
    auto& k = Funkstellenkatalog;
    k.Katalog_Anzahl = 0;
    // read once: both passes see the same file
    const auto text = Textdatei_Lesen(Stationsdatei_Pfad(), STATIONSDATEI_HÖCHSTGRÖSSE);
    if (!text) return;

    // counting pass: whole records of 34 items, as texts
    int32_t anzahl = 0;
    {
        ItemLeser zähler(*text);
        Rohsatz r;
        while (anzahl < std::numeric_limits<int32_t>::max() && Items_Lesen(zähler, r)) ++anzahl;
    }
    k.Katalog_Anzahl = anzahl;
    if (anzahl == 0) return;

    k.Sätze.assign(static_cast<size_t>(anzahl) + 1, TFunkstellensatz{});
    k.Katalog_Namen.assign(static_cast<size_t>(anzahl) + 1, std::string());

    // reading pass: a setting that is no number ends it, the records after it stay empty
    ItemLeser leser(*text);
    Rohsatz r;
    for (int32_t i = 1; i <= anzahl; ++i) {
        TFunkstellensatz satz;
        if (!Items_Lesen(leser, r) || !Satz_Aus_Items(r, satz)) return;
        k.Katalog_Namen[i] = satz.Texte[1];
        k.Sätze[i] = std::move(satz);
    }
}

namespace {

// The messages of a change, shown once the file's lock is given up: a message box waits for the
// user, and another instance must not wait for the lock meanwhile.
using Meldungen = std::vector<std::string>;

// The append itself, under the lock (see Funkstelle_In_Katalog); false when it failed.
bool Satz_Anfügen(const TFunkstellensatz& satz, Meldungen& meldungen) {
    const std::string datei = Stationsdatei_Pfad();
    // The whole change is done under the file's lock and from the file as it is now, so that
    // what another instance stored or deleted meanwhile stays as it left it.
    Dateisperre sperre;
    if (sperre.Sperren(datei, true) != Dateisperre::Stand::Gesperrt) {
        meldungen.push_back(Sprachtexte[458]);
        return false;
    }
    // a file that cannot be read whole is never rewritten, nor appended to unseen
    auto text = Textdatei_Lesen(sperre.Deskriptor(), STATIONSDATEI_HÖCHSTGRÖSSE);
    if (!text) {
        meldungen.push_back(Nicht_Lesbar(datei));
        return false;
    }

    // A record broken off at the end would take the first items of the new one and shift all
    // that follow: the file is first rewritten from its whole records.
    const Dateibefund befund = Text_Durchgehen(*text, [](const Rohsatz&, size_t) {});
    std::string vorspann;
    if (!befund.ganz) {
        *text = Ganze_Sätze(*text);
        if (const int fehler = Ersetzen_Gesperrt(sperre, *text); fehler != 0) {
            meldungen.push_back(Sprachtexte[fehler]);
            return false;
        }
        meldungen.push_back("Der letzte Satz der Datei '" + datei +
                            "' war unvollständig; die Datei wurde ohne ihn neu geschrieben.");
    } else if (!befund.zeilenende) {
        vorspann = "\r\n";  // the last record stays whole and the new one starts on its own line
    }

    const std::string zeile = vorspann + Satzzeile(satz);
    const bool nur_ascii =
        std::all_of(zeile.begin(), zeile.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII is the same bytes in either encoding the file may have: appended. One file has one
    // encoding, Windows-1252 while it holds every name, else UTF-8 as a whole: a record with
    // other characters is therefore written with the file's text anew.
    int fehler = 0;
    if (nur_ascii) fehler = Anhängen_Gesperrt(sperre, zeile);
    else if ((fehler = Ersetzen_Gesperrt(sperre, *text + zeile)) != 0) fehler = fehler == 328 ? 458 : 459;
    if (fehler != 0) {
        meldungen.push_back(Sprachtexte[fehler]);
        return false;
    }
    return true;
}

// The delete itself, under the lock (see Katalogsatz_Löschen); false when it failed.
bool Satz_Entfernen(const TFunkstellensatz& gewählt, int32_t nummer, Meldungen& meldungen) {
    const std::string datei = Stationsdatei_Pfad();
    Dateisperre sperre;
    const Dateisperre::Stand stand = sperre.Sperren(datei, false);
    if (stand == Dateisperre::Stand::Fehler) {
        meldungen.push_back(Nicht_Lesbar(datei));
        return false;
    }
    std::optional<std::string> text;
    if (stand == Dateisperre::Stand::Gesperrt) {
        text = Textdatei_Lesen(sperre.Deskriptor(), STATIONSDATEI_HÖCHSTGRÖSSE);
        if (!text) {
            meldungen.push_back(Nicht_Lesbar(datei));
            return false;
        }
    }
    // The record is looked for in the file as it is now (another instance may have stored or
    // deleted records since the window's reading): at its number when it is still there, else
    // the first record equal to it in every item. A broken record at the end is dropped.
    const size_t an_der_stelle = static_cast<size_t>(nummer) - 1;
    size_t treffer = SIZE_MAX;
    if (text)
        Text_Durchgehen(*text, [&](const Rohsatz& r, size_t n) {
            if (treffer != an_der_stelle && (treffer == SIZE_MAX || n == an_der_stelle) && Gleich(r, gewählt))
                treffer = n;
        });
    if (treffer == SIZE_MAX) {
        // gone already: said so, and the catalogue shows the file as it is
        meldungen.push_back(Sprachtexte[329]);
        return true;
    }
    if (const int fehler = Ersetzen_Gesperrt(sperre, Ganze_Sätze(*text, treffer)); fehler != 0) {
        meldungen.push_back(Sprachtexte[fehler]);
        return false;
    }
    return true;
}

}  // namespace

void Funkstelle_In_Katalog() {
    const int i = Laufparameter.Aktuelle_Funkstelle;
    const TFunkstellensatz satz = Satz_Aus(Stationstexte_Von(i), Programmeinstellungen.Länge_Zuerst,
                                           Programmeinstellungen.Minuten_Dezimal);
    Meldungen meldungen;
    const bool angefügt = Satz_Anfügen(satz, meldungen);
    for (const std::string& m : meldungen) Meldung(m);
    if (!angefügt) return;

    // the catalogue patterns, horizontal first: with the same name in both planes the vertical
    // one then finds the file and writes nothing; saved under the names the record holds, so
    // that a take-over of the record finds them
    const auto& f = Funkstelle;
    if (f.Diagrammart_Horizontal[i] == "CAT" &&
        !Muster_Sichern(Ohne_Anführungszeichen(satz.Texte[31]), Antennendiagramme.Katalogdiagramm_Horizontal))
        return;
    if (f.Diagrammart_Vertikal[i] == "CAT" &&
        !Muster_Sichern(Ohne_Anführungszeichen(satz.Texte[32]), Antennendiagramme.Katalogdiagramm_Vertikal))
        return;

    Funkstellenkatalog_Lesen();
}

bool Katalogsatz_Löschen() {
    const auto& k = Funkstellenkatalog;
    const int32_t s = k.Katalog_Auswahl;
    if (s < 1 || s > k.Katalog_Anzahl || s >= static_cast<int32_t>(k.Sätze.size())) return false;
    Meldungen meldungen;
    const bool gelöscht = Satz_Entfernen(k.Sätze[s], s, meldungen);
    for (const std::string& m : meldungen) Meldung(m);
    if (!gelöscht) return false;
    Funkstellenkatalog_Lesen();
    return true;
}
