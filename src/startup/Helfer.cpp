#include "startup/Helfer.h"

#include <cmath>

namespace {
constexpr double PI = 3.14159265358979;
constexpr double PI_HALBE = 1.570796326794895;
}  // namespace

// Through the arctangent, as the program always computed it: pi/2 - atan(x / sqrt(1 - x^2)).
double ArcCos_Grad(double x) {
    if (x == 1) return 0;
    if (x == -1) return 180;
    return (PI_HALBE - std::atan(x / std::sqrt(1 - x * x))) * 180 / PI;
}

double Log10(double x) { return std::log(x) / std::log(10.0); }

double Cos_Grad(double winkel) { return std::cos(winkel * PI / 180); }
