/*
 * Places and labels the graticule ticks of one map edge. Gitterrand_Berechnen takes the edge's
 * corners, lets Gitterschritt choose a step from their span, and walks from the first multiple of
 * that step towards the far corner, turning each tick into a pixel and a text. Kartengebiet and
 * Bildschirmmaße are only read, so both must be filled before the call.
 */
#include "display/Gitternetz.h"

#include "platform/Zahlen.h"
#include "common/Records.h"

#include <cmath>
#include <cstdlib>

// Each limit up to 1440 is eight times its step, so about eight steps fit: 100 minutes give 15.
// Wider spans keep 60 on the left edge and 180 below; only the upper edge reaches 300.
int16_t Gitterschritt(Gitterkante kante, int32_t s) {
    if (s <= 8) return 1;
    if (s <= 16) return 2;
    if (s <= 24) return 3;
    if (s <= 40) return 5;
    if (s <= 80) return 10;
    if (s <= 120) return 15;
    if (s <= 240) return 30;
    if (s <= 480 || kante == Gitterkante::Links) return 60;  // latitude never beyond a degree
    if (s <= 960) return 120;
    if (s <= 1440 || kante == Gitterkante::Unten) return 180;
    return 300;
}

std::string Breitentext(int32_t t) {
    // The sign comes off before the division, so that -90 gives 01°30'S.
    const int32_t a = std::abs(t);
    return Format(a / 60, "00") + "°" + Format(a % 60, "00") + "'" + (t >= 0 ? "N" : "S");
}

std::string Längentext(int32_t t) {
    const int32_t a = std::abs(t);
    return Format(a / 60, "000") + "°" + Format(a % 60, "00") + (t >= 0 ? "'E" : "'W");
}

namespace {

int Ganzteil(double x) { return static_cast<int>(std::trunc(x)); }          // fraction dropped towards zero
int Abrunden(double x) { return static_cast<int>(std::floor(x)); }          // largest whole number not above
float Tickwert(int d, int m) { return static_cast<float>(d + m / 60.0); }

}  // namespace

TGitterrand Gitterrand_Berechnen(Gitterkante kante) {
    const auto& k = Kartengebiet;
    const auto& b = Bildschirmmaße;
    TGitterrand r;

    if (kante == Gitterkante::Links) {
        const double süd = k.Ecke_SW_Breite, nord = k.Ecke_NW_Breite;
        r.Schritt = Gitterschritt(kante, Ganzteil((nord - süd) * 60));
        const int schritt = r.Schritt;
        const double p = (nord - süd) * 60 / b.Bildhöhe;  // minutes per pixel row
        // the minute starts one above the truncated one, so the south edge itself is never a tick
        int d = Ganzteil(süd);
        int m = Ganzteil((süd - d) * 60) + 1;
        while (m % schritt != 0) ++m;
        while (m >= 60) { m -= 60; ++d; }
        for (int i = 0; i < 16; ++i) {
            if (i > 0) {
                m += schritt;
                while (m >= 60) { m -= 60; ++d; }
                // Compared in single precision, so that rounding noise in the doubles hardly drops
                // a tick on the edge itself.
                if (Tickwert(d, m) > static_cast<float>(nord)) break;
            }
            const float t = Tickwert(d, m);
            TGittermarke& g = r.Marken[i];
            g.Stand = TGittermarke::Gezeigt;
            // Rows grow downwards: 20 minutes at 0.1 minutes per row lie 200 rows above the
            // bottom.
            g.Pixel = CInt((b.Bild_Oben + b.Bildhöhe) - Abrunden((t - süd) * 60 / p + 0.5));
            g.Text = Breitentext(60 * d + m);
        }
        return r;
    }

    const bool unten = kante == Gitterkante::Unten;
    const double west = unten ? k.Ecke_SW_Länge : k.Ecke_NW_Länge;
    const double ost = unten ? k.Ecke_SO_Länge : k.Ecke_NO_Länge;
    r.Schritt = Gitterschritt(kante, Ganzteil((ost - west) * 60));
    const int schritt = r.Schritt;
    const double q = (ost - west) * 60 / b.Bildbreite;  // minutes per pixel column
    int d = Ganzteil(west);
    // For a west edge below zero, d and m are both zero or negative, yet the search still runs
    // eastwards: -7.25 gives d -7 and m -16, which step 10 moves to -10.
    int m = Ganzteil((west - d) * 60) + (west >= 0 ? 1 : -1);
    while (m % schritt != 0) ++m;
    if (west >= 0) {
        while (m >= 60) {
            m -= 60;
            ++d;
            if (d == 360) d = 360 - d;
        }
    } else {
        while (m <= -60) {
            m += 60;
            --d;
            if (d <= -180) d += 360;
        }
    }
    for (int i = 0; i < 16; ++i) {
        if (i > 0) {
            m += schritt;
            // While d is negative, m is kept at or below zero: -7 and 10 become -6 and -50, the
            // same total of -410 minutes.
            if (d < 0) {
                while (m > 0) { ++d; m -= 60; }
            } else {
                while (m >= 60) { ++d; m -= 60; }
            }
            if (Tickwert(d, m) > static_cast<float>(ost)) break;
        }
        const float t = Tickwert(d, m);
        TGittermarke& g = r.Marken[i];
        g.Pixel = CInt(Abrunden((t - west) * 60 / q + 0.5) + b.Bild_Links);
        g.Text = Längentext(60 * d + m);
        // with a west edge below zero the first tick can lie up to a minute west of the map
        g.Stand = (i == 0 && g.Pixel <= b.Bild_Links) ? TGittermarke::Verdeckt : TGittermarke::Gezeigt;
    }
    return r;
}
