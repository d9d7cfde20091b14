#include <benchmark/benchmark.h>

#include "engine/Ausbreitungskurven.h"
#include "engine/Pfadprofil.h"
#include "engine/Tervoldmodell.h"
#include "common/Records.h"

#include <cmath>
#include <cstdint>

// One cell of the statistical model on a hilly 120 km path sampled every 0.3 km (a 200 km map of
// about 700 pixels): rolling terrain of 200 to 900 m, a lake and a town near the receiver.
static void Pfad_Anlegen(double d, double s) {
    Pfadprofil = {};
    Pfadprofil.Schrittweite = s;
    Pfadprofil.Entfernung = d;
    const int n = static_cast<int>(d / s);
    Pfadprofil.Profil_Ende = static_cast<int16_t>(n);
    uint32_t z = 12345;
    for (int k = 0; k <= n; ++k) {
        z = z * 1103515245u + 12345u;
        const double x = k * s;
        Pfadprofil.Profil_Höhen[k] = static_cast<int16_t>(550 + 250 * std::sin(x / 7.0) + 100 * std::sin(x / 1.9) + (z >> 16) % 40);
        Pfadprofil.Profil_Morpho[k] = static_cast<int16_t>(k > n - 40 && k < n - 25 ? 2 : (k > n - 12 ? 8 : 0));
    }
    Pfadprofil.ERP_Richtung = 37.0;
    Laufparameter.Aktuelle_Funkstelle = 0;
    Laufparameter.Empfangsantennenhöhe = 2.0;
    Laufparameter.Zeitprozent = 10;
    Funkstelle.Sendeantennenhöhe[0] = 60.0;
    Funkstelle.Frequenz_MHz[0] = 450;
}

static void BM_Feldstaerke_Tervold(benchmark::State& state) {
    Ausbreitungskurven_Laden_1();
    Ausbreitungskurven_Laden_2();
    Ausbreitungskurven_Laden_3();
    Pfad_Anlegen(120.0, 0.3);
    float E = 0.0f;
    for (auto _ : state) {
        Feldstärke_Tervold(E);
        benchmark::DoNotOptimize(E);
    }
    if (Tervold_Fehler.Anzahl_Zellen != 0) state.SkipWithError("model failed");
}
BENCHMARK(BM_Feldstaerke_Tervold);
