// One cell of the fixed-link model on a hilly 100 km profile of 400 intervals (0.25 km steps).
// The path is beyond the horizon and under 200 km, so a cell runs the full path analysis, both
// Deygout constructions and troposcatter: the most expensive kind of cell.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/Pfadprofil.h"
#include "engine/RiFu.h"
#include "common/Records.h"

namespace {

void Profil_Füllen() {
    const int n = 400;
    Pfadprofil.Schrittweite = 0.25;
    Pfadprofil.Entfernung = 99.93;
    Pfadprofil.Profil_Ende = n;
    uint32_t z = 12345;  // fixed pseudo-random roughness, the same on every run
    for (int j = 0; j <= n; ++j) {
        z = z * 1103515245u + 12345u;
        const double x = j * 0.25;
        const double h = 250 + 120 * std::sin(x / 9.0) + 60 * std::sin(x / 2.7 + 1.0) + 25 * std::sin(x / 0.8) +
                         ((z >> 16) % 15) + (j > 150 && j < 170 ? 180 : 0);
        Pfadprofil.Profil_Höhen[j] = static_cast<int16_t>(h);
        Pfadprofil.Profil_Morpho[j] = j < 40 ? 4 : (j > 300 && j < 330 ? 1 : (j % 50 == 0 ? 8 : 0));
    }
    Pfadprofil.ERP_Richtung = 40;
    Laufparameter.Aktuelle_Funkstelle = 0;
    Laufparameter.Empfangsantennenhöhe = 10;
    Funkstelle.Frequenz_MHz[0] = 7000;
    Funkstelle.Sendeantennenhöhe[0] = 30;
    Funkstelle.Breite_Dezimal[0] = 50.1;
}

void BM_RiFu_Zelle(benchmark::State& state) {
    Profil_Füllen();
    std::string_view typ;
    double o, dlm, dtm, th, dlt, dlr;
    float hts, hrs;
    Pfad_Analyse(typ, o, dlm, dtm, hts, hrs, th, dlt, dlr);
    if (typ != PFAD_TRANSHORIZONT) {
        state.SkipWithError("benchmark profile is not transhorizon");
        return;
    }
    float pfd = 0;
    const double rxLat = 50.9;
    for (auto _ : state) {
        Leistungsflussdichte_RiFu(pfd, rxLat);
        benchmark::DoNotOptimize(pfd);
    }
    state.counters["pfd_dBW_m2"] = pfd;
}
BENCHMARK(BM_RiFu_Zelle);

}  // namespace
