#include "input/Umrechnung.h"

#include <cmath>

#include "engine/Modelle.h"
#include "platform/Zahlen.h"
#include "common/Helfer.h"

bool Pegel_Umrechnen(double frequenz, double pegel, bool leistung, TUmrechnung& ergebnis) {
    ergebnis = {};
    constexpr double PI = 3.141592654;
    const double lambda = 300.0 / frequenz;
    double u = pegel;
    if (leistung) {
        const double p = std::pow(10.0, pegel / 10.0) * 0.001;
        u = std::sqrt(p * 50.0) * 1000000.0;
    }
    const double E = std::sqrt(u * u * 4.0 * PI * 377.0 / (lambda * lambda * 50.0));
    // Log10 is defined for finite positive values only; 0 or infinity leaves the results empty
    if (!std::isfinite(E) || !(E > 0.0)) return false;
    const double e = 20.0 * Log10(E);
    ergebnis.Feldstärke = Format(e, "#####0.0");
    ergebnis.Leistungsflussdichte = Format(e - PEGELABSTAND_DB, "####0.0");
    ergebnis.Feldstärke_Dipol = Format(e - 2.1, "#####0.0");
    ergebnis.Leistungsflussdichte_Dipol = Format(e - 147.9, "####0.0");
    return true;
}
