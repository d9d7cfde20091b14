#include "engine/Profil.h"

#include "engine/Geländeraster.h"
#include "engine/Pfadprofil.h"
#include "platform/Zahlen.h"
#include "common/Helfer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A whole number of metres as Integer; out-of-range values are held at the type's limits, as CInt does.
inline int16_t Ganzzahl(double ganz) {
    if (ganz >= 32767) return 32767;
    if (ganz <= -32768) return -32768;
    if (!(ganz == ganz)) return 0;
    return static_cast<int16_t>(ganz);
}

// floor(x) without the library's call: baseline x86-64 has no rounding instruction, and the
// lookup takes three per point. The conversion truncates towards zero and is exact for every
// |x| < 2^52, where every double that is not a whole number lies too; one below it when it went up.
// Larger magnitudes, infinities and NaN go to the library. The only difference is the sign of a
// zero (floor(-0.0) is -0.0, this gives +0.0), which no caller sees: each converts to an integer.
inline double Abrunden(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return std::floor(x);
    const double t = static_cast<double>(static_cast<int64_t>(x));
    return t > x ? t - 1.0 : t;
}

// The grid lookup with the grid's steps and origin taken once; Höhe_Morpho_Punkt makes one per
// call, the profile one per path, so both compute exactly alike.
class Rasterabfrage {
public:
    explicit Rasterabfrage(const TGeländeraster& g)
        : h_(g.Höhenraster.data()), m_(g.Morphoraster.data()),
          sl_(g.Rasterschritt_Länge), sb_(g.Rasterschritt_Breite),
          ub_(g.Rasterursprung_Breite), ul_(g.Rasterursprung_Länge), ul_ost_(ul_ > 180) {}

    void Punkt(double lat, double lon, int16_t& höhe, int16_t& klasse) const {
        Wert(Ort(lat, lon), höhe, klasse);
    }

    // The points 0 .. n - 1 (at most GRUPPE): first every point's place in the grid, then the
    // reads. A point's place is a chain of divisions and roundings that waits for its operands;
    // the places of different points do not depend on each other and overlap.
    static constexpr int GRUPPE = 64;
    void Punkte(int n, const double* lat, const double* lon, int16_t* höhe, int16_t* klasse) const {
        Stelle orte[GRUPPE];
        for (int k = 0; k < n; ++k) orte[k] = Ort(lat[k], lon[k]);
        for (int k = 0; k < n; ++k) Wert(orte[k], höhe[k], klasse[k]);
    }

private:
    // Where a point reads: the south-west sample and the fractions towards the next ones.
    struct Stelle {
        size_t s00 = 0;
        double fx = 0, fy = 0;
        bool gültig = false;  // false for latitudes outside -90..90
    };

    Stelle Ort(double lat, double lon) const {
        Stelle o;
        if (lat < -90 || lat > 90) return o;
        double l = lon;
        while (l > 360) l -= 360;
        while (l < 0) l += 360;
        // An area across the 0 meridian has its origin west of it (above 180).
        const double cs = (l <= 180 && ul_ost_) ? (l - (ul_ - 360)) * 3600 : (l - ul_) * 3600;
        const double rs = (lat - ub_) * 3600;
        // South or west of the origin the first samples extrapolate; the far edges of the
        // grids do the same, so no point reads outside them.
        double cf = Abrunden(cs / sl_), rf = Abrunden(rs / sb_);
        if (!(cf >= 0)) cf = 0;
        if (!(rf >= 0)) rf = 0;
        if (cf > RASTER_SPALTEN - 2) cf = RASTER_SPALTEN - 2;
        if (rf > RASTER_ZEILEN - 2) rf = RASTER_ZEILEN - 2;
        const int c = static_cast<int>(cf), r = static_cast<int>(rf);
        o.s00 = TGeländeraster::Stelle(r, c);
        o.fx = (cs - c * sl_) / sl_;
        o.fy = (rs - r * sb_) / sb_;
        o.gültig = true;
        return o;
    }

    void Wert(const Stelle& o, int16_t& höhe, int16_t& klasse) const {
        höhe = 0;
        klasse = 0;
        if (!o.gültig) return;
        const size_t s00 = o.s00;
        const size_t s10 = s00 + RASTER_ZEILEN, s01 = s00 + 1, s11 = s10 + 1;
        const int z00 = h_[s00], z10 = h_[s10], z01 = h_[s01], z11 = h_[s11];
        const double fx = o.fx, fy = o.fy;
        const float süd = static_cast<float>(z00 + (z10 - z00) * fx);
        const float nord = static_cast<float>(z01 + (z11 - z01) * fx);
        const float unterschied = nord - süd;
        höhe = Ganzzahl(Abrunden(süd + unterschied * fy + 0.5));
        if (fx < 0.5) klasse = fy < 0.5 ? m_[s00] : m_[s01];
        else klasse = fy < 0.5 ? m_[s10] : m_[s11];
    }

