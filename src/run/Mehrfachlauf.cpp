/*
 * Works out what a several-station run needs beyond its station passes: the common map area, the
 * station pixels on it, and for a cell the strongest value and the interference class.
 * Mehrfachgebiet_Berechnen comes first, because Senderpixel_Suchen reads the frame it leaves in
 * Kartengebiet, together with Grad_pro_Pixel, which must be set by then. The cell functions only
 * combine the layers of Ergebnisraster, so the station passes must have filled these before.
 */
#include "run/Mehrfachlauf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Profil.h"
#include "platform/Zahlen.h"
#include "run/Ergebnisdateien.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "common/Helfer.h"
#include "common/Records.h"

namespace {

// Bearings in degrees, clockwise from north.
constexpr double NORD = 0, OST = 90, SÜD = 180, WEST = 270;

// The stations of the run whose layers the grids hold.
int Stationen_Im_Raster() { return std::min<int>(Laufparameter.Anzahl_Funkstellen, Ergebnisraster.Stationen); }

}  // namespace

bool Mehrfachgebiet_Berechnen(double rand) {
    TKartengebiet& K = Kartengebiet;
    const TFunkstelle& F = Funkstelle;
    const double W = Bildschirmmaße.Bildbreite, H = Bildschirmmaße.Bildhöhe;
    const int n = Laufparameter.Anzahl_Funkstellen;

    double b_min = F.Breite_Dezimal[0], b_max = b_min, l_min = F.Länge_Dezimal[0], l_max = l_min;
    for (int i = 1; i < n && i < MAX_FUNKSTELLEN; ++i) {
        if (F.Breite_Dezimal[i] < b_min) b_min = F.Breite_Dezimal[i];
        if (F.Breite_Dezimal[i] > b_max) b_max = F.Breite_Dezimal[i];
        if (F.Länge_Dezimal[i] < l_min) l_min = F.Länge_Dezimal[i];
        if (F.Länge_Dezimal[i] > l_max) l_max = F.Länge_Dezimal[i];
    }
    double nord_süd, ost_west;
    Entfernung_Berechnen(b_min, l_min, b_max, l_min, nord_süd);
    // east-west on the parallel of the box nearest the equator, where it is widest
    const double bezug = b_min >= 0 ? b_min : (b_max >= 0 ? 0.0 : b_max);
    // With latitudes from -10 to 20 the reference is 0, with -30 to -10 it is -10.
    Entfernung_Berechnen(bezug, l_min, bezug, l_max, ost_west);
    nord_süd += 2 * rand;
    ost_west += 2 * rand;

    K.km_pro_Pixel = ost_west / W;
    // The larger pixel size wins, so both extents fit: 300 km on 1000 pixels gives 0.3, but 400 km
    // on 800 rows needs 0.5, and the map becomes 500 by 400 km.
    if (H * K.km_pro_Pixel < nord_süd) K.km_pro_Pixel = nord_süd / H;
    if (W * K.km_pro_Pixel > GRÖSSTE_GEBIETSSEITE || H * K.km_pro_Pixel > GRÖSSTE_GEBIETSSEITE) return false;

    Laufparameter.Seitenlänge_Text = Format(W * K.km_pro_Pixel, "##00");
    K.Mitte_Länge = (l_max + l_min) / 2;
    const double mitte_breite = (b_max + b_min) / 2, halbe_höhe = H * K.km_pro_Pixel / 2;
    double l;
    // Half the map height is walked south and north from the middle of the box, which keeps the
    // stations centred; the longitude returned in l is not used.
    Neue_Punktkoordinaten(mitte_breite, K.Mitte_Länge, SÜD, halbe_höhe, K.Süd_Breite, l);
    Neue_Punktkoordinaten(mitte_breite, K.Mitte_Länge, NORD, halbe_höhe, K.Nord_Breite, l);

    // the corners lie half the rounded width off the central meridian
    const double halb = Zahlwert(Laufparameter.Seitenlänge_Text) / 2;
    // halb is read back from the text, so the corners match the width shown: 347.6 km becomes 348
    // and puts them 174 km from the meridian.
    Neue_Punktkoordinaten(K.Nord_Breite, K.Mitte_Länge, WEST, halb, K.Ecke_NW_Breite, K.Ecke_NW_Länge);
    Neue_Punktkoordinaten(K.Nord_Breite, K.Mitte_Länge, OST, halb, K.Ecke_NO_Breite, K.Ecke_NO_Länge);
    Neue_Punktkoordinaten(K.Süd_Breite, K.Mitte_Länge, WEST, halb, K.Ecke_SW_Breite, K.Ecke_SW_Länge);
    Neue_Punktkoordinaten(K.Süd_Breite, K.Mitte_Länge, OST, halb, K.Ecke_SO_Breite, K.Ecke_SO_Länge);
    return true;
}

