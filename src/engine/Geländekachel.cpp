/*
 * Names the tile files and reads single records from them. A Kacheldatei owns one file handle;
 * Satz_Lesen seeks from the start of the file each time, so records can be read in any order and
 * after Länge, which moves the position to the end.
 */
#include "engine/Geländekachel.h"

#include "platform/Dateipfade.h"

#include <cstdlib>

int Kachelart(int breitennummer) { return std::abs(breitennummer) >= 50 ? 6 : 3; }

std::string Kachelname(const char* ordner, int längennummer, int breitennummer) {
    int l = längennummer == 360 ? 0 : längennummer;
    char feld[16];
    // Both ways of counting meet in one name: 353 and -7 both give W007, while 180 gives E180 and
    // -180 gives W180.
    if (l >= 0 && l <= 180) std::snprintf(feld, sizeof feld, "E%03d", l);
    else if (l > 180) std::snprintf(feld, sizeof feld, "W%03d", 360 - l);
    else std::snprintf(feld, sizeof feld, "W%03d", -l);
    char breite[16];
    std::snprintf(breite, sizeof breite, "%c%02d", breitennummer >= 0 ? 'N' : 'S', std::abs(breitennummer));
    std::string o = ordner;
    std::string endung = o == "TOPO" ? "3E" : "3M";
    return o + "/" + feld + "/" + feld + breite + "." + std::to_string(Kachelart(breitennummer)) + endung;
}

bool Kacheldatei::Öffnen(const std::string& pfad) {
    // Closes the former file first, so a failed opening leaves nothing open.
    Schließen();
    if (!Datei_Vorhanden(pfad)) return false;  // a folder opens on some systems but cannot be read
    datei_ = std::fopen(pfad.c_str(), "rb");
    return datei_ != nullptr;
}

void Kacheldatei::Schließen() {
    if (datei_) std::fclose(datei_);
    datei_ = nullptr;
}

int64_t Kacheldatei::Länge() {
    if (!datei_ || std::fseek(datei_, 0, SEEK_END) != 0) return -1;
    return std::ftell(datei_);
}

bool Kacheldatei::Satz_Lesen(int satz, int satzlänge, int16_t* ziel) {
    if (!datei_ || satz < 1 || satz > 144) return false;
    unsigned char puffer[SATZLÄNGE_3S];
    // The buffer holds the larger record kind; anything longer is refused before reading.
    if (satzlänge > SATZLÄNGE_3S || satzlänge < 0) return false;
    if (std::fseek(datei_, static_cast<long>(satz - 1) * satzlänge, SEEK_SET) != 0) return false;
    if (std::fread(puffer, 1, satzlänge, datei_) != static_cast<size_t>(satzlänge)) return false;
    // Low byte first, whatever the host's byte order: F1 D8 becomes 0xD8F1, which is -9999.
    for (int i = 0; i < satzlänge / 2; ++i)
        ziel[i] = static_cast<int16_t>(static_cast<uint16_t>(puffer[2 * i] | (puffer[2 * i + 1] << 8)));
    return true;
}
