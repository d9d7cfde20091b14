// Great-circle destination point and the arc and angle helpers it shares with the engine.
// Sphere with one degree of arc = 111.2 km; pi is taken as 3.14159265358979 throughout.
#pragma once

inline constexpr double PI_GERUNDET = 3.14159265358979;
inline constexpr double PI_HALBE_GERUNDET = 1.570796326794895;
inline constexpr double KM_PRO_GRAD = 111.2;

// Point reached from (breite, länge) at azimut (degrees clockwise from north) over entfernung km.
// The longitude is not brought back into -180..180. Distances up to 0.0001 km give the start point.
void Neue_Punktkoordinaten(double& breite, double& länge, double& azimut, double& entfernung,
                           double& neue_breite, double& neue_länge);

// Arc functions through the arctangent; defined for -1 <= x <= 1.
double ArcCos(double& x);       // radians
double ArcCos_Grad(double& x);  // degrees
double ArcSin(double& x);       // radians
double Cos_Grad(double& winkel);
double Sin_Grad(double& winkel);
