// Small maths helpers shared by several modules.
#pragma once

// Decimal logarithm, ln x / ln 10. Defined for x > 0 only; any other argument is an invalid
// argument and throws std::domain_error (no value is returned).
double Log10(double x);
