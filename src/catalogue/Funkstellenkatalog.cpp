#include "catalogue/Funkstellenkatalog.h"

#include <limits>
#include <string>

#include "platform/Items.h"
#include "startup/Dateizahlen.h"
#include "startup/Ordner.h"
#include "startup/Records.h"

namespace {

constexpr int ITEMS = 34;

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

}  // namespace

void Funkstellenkatalog_Lesen() {
    auto& k = Funkstellenkatalog;
    k.Katalog_Anzahl = 0;
    const std::string datei = Im_Arbeitsordner("Station_data/Stations.dat");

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
