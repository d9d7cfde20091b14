#include "catalogue/Funkstellenkatalog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Antennendatei.h"
#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "startup/Dateizahlen.h"
#include "startup/Ordner.h"
#include "startup/Records.h"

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

bool Satz_Lesen(ItemLeser& leser, TFunkstellensatz& satz) {
    for (int k = 1; k <= 32; ++k)
        if (!leser.Lesen(satz.Texte[k])) return false;
    int32_t v;
    constexpr int32_t MIN = std::numeric_limits<int16_t>::min(), MAX = std::numeric_limits<int16_t>::max();
    if (!Ganzzahlitem_Lesen(leser, MIN, MAX, v)) return false;
    satz.Länge_Zuerst = static_cast<int16_t>(v);
    if (!Ganzzahlitem_Lesen(leser, MIN, MAX, v)) return false;
    satz.Minuten_Dezimal = static_cast<int16_t>(v);
    return true;
}

// What the append needs to know of the file as it stands: its whole records (as texts), whether
// it ends on a whole record, and whether its last line is ended.
struct Dateibefund {
    bool vorhanden = false;
    bool ganz = true;
    bool zeilenende = true;
    std::vector<Rohsatz> sätze;
};

Dateibefund Datei_Prüfen(const std::string& datei) {
    Dateibefund b;
    auto text = Textdatei_Lesen(datei);
    if (!text) return b;
    b.vorhanden = true;
    b.zeilenende = text->empty() || text->back() == '\r' || text->back() == '\n';
    ItemLeser leser(*text);
    Rohsatz r;
    int k = 0;
    while (!leser.Ende()) {
        // an item cut off by the end of the file (an open quote) also breaks the last record
        if (!leser.Lesen(r[k + 1])) {
            b.ganz = false;
            break;
        }
        if (++k == ITEMS) {
            b.sätze.push_back(r);
            k = 0;
        }
    }
    if (k != 0) b.ganz = false;
    return b;
}

bool Alles_Schreiben(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string Ordner_Von(const std::string& pfad) {
    const size_t p = pfad.find_last_of('/');
    return p == std::string::npos ? std::string(".") : pfad.substr(0, p == 0 ? 1 : p);
}

// Saves the pattern of one "CAT" plane under its name when no file of that name exists, written as
// the import writes its files (no half-written file ever stands under the name); false (after the
// message) when it could not be saved.
bool Muster_Sichern(const std::string& name, const Diagrammtabelle& tabelle) {
    const std::string pfad = Antennenkatalog_Pfad(name);
    const std::string meldung_name = " '" + name + ".dat'.";
    switch (Katalogdatei_Anlegen(pfad, Antennenkatalogdatei_Text(tabelle.data(), tabelle.size()))) {
    case Neuanlage::Angelegt:
    case Neuanlage::Vorhanden:  // a file of that name, even one made just now, is never overwritten
        return true;
    case Neuanlage::Fehler:  // also a name that would leave the folder: it cannot be created there
        Meldung(Sprachtexte[267] + meldung_name);
        return false;
    case Neuanlage::Schreibfehler:
        Meldung(Sprachtexte[275] + meldung_name);
        return false;
    }
    return false;
}

}  // namespace

std::string Satzzeile(const TFunkstellensatz& satz) { return Rohzeile(Rohsatz_Von(satz)); }

int Stationsdatei_Ersetzen(const std::string& utf8_inhalt) {
    constexpr int NICHT_ZU_ÖFFNEN = 328, FEHLGESCHLAGEN = 329;
    const std::string tmp = Stationsdatei_Temp_Pfad(), ziel = Stationsdatei_Pfad();
    // a Stations.tmp left by an earlier failure must not end up in the new file
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return NICHT_ZU_ÖFFNEN;
    const bool geschrieben = Alles_Schreiben(fd, Textdatei_Bytes(utf8_inhalt)) && ::fsync(fd) == 0;
    // a half-written Stations.tmp (a full disk) is not left behind
    if (::close(fd) != 0 || !geschrieben) {
        ::unlink(tmp.c_str());
        return FEHLGESCHLAGEN;
    }
    if (Stationsdatei_Vor_Umbenennen) Stationsdatei_Vor_Umbenennen();
    // the rename replaces Stations.dat in one step: it is the old file or the new one, never less
    if (std::rename(tmp.c_str(), ziel.c_str()) != 0) return FEHLGESCHLAGEN;
    const int ordner = ::open(Ordner_Von(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);  // the rename itself reaches the disk
        ::close(ordner);
    }
    return 0;
}