    const int16_t* h_;
    const int16_t* m_;
    int sl_, sb_;
    double ub_, ul_;
    bool ul_ost_;
};

// Sines and cosines of the arcs i x Schrittweite / 111.2 (degrees) that every profile of a step
// value samples at, each computed exactly as the point computation would compute it. One table per
// thread (the workers of a pass each build their own): nothing is shared, and the table grows only
// to the longest path the thread has met.
struct Bogentafel {
    double schritt = -1;
    std::vector<double> sin_bogen{0.0}, cos_bogen{1.0};  // index 0 unused; i = 1 .. size - 1 valid

    void Für(double s, int bis) {
        if (s != schritt) {
            schritt = s;
            sin_bogen.resize(1);
            cos_bogen.resize(1);
        }
        if (static_cast<int>(sin_bogen.size()) > bis) return;
        sin_bogen.reserve(static_cast<size_t>(bis) + 1);
        cos_bogen.reserve(static_cast<size_t>(bis) + 1);
        for (int i = static_cast<int>(sin_bogen.size()); i <= bis; ++i) {
            const double bogen = (i * s) / KM_PRO_GRAD;
            cos_bogen.push_back(Cos_Grad(bogen));
            sin_bogen.push_back(Sin_Grad(bogen));
        }
    }
};
thread_local Bogentafel Bögen;

// Destination points along one bearing from one start. Only the terms that depend on the start
// and the bearing alone are taken once per path, the arcs' sines and cosines come from the table;
// everything else is computed per point in the order of Neue_Punktkoordinaten, so the points are
// the same to the last bit.
//
// A group of points goes through the computation stage by stage (all arc sines, then all sines
// and cosines of the latitudes, then all arc cosines): each point's own chain of square root,
// division and arctangent waits for its operands for most of its length, and the points of a
// stage do not depend on each other, so the processor runs them side by side.
class Zielpunkte {
public:
    static constexpr int GRUPPE = 64;

    Zielpunkte(double breite, double länge, double azimut)
        : breite_(breite), länge_(länge), azimut_(azimut) {
        sin_breite_ = Sin_Grad(breite_);
        cos_breite_ = Cos_Grad(breite_);
        cos_azimut_ = Cos_Grad(azimut_);
    }

    // The points i = von .. bis - 1 (at most GRUPPE) at distances i x schritt, whose arcs have
    // the sines and cosines sin_b[i], cos_b[i], into breite[i - von] and länge[i - von]. An
    // argument outside -1..1 throws as ArcSin or ArcCos would, before any point is handed out.
    void Punkte(int von, int bis, double schritt, const double* sin_b, const double* cos_b, double* breite,
                double* länge) const {
        const int n = bis - von;
        bool nah[GRUPPE];  // the start point itself, as at distances of at most 0.0001 km
        double x[GRUPPE], q[GRUPPE];
        bool bereich = true;
        for (int k = 0; k < n; ++k) {
            const int i = von + k;
            nah[k] = i * schritt <= 0.0001;
            double s = sin_breite_ * cos_b[i] + cos_breite_ * sin_b[i] * cos_azimut_;
            if (s > 1) s = 1;
            if (s < -1) s = -1;
            if (nah[k]) s = 0;
            bereich = bereich && s >= -1.0 && s <= 1.0;
            x[k] = s;
            q[k] = s / std::sqrt(1.0 - s * s);
        }
        if (!bereich) helfer_intern::Bereichsfehler("ArcSin");
        for (int k = 0; k < n; ++k) {
            // ArcSin(s) * 180 / PI_WERT
            const double s = x[k];
            const double bogen = s == 1.0 ? PI_HALBE : s == -1.0 ? -PI_HALBE : std::atan(q[k]);
            breite[k] = bogen * 180 / PI_WERT;
        }
        const bool meridian = azimut_ == 0 || azimut_ == 180 || azimut_ == 360;
        if (!meridian) {
            for (int k = 0; k < n; ++k) {
                const int i = von + k;
                double sin_b2, cos_b2;
                Sin_Cos_Grad(breite[k], sin_b2, cos_b2);
                double c = (cos_b[i] - sin_b2 * sin_breite_) / (cos_b2 * cos_breite_);
                if (c > 1) c = 1;
                if (c < -1) c = -1;
                if (nah[k]) c = 1;
                bereich = bereich && c >= -1.0 && c <= 1.0;
                x[k] = c;
                q[k] = c / std::sqrt(1.0 - c * c);
            }
            if (!bereich) helfer_intern::Bereichsfehler("ArcCos");
            for (int k = 0; k < n; ++k) {
                // ArcCos(c) * 180 / PI_WERT
                const double c = x[k];
                const double bogen = c == 1.0 ? 0.0 : c == -1.0 ? PI_WERT : PI_HALBE - std::atan(q[k]);
                const double dlänge = bogen * 180 / PI_WERT;
                if (azimut_ < 180) länge[k] = länge_ + dlänge;
                else if (azimut_ > 180) länge[k] = länge_ - dlänge;
                else länge[k] = länge_;
            }
        } else {
            for (int k = 0; k < n; ++k) länge[k] = länge_;
        }
        for (int k = 0; k < n; ++k)
            if (nah[k]) {
                breite[k] = breite_;
                länge[k] = länge_;
            }
    }

private:
    double breite_, länge_, azimut_;
    double sin_breite_, cos_breite_, cos_azimut_;
};

