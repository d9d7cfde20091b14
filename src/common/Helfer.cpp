/*
 * Filters typed numbers, computes the logarithm to base 10 and finds the point at a given azimuth
 * and distance on a sphere, with no state kept between calls.
 */
#include "common/Helfer.h"

#include <cmath>
#include <stdexcept>

bool Zahl_Prüfen(const std::string& text, std::string& normalisiert) {
    const std::string getippt = text;  // text and normalisiert may be one string
    normalisiert = getippt;
    if (getippt.empty()) return true;
    size_t komma = normalisiert.find(',');
    // Only the first comma is turned: "1,2,3" becomes "1.2,3" and fails in the loop at the second
    // one.
    if (komma != std::string::npos) normalisiert[komma] = '.';
    size_t punkte = 0;
    for (char c : normalisiert) if (c == '.') ++punkte;
    auto abgelehnt = [&] { normalisiert.clear(); return false; };
    if (punkte > 1) return abgelehnt();
    auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    char erstes = getippt[0];
    if (!(erstes == '-' || erstes == '+' || erstes == '.' || ziffer(erstes))) return abgelehnt();
    if (normalisiert.size() == 1) return true;
    for (size_t i = 1; i < normalisiert.size(); ++i)
        if (!ziffer(normalisiert[i]) && normalisiert[i] != '.') return abgelehnt();
    return true;
}

namespace {
// Rounding can carry a sine or cosine just past 1, for which ArcSin and ArcCos would throw.
double Begrenzt(double x) { return x < -1.0 ? -1.0 : (x > 1.0 ? 1.0 : x); }
}  // namespace

void helfer_intern::Bereichsfehler(const char* name) {
    throw std::domain_error(std::string(name) + ": argument outside -1..1");
}

double Log10(double x) {
    if (!(x > 0.0)) throw std::domain_error("Log10: argument not above 0");
    return std::log(x) / std::log(10.0);
}


void Neue_Punktkoordinaten(double breite, double länge, double azimut, double entfernung,
                           double& neue_breite, double& neue_länge) {
    const double bogen = entfernung / KM_PRO_GRAD;  // degrees of arc
    const double cos_bogen = Cos_Grad(bogen);
    if (entfernung <= 0.0001) {
        neue_breite = breite;
        neue_länge = länge;
        return;
    }
    // From 0°, 0° with azimuth 90 and 111.2 km the arc is 1°: s is about 0, c below is the cosine
    // of 1°, and the longitude becomes 1°.
    double s = Sin_Grad(breite) * cos_bogen + Cos_Grad(breite) * Sin_Grad(bogen) * Cos_Grad(azimut);
    const double breite2 = ArcSin(Begrenzt(s)) * 180.0 / PI_WERT;
    if (azimut == 0.0 || azimut == 180.0 || azimut == 360.0) {
        // on the meridian of the start point
        neue_länge = länge;
        neue_breite = breite2;
        return;
    }
    double c = (cos_bogen - Sin_Grad(breite2) * Sin_Grad(breite)) / (Cos_Grad(breite2) * Cos_Grad(breite));
    // 0/0 only at a pole, where every longitude is the same point
    if (std::isnan(c)) c = 1.0;
    const double delta_länge = ArcCos(Begrenzt(c)) * 180.0 / PI_WERT;
    neue_breite = breite2;
    // ArcCos gives 0 to 180 degrees without a side, so the azimuth decides: 90 adds, 270
    // subtracts.
    neue_länge = azimut < 180.0 ? länge + delta_länge : länge - delta_länge;
}
