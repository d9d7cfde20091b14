// Small pure helpers shared by many windows and the engine: the number filter of entry boxes,
// the great-circle destination point and the arc, logarithm and degree functions.
#pragma once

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
double ArcCos(double x);       // radians
double ArcCos_Grad(double x);  // degrees
double ArcSin(double x);       // radians
double Log10(double x);        // ln x / ln 10
double Cos_Grad(double winkel);
double Sin_Grad(double winkel);
