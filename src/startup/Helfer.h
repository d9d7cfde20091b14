// Small maths helpers shared by many procedures.
// Angles in degrees are converted with pi taken as 3.14159265358979, as everywhere in the program.
#pragma once

// Arc cosine of x (-1 <= x <= 1) in degrees; x = 1 gives 0 and x = -1 gives 180.
double ArcCos_Grad(double x);
// Decimal logarithm of x (x > 0).
double Log10(double x);
// Cosine of an angle in degrees.
double Cos_Grad(double winkel);
