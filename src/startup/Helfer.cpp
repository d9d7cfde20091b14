/*
 * Computes the point reached on a sphere from a start position, an azimuth and a distance, with
 * arc functions built on the arctangent.
 */
#include "startup/Helfer.h"

#include <cmath>

double ArcCos(double& x) {
    // At exactly 1 or -1 the root below is 0 and the quotient would divide by zero, so the end
    // values are returned directly.
    if (x == 1) return 0;
    if (x == -1) return PI_GERUNDET;
    return PI_HALBE_GERUNDET - std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos_Grad(double& x) {
    if (x == 1) return 0;
    if (x == -1) return 180;
    return ArcCos(x) * 180 / PI_GERUNDET;
}

double ArcSin(double& x) {
    if (x == 1) return PI_HALBE_GERUNDET;
    if (x == -1) return -PI_HALBE_GERUNDET;
    return std::atan(x / std::sqrt(1 - x * x));
}

double Cos_Grad(double& winkel) { return std::cos(winkel * PI_GERUNDET / 180); }
double Sin_Grad(double& winkel) { return std::sin(winkel * PI_GERUNDET / 180); }

void Neue_Punktkoordinaten(double& breite, double& länge, double& azimut, double& entfernung,
                           double& neue_breite, double& neue_länge) {
    double bogen = entfernung / KM_PRO_GRAD;
    double cos_bogen = Cos_Grad(bogen);
    if (entfernung <= 0.0001) {
        neue_breite = breite;
        neue_länge = länge;
        return;
    }
    double s = Sin_Grad(breite) * cos_bogen + Cos_Grad(breite) * Sin_Grad(bogen) * Cos_Grad(azimut);
    // Rounding can push the sine just past 1, and ArcSin would then take the root of a negative
    // number.
    if (s > 1) s = 1;
    if (s < -1) s = -1;
    double breite2 = ArcSin(s) * 180 / PI_GERUNDET;
    if (azimut == 0 || azimut == 180 || azimut == 360) {
        neue_länge = länge;
        neue_breite = breite2;
        return;
    }
    double c = (cos_bogen - Sin_Grad(breite2) * Sin_Grad(breite)) / (Cos_Grad(breite2) * Cos_Grad(breite));
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    double dlänge = ArcCos(c) * 180 / PI_GERUNDET;
    neue_breite = breite2;
    // ArcCos gives the size of the longitude change, 0 to 180 degrees, without a direction; the
    // azimuth supplies the sign, east below 180 and west above.
    if (azimut < 180) neue_länge = länge + dlänge;
    else if (azimut > 180) neue_länge = länge - dlänge;
    else neue_länge = länge;  // not reached: 180 is handled above
}
