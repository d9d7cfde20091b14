#include "engine/Geländeraster.h"

#include "engine/Fortschrittsanzeige.h"
#include "engine/Geländekachel.h"
#include "platform/Dateipfade.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "common/Helfer.h"
#include "common/Records.h"

#include <cmath>

namespace {

Fortschrittsanzeige stille_anzeige;
Fortschrittsanzeige* anzeige_aktuell = &stille_anzeige;

int Abrunden(double x) { return static_cast<int>(std::floor(x)); }

// Samples per block side that the grid takes at a step: row factor and column factor.
int Zeilenfaktor(int schritt_breite) {
    switch (schritt_breite) {
        case 3: return 1;
        case 6: return 2;
        case 12: return 4;
        default: return 10;  // 30
    }
}
int Spaltenfaktor(int schritt_länge, int art) {
    switch (schritt_länge) {
        case 3: return 1;
        case 6: return art == 6 ? 1 : 2;
        case 12: return art == 6 ? 2 : 4;
        case 30: return art == 6 ? 5 : 10;
        default: return art == 6 ? 10 : 20;  // 60
    }
}

int Halbe_Abgerundet(int summe) { return summe >= 0 ? summe / 2 : (summe - 1) / 2; }

}  // namespace

void Fortschrittsanzeige_Setzen(Fortschrittsanzeige* anzeige) {
    anzeige_aktuell = anzeige ? anzeige : &stille_anzeige;
}
Fortschrittsanzeige& Fortschrittsanzeige_Aktuell() { return *anzeige_aktuell; }

