// Small pure helpers shared by many windows and the engine: the number filter of entry boxes,
// the great-circle destination point and the arc, logarithm and degree functions.
#pragma once

#include <cmath>
#include <string>

// The value of pi used in every conversion between degrees and radians (not full precision; the
// program's results depend on it).
inline constexpr double PI_WERT = 3.14159265358979;
inline constexpr double PI_HALBE = 1.570796326794895;
// Length of one degree of great-circle arc on the earth.
inline constexpr double KM_PRO_GRAD = 111.2;

// Number filter that entry boxes run on every change. True when the text is an acceptable number
// so far (also the unfinished forms "-", ".", "-." and "5."); `normalisiert` then holds the text
// with its first comma turned into a point. False otherwise, with `normalisiert` empty.
// Works on bytes of UTF-8 text; `normalisiert` may be the same string as `text`.
bool Zahl_Prüfen(const std::string& text, std::string& normalisiert);

// Destination point on the sphere from a start point (degrees), an azimuth (degrees clockwise
// from north) and a distance in km. Distances of at most 0.0001 km give the start point. The
// longitude is not brought back into -180..180; a negative azimuth counts as east.
void Neue_Punktkoordinaten(double breite, double länge, double azimut, double entfernung,
                           double& neue_breite, double& neue_länge);

// Arc cosine and arc sine through the arctangent; defined for -1 <= x <= 1 only, and Log10 for
// x > 0 only: outside (or for NaN) they throw std::domain_error, the run-time error of an
// invalid argument. Callers keep their arguments inside.
// The arc, sine and cosine functions are inline: the path profile calls them a few hundred times
// per map cell, where the calls cost more than the checks.
double Log10(double x);  // ln x / ln 10

namespace helfer_intern {
[[noreturn]] void Bereichsfehler(const char* name);
inline void Bereich_Prüfen(double x, const char* name) {
    if (!(x >= -1.0 && x <= 1.0)) [[unlikely]] Bereichsfehler(name);
}
}  // namespace helfer_intern

inline double ArcCos(double x) {  // radians
    helfer_intern::Bereich_Prüfen(x, "ArcCos");
    if (x == 1.0) return 0.0;
    if (x == -1.0) return PI_WERT;
    return PI_HALBE - std::atan(x / std::sqrt(1.0 - x * x));
}

inline double ArcCos_Grad(double x) {  // degrees
    if (x == 1.0) return 0.0;
    if (x == -1.0) return 180.0;
    return ArcCos(x) * 180.0 / PI_WERT;
}

inline double ArcSin(double x) {  // radians
    helfer_intern::Bereich_Prüfen(x, "ArcSin");
    if (x == 1.0) return PI_HALBE;
    if (x == -1.0) return -PI_HALBE;
    return std::atan(x / std::sqrt(1.0 - x * x));
}

inline double Cos_Grad(double winkel) { return std::cos(winkel * PI_WERT / 180.0); }
inline double Sin_Grad(double winkel) { return std::sin(winkel * PI_WERT / 180.0); }

// Sine and cosine of the same angle, each exactly as Sin_Grad and Cos_Grad give it: the GNU C
// library's joint sine and cosine computes both as its sine and cosine do (HelferTest checks it
// bit for bit over the angles of a map); elsewhere the two calls.
inline void Sin_Cos_Grad(double winkel, double& sinus, double& kosinus) {
    const double bogen = winkel * PI_WERT / 180.0;
#if defined(__GLIBC__)
    ::sincos(bogen, &sinus, &kosinus);
#else
    sinus = std::sin(bogen);
    kosinus = std::cos(bogen);
#endif
}
