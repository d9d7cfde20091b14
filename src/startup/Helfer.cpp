#include "startup/Helfer.h"

#include <cmath>
#include <stdexcept>

double Log10(double x) {
    if (!(x > 0)) throw std::domain_error("Log10: Argument nicht positiv");
    return std::log(x) / std::log(10.0);
}