void Geländedaten_Einlesen(int16_t& fehlgeschlagen) {
    fehlgeschlagen = 0;
    Fortschrittsanzeige& anzeige = Fortschrittsanzeige_Aktuell();
    anzeige.Zeigen();

    TKartengebiet& K = Kartengebiet;
    TGeländeraster& G = Geländeraster;
    const std::string& datenpfad = Pfade.Datenpfad;

    Kacheldatei topo, klassen;
    auto abbrechen = [&](const std::string& text) {
        if (!text.empty()) Meldung(text);
        topo.Schließen();
        klassen.Schließen();
        anzeige.Verbergen();
        anzeige.Ereignisse_Verarbeiten();
        fehlgeschlagen = 1;
    };

    // Bounding box of the four corners.
    K.Gebiet_West = K.Ecke_NW_Länge;
    if (K.Ecke_SW_Länge < K.Gebiet_West) K.Gebiet_West = K.Ecke_SW_Länge;
    K.Gebiet_Ost = K.Ecke_NO_Länge;
    if (K.Ecke_SO_Länge > K.Gebiet_Ost) K.Gebiet_Ost = K.Ecke_SO_Länge;
    K.Gebiet_Süd = K.Süd_Breite;
    if (K.Ecke_SW_Breite < K.Gebiet_Süd) K.Gebiet_Süd = K.Ecke_SW_Breite;
    K.Gebiet_Nord = K.Nord_Breite;
    if (K.Ecke_NW_Breite > K.Gebiet_Nord) K.Gebiet_Nord = K.Ecke_NW_Breite;
    // Across the equator the corners are not the widest points: take the points half a side
    // due west and due east of the centre on the equator.
    if (K.Süd_Breite < 0 && K.Nord_Breite > 0) {
        double halbe = Zahlwert(Laufparameter.Seitenlänge_Text) / 2;
        double null_breite = 0, mitte = K.Mitte_Länge, west = 270, ost = 90, breite_aus = 0;
        Neue_Punktkoordinaten(null_breite, mitte, west, halbe, breite_aus, K.Gebiet_West);
        Neue_Punktkoordinaten(null_breite, mitte, ost, halbe, breite_aus, K.Gebiet_Ost);
    }

    // Tiles are named and counted 0..360 only up to the 180 degree meridian; an area across it
    // is refused like one too wide for the grid, and so is one beyond a pole or without numbers.
    if (!(K.Gebiet_West >= -180) || !(K.Gebiet_Ost <= 180) || !(K.Gebiet_Süd >= -90) ||
        !(K.Gebiet_Nord <= 90)) {
        abbrechen(Sprachtexte[454]);
        return;
    }

    // Every terrain tile under the area must exist.
    for (int phi = Abrunden(K.Gebiet_Süd); phi <= Abrunden(K.Gebiet_Nord); ++phi) {
        for (int lam = Abrunden(K.Gebiet_West); lam <= Abrunden(K.Gebiet_Ost); ++lam) {
            if (!Datei_Vorhanden(Datenpfad_Datei(datenpfad, Kachelname("TOPO", lam, phi)))) {
                abbrechen(Sprachtexte[452] + "\n" + Sprachtexte[453]);
                return;
            }
        }
    }

    // Grid steps: at most 4500 columns and 2250 rows of samples.
    double nLon = std::floor((K.Gebiet_Ost - K.Gebiet_West) * 3600) + 1;
    double nLat = std::floor((K.Gebiet_Nord - K.Gebiet_Süd) * 3600) + 1;
    int16_t schritt_länge = 0;
    for (int16_t s : {3, 6, 12, 30, 60}) {
        if (nLon / s <= 4500) {
            schritt_länge = s;
            break;
        }
    }
    if (schritt_länge == 0 || nLat / 30 > 2250) {
        abbrechen(Sprachtexte[454]);
        return;
    }
    int16_t schritt_breite = 30;
    for (int16_t s : {3, 6, 12}) {
        if (nLat / s <= 2250) {
            schritt_breite = s;
            break;
        }
    }
    G.Rasterschritt_Länge = schritt_länge;
    G.Rasterschritt_Breite = schritt_breite;

    // Whole 5' blocks; longitudes counted 0..360 from here on.
    const int phi0 = Abrunden(K.Gebiet_Süd);
    const int r0 = Abrunden((K.Gebiet_Süd - phi0) * 12) + 1;
    const double w = K.Gebiet_West < 0 ? K.Gebiet_West + 360 : K.Gebiet_West;
    const int lam0 = Abrunden(w);
    const int c0 = Abrunden((w - lam0) * 12) + 1;
    const int phi1 = Abrunden(K.Gebiet_Nord);
    const int r1 = Abrunden((K.Gebiet_Nord - phi1) * 12) + 1;
    const double e = K.Gebiet_Ost + 0.01 + (K.Gebiet_Ost < 0 ? 360 : 0);
    int lam1 = Abrunden(e);
    const int c1 = Abrunden((e - lam1) * 12) + 1;
    // An east bound just west of 0 degrees ends in the tile at 0, as the cursor wraps to it.
    lam1 %= 360;
    G.Rasterursprung_Breite = phi0 + (r0 - 1) * 5 / 60.0;
    G.Rasterursprung_Länge = lam0 + (c0 - 1) * 5 / 60.0;

    const int grad_ost = lam1 >= lam0 ? lam1 - lam0 : lam1 + 360 - lam0;
    const int blockspalten = 12 * grad_ost + c1 - c0 + 1;
    const int blockzeilen = 12 * (phi1 - phi0) + r1 - r0 + 1;
    // The grid takes every block and, for the profile lookup, one more row and column at the
    // north and east edges (row 100 and the last column of the edge records).
    if (blockspalten < 1 || blockzeilen < 1 ||
        int64_t(blockzeilen) * (300 / schritt_breite) + 1 > RASTER_ZEILEN ||
        int64_t(blockspalten) * (300 / schritt_länge) + 1 > RASTER_SPALTEN) {
        abbrechen(Sprachtexte[454]);
        return;
    }
    const float schritt_balken = static_cast<float>(0.7 * Bildschirmmaße.Bildschirmhöhe / (double(blockspalten) * blockzeilen));
    float balken = 0;

    static int16_t höhen[101 * 101];
    static int16_t klassen_block[101 * 101];

    int phi = phi0, r = r0, lam = lam0, c = c0;
    int gr = 0, gc = 0;
    int art = 3;
    bool hat_klassen = false;
    bool öffnen = true;
    for (;;) {
        if (öffnen) {
            if (lam == 360) lam = 0;
            art = Kachelart(phi);
            if (!topo.Öffnen(Datenpfad_Datei(datenpfad, Kachelname("TOPO", lam, phi)))) {
                abbrechen(Sprachtexte[455]);
                return;
            }
            std::string morpho_m = Datenpfad_Datei(datenpfad, Kachelname("MORPHO_M", lam, phi));
            hat_klassen = Datei_Vorhanden(morpho_m)
                              ? klassen.Öffnen(morpho_m)
                              : klassen.Öffnen(Datenpfad_Datei(datenpfad, Kachelname("MORPHO", lam, phi)));
            öffnen = false;
        }

        const int satz = (r - 1) * 12 + c;
        const int satzlänge = Satzlänge(art);
        if (!topo.Satz_Lesen(satz, satzlänge, höhen)) {
            abbrechen(Sprachtexte[456]);
            return;
        }
        if (hat_klassen && !klassen.Satz_Lesen(satz, satzlänge, klassen_block)) {
            klassen.Schließen();
            hat_klassen = false;
        }

        // Copy the block; the edge blocks also give the row or column on their far edge.
        const int fr = Zeilenfaktor(schritt_breite);
        const int fc = Spaltenfaktor(schritt_länge, art);
        const int spalten = Kachelspalten(art);
        const int y_ende = (phi == phi1 && r == r1) ? 100 : 99;
        const int x_ende = (lam == lam1 && c == c1) ? spalten - 1 : spalten - 2;
        const bool mitten = schritt_länge == 3 && art == 6;
        const int gr0 = gr, gc0 = gc;
        for (int y = 0; y <= y_ende; y += fr) {
            gc = gc0;
            const int16_t* hz = höhen + y * spalten;
            const int16_t* mz = klassen_block + y * spalten;
            for (int x = 0; x <= x_ende; x += fc) {
                const size_t stelle = TGeländeraster::Stelle(gr, gc);
                const int16_t m = hat_klassen ? mz[x] : 0;
                G.Höhenraster[stelle] = hz[x];
                G.Morphoraster[stelle] = m;
                if (mitten && x < spalten - 1) {
                    const size_t daneben = stelle + RASTER_ZEILEN;
                    G.Höhenraster[daneben] = static_cast<int16_t>(Halbe_Abgerundet(hz[x + 1] + hz[x]));
                    G.Morphoraster[daneben] = m;
                    ++gc;
                }
                ++gc;
            }
            ++gr;
        }

        balken += schritt_balken;
        if (std::floor(balken) > 1) anzeige.Balken(static_cast<int32_t>(std::floor(balken)));
        anzeige.Ereignisse_Verarbeiten();

        if (lam != lam1 || c != c1) {
            // next block to the east, on the same grid rows
            ++c;
            gr = gr0;
            if (c <= 12) continue;
            c = 1;
            ++lam;
            topo.Schließen();
            klassen.Schließen();
            öffnen = true;
            continue;
        }
        if (phi == phi1 && r == r1) break;
        // next block row, north of the finished one
        ++r;
        gc = 0;
        c = c0;
        if (r > 12) {
            r = 1;
            ++phi;
            topo.Schließen();
            klassen.Schließen();
            lam = lam0;
            öffnen = true;
            continue;
        }
        if (lam == lam0) continue;
        topo.Schließen();
        klassen.Schließen();
        lam = lam0;
        öffnen = true;
    }

    topo.Schließen();
    klassen.Schließen();
    anzeige.Verbergen();
    anzeige.Ereignisse_Verarbeiten();
}