void Funkstellenkatalog_Lesen() {
    auto& k = Funkstellenkatalog;
    k.Katalog_Anzahl = 0;
    const std::string datei = Stationsdatei_Pfad();

    // counting pass: whole records of 34 items, as texts
    ItemLeser zähler;
    if (!zähler.Öffnen(datei)) return;
    int32_t anzahl = 0;
    for (;;) {
        std::string item;
        int i = 0;
        while (i < ITEMS && zähler.Lesen(item)) ++i;
        if (i < ITEMS) break;
        ++anzahl;
    }
    k.Katalog_Anzahl = anzahl;
    if (anzahl == 0) return;

    k.Sätze.assign(static_cast<size_t>(anzahl) + 1, TFunkstellensatz{});
    k.Katalog_Namen.assign(static_cast<size_t>(anzahl) + 1, std::string());

    // reading pass; the file is opened again, as it may have changed in between
    ItemLeser leser;
    if (!leser.Öffnen(datei)) return;
    for (int32_t i = 1; i <= anzahl; ++i) {
        TFunkstellensatz satz;
        if (!Satz_Lesen(leser, satz)) return;
        k.Katalog_Namen[i] = satz.Texte[1];
        k.Sätze[i] = std::move(satz);
    }
}

void Funkstelle_In_Katalog() {
    const int i = Laufparameter.Aktuelle_Funkstelle;
    const std::string datei = Stationsdatei_Pfad();

    // A record broken off at the end would take the first items of the new one and shift all
    // that follow: the file is first rewritten from its whole records.
    const Dateibefund befund = Datei_Prüfen(datei);
    std::string vorspann;
    if (befund.vorhanden && !befund.ganz) {
        std::string inhalt;
        for (const Rohsatz& r : befund.sätze) inhalt += Rohzeile(r);
        if (const int fehler = Stationsdatei_Ersetzen(inhalt); fehler != 0) {
            Meldung(Sprachtexte[fehler]);
            return;
        }
        Meldung("Der letzte Satz der Datei '" + datei +
                "' war unvollständig; die Datei wurde ohne ihn neu geschrieben.");
    } else if (befund.vorhanden && !befund.zeilenende) {
        vorspann = "\r\n";  // the last record stays whole and the new one starts on its own line
    }

    const TFunkstellensatz satz = Satz_Aus(Stationstexte_Von(i), Programmeinstellungen.Länge_Zuerst,
                                           Programmeinstellungen.Minuten_Dezimal);
    const std::string zeile = vorspann + Satzzeile(satz);
    const bool nur_ascii =
        std::all_of(zeile.begin(), zeile.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (nur_ascii) {
        // the same bytes in either encoding the file may have: appended
        const int fd = ::open(datei.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            Meldung(Sprachtexte[458]);
            return;
        }
        const bool ok = Alles_Schreiben(fd, zeile);
        if (::close(fd) != 0 || !ok) {
            Meldung(Sprachtexte[459]);
            return;
        }
    } else {
        // One file has one encoding: Windows-1252 while it holds every name, else UTF-8 as a
        // whole. A record with other characters is therefore written with the file's text anew.
        std::string inhalt;
        if (befund.vorhanden) {
            const auto text = Textdatei_Lesen(datei);
            if (!text) {
                Meldung(Sprachtexte[458]);
                return;
            }
            inhalt = *text;
        }
        if (const int fehler = Stationsdatei_Ersetzen(inhalt + zeile); fehler != 0) {
            Meldung(Sprachtexte[fehler == 328 ? 458 : 459]);
            return;
        }
    }

    // the catalogue patterns, horizontal first: with the same name in both planes the vertical
    // one then finds the file and writes nothing
    const auto& f = Funkstelle;
    if (f.Diagrammart_Horizontal[i] == "CAT" &&
        !Muster_Sichern(f.Katalogantenne_Horizontal[i], Antennendiagramme.Katalogdiagramm_Horizontal))
        return;
    if (f.Diagrammart_Vertikal[i] == "CAT" &&
        !Muster_Sichern(f.Katalogantenne_Vertikal[i], Antennendiagramme.Katalogdiagramm_Vertikal))
        return;

    Funkstellenkatalog_Lesen();
}

bool Katalogsatz_Löschen() {
    const auto& k = Funkstellenkatalog;
    const int32_t s = k.Katalog_Auswahl;
    if (s < 1 || s > k.Katalog_Anzahl) return false;
    // rebuilt from memory in file order; a broken record at the end of the file is dropped
    std::string inhalt;
    for (int32_t i = 1; i <= k.Katalog_Anzahl && i < static_cast<int32_t>(k.Sätze.size()); ++i)
        if (i != s) inhalt += Satzzeile(k.Sätze[i]);
    if (const int fehler = Stationsdatei_Ersetzen(inhalt); fehler != 0) {
        Meldung(Sprachtexte[fehler]);
        return false;
    }
    Funkstellenkatalog_Lesen();
    return true;
}