void Senderpixel_Suchen(int16_t i) {
    const TKartengebiet& K = Kartengebiet;
    TFunkstelle& F = Funkstelle;
    const int16_t W = Bildschirmmaße.Bildbreite, H = Bildschirmmaße.Bildhöhe;
    const double halbe_breite = W / 2.0;
    const int16_t mitte = CInt(halbe_breite);
    const double breite = F.Breite_Dezimal[i], länge = F.Länge_Dezimal[i];

    // Compared with degrees of latitude in the middle column, but with km in the search over the
    // half map.
    double best = 1000;
    F.Sender_X[i] = 0;
    F.Sender_Y[i] = 0;
    if (länge == K.Mitte_Länge) {
        // down the middle column, until the rows move away from the station again
        F.Sender_X[i] = mitte;
        for (int16_t y = 0; y <= H; ++y) {
            const double d = std::fabs(K.Nord_Breite - y * K.Grad_pro_Pixel - breite);
            if (d < best) {
                F.Sender_Y[i] = y;
                best = d;
            } else if (d > best) {
                // Going down, the distance falls and then rises, so the first rise ends the
                // search; an equal distance goes on and keeps the upper row.
                break;
            }
        }
        return;
    }
    const bool östlich = länge > K.Mitte_Länge;
    const int16_t von = östlich ? mitte : 0, bis = östlich ? W : mitte;
    for (int16_t x = von; x <= bis; ++x) {
        // Distance from the central meridian, positive on either side because the bearing carries
        // the direction: with 1000 columns of 0.5 km, x = 600 lies 50 km east and x = 400 lies 50
        // km west.
        const double abstand = (östlich ? x - halbe_breite : halbe_breite - x) * K.km_pro_Pixel;
        for (int16_t y = 0; y <= H; ++y) {
            double b, l, d;
            Neue_Punktkoordinaten(K.Nord_Breite - y * K.Grad_pro_Pixel, K.Mitte_Länge, östlich ? OST : WEST, abstand, b, l);
            Entfernung_Berechnen(b, l, breite, länge, d);
            if (d < best) {
                best = d;
                F.Sender_X[i] = x;
                F.Sender_Y[i] = y;
            }
        }
    }
}

float Stärkster_Wert(int16_t spalte, int16_t zeile) {
    float m = -9999.9f;
    // Bounded by the layers the grids really hold, which may be fewer than the run's stations.
    for (int i = 0; i < Stationen_Im_Raster(); ++i) {
        const float v = Ergebnisraster.Wert(i, spalte, zeile);
        if (v > m) m = v;
    }
    return m;
}

TStörungszelle Störung_Bewerten(int16_t spalte, int16_t zeile) {
    TStörungszelle z;
    // NaN stands for no rival on the same frequency and remains when the loop below finds none.
    z.Abstand = std::numeric_limits<float>::quiet_NaN();
    const int n = Stationen_Im_Raster();
    for (int j = 0; j < n; ++j) {
        const float v = Ergebnisraster.Wert(j, spalte, zeile);
        if (v > z.Bestwert) {
            z.Bestwert = v;
            z.Bester = static_cast<int16_t>(j);
        }
    }
    if (z.Bester < 0) return z;  // nobody reaches the cell: not served, nothing to interfere with

    const bool versorgt = z.Bestwert > Laufparameter.Schwelle1;
    const float schutzabstand = static_cast<float>(Laufparameter.Schutzabstand_dB);
    // Relies on the return above: with Bester at -1 this would read in front of the array.
    const int32_t frequenz = Funkstelle.Frequenz_MHz[z.Bester];
    bool gestört = false;
    for (int k = 0; k < n; ++k) {
        if (k == z.Bester || Funkstelle.Frequenz_MHz[k] != frequenz) continue;
        const float d = std::fabs(z.Bestwert - Ergebnisraster.Wert(k, spalte, zeile));
        // The first rival needs the NaN test, because a comparison with NaN is false and Abstand
        // would never be replaced.
        if (std::isnan(z.Abstand) || d < z.Abstand) z.Abstand = d;
        // With a protection ratio of 10 dB and a best value of 60, a rival at 55 is 5 dB away and
        // interferes, one at 48 does not; exactly 10 dB is enough.
        if (schutzabstand > d) gestört = true;
    }
    // Interference counts only where the cell is served; an unserved cell stays 1 although its
    // Abstand is still filled in.
    z.Klasse = versorgt ? (gestört ? 12 : 11) : 1;
    return z;
}

void Maximumzelle(const TZellort& ort, TZellergebnis& z) {
    const float m = Stärkster_Wert(ort.Lauf_Spalte, ort.Lauf_Zeile);
    // A context of its own with just the pass mark set, so threads computing cells share nothing
    // here.
    TDurchgangskontext k;
    k.Funkstelle = -1;
    Zellenposition_Von(k, ort, z.Breite, z.Länge);
    z.Feldwert = m;
    z.Klasse = Wertklasse(m);
}

void Störungszelle(const TZellort& ort, TZellergebnis& z) {
    const TStörungszelle s = Störung_Bewerten(ort.Lauf_Spalte, ort.Lauf_Zeile);
    TDurchgangskontext k;
    k.Funkstelle = -2;
    Zellenposition_Von(k, ort, z.Breite, z.Länge);
    // May be NaN; Shapezahlen_Vorbereiten then leaves the text empty and the table field is
    // written as null.
    z.Feldwert = s.Abstand;
    z.Klasse = s.Klasse;
}

std::string Maximumbild_Datei(const char* endung) { return Pfade.Ergebnispfad + "/QUOR_sum_values." + endung; }
std::string Störungsbild_Datei(const char* endung) { return Pfade.Ergebnispfad + "/QUOR_interfere_values." + endung; }