// Central angle in degrees between two points that are not identical.
double Winkel(double b1, double l1, double b2, double l2) {
    double dl = l2 - l1;
    double x = Sin_Grad(b1) * Sin_Grad(b2) + Cos_Grad(b1) * Cos_Grad(b2) * Cos_Grad(dl);
    if (x > 1) x = 1;
    if (x < -1) x = -1;
    return ArcCos_Grad(x);
}

}  // namespace

void Entfernung_Berechnen(const double& breite1, const double& länge1, const double& breite2,
                          const double& länge2, double& km) {
    if (länge1 == länge2 && breite1 == breite2) {
        km = 0;
        return;
    }
    km = KM_PRO_GRAD * Winkel(breite1, länge1, breite2, länge2);
}

void Höhe_Morpho_Punkt(const double& breite, const double& länge, int16_t& höhe, int16_t& klasse) {
    Rasterabfrage(Geländeraster).Punkt(breite, länge, höhe, klasse);
}

void Profil_Erstellen(const double& sender_breite, const double& sender_länge,
                      const double& empfänger_breite, const double& empfänger_länge) {
    TPfadprofil& P = Pfadprofil;
    double b1 = sender_breite, l1 = sender_länge, b2 = empfänger_breite, l2 = empfänger_länge;
    if (b1 == b2 && l1 == l2) {
        P.Entfernung = 0;
        P.Azimut = 0;
        P.Profil_Ende = 0;
        return;
    }
    double winkel = Winkel(b1, l1, b2, l2);
    P.Entfernung = KM_PRO_GRAD * winkel;

    double azimut;
    if (l1 == l2) {
        azimut = b1 < b2 ? 0 : 180;
    } else {
        double t = Cos_Grad(b1) * Sin_Grad(winkel);
        if (t == 0) {
            azimut = 0;
        } else {
            double y = (Sin_Grad(b2) - Cos_Grad(winkel) * Sin_Grad(b1)) / t;
            if (y > 1) y = 1;
            if (y < -1) y = -1;
            azimut = ArcCos_Grad(y);
        }
        if (l2 < l1) azimut = 360 - azimut;
    }
    P.Azimut = azimut;

    const Rasterabfrage raster(Geländeraster);
    raster.Punkt(b1, l1, P.Profil_Höhen[0], P.Profil_Morpho[0]);

    const double schritt = P.Schrittweite;
    if (Profil_Behält_Vorgänger(P)) return;

    // The points of the path in groups, each group's points first and then their lookups: the grid
    // reads of a group then wait for memory together instead of one after another between the arc
    // computations. The group's coordinates live on the stack, so each thread has its own.
    int ende = 1;
    while (ende <= 25000 && P.Entfernung - ende * schritt > 0.0001) ++ende;
    Bögen.Für(schritt, ende - 1);
    const double* sin_b = Bögen.sin_bogen.data();
    const double* cos_b = Bögen.cos_bogen.data();
    const Zielpunkte ziel(b1, l1, azimut);
    static_assert(Zielpunkte::GRUPPE == Rasterabfrage::GRUPPE);
    constexpr int GRUPPE = Zielpunkte::GRUPPE;
    double Punkt_Breite[GRUPPE], Punkt_Länge[GRUPPE];
    for (int von = 1; von < ende; von += GRUPPE) {
        const int bis = std::min(ende, von + GRUPPE);
        ziel.Punkte(von, bis, schritt, sin_b, cos_b, Punkt_Breite, Punkt_Länge);
        raster.Punkte(bis - von, Punkt_Breite, Punkt_Länge, P.Profil_Höhen + von, P.Profil_Morpho + von);
    }
    P.Profil_Ende = static_cast<int16_t>(ende);
    raster.Punkt(b2, l2, P.Profil_Höhen[ende], P.Profil_Morpho[ende]);
}
