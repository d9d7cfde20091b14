// Path profiles over the sample terrain of the White Mountains, as a station pass builds them:
// from the transmitter to every cell of a ring of map cells.
#include <benchmark/benchmark.h>

#include "engine/Geländeraster.h"
#include "engine/Pfadprofil.h"
#include "engine/Profil.h"
#include "common/Helfer.h"
#include "common/Records.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double SENDER_BREITE = 44.2706, SENDER_LÄNGE = -71.3033;  // Mount Washington

struct Zelle { double breite, länge, azimut; };

// Loads the sample area once and returns receivers between 5 and 30 km from the transmitter.
const std::vector<Zelle>& Zellen() {
    static std::vector<Zelle> zellen = [] {
        Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
        Bildschirmmaße.Bildschirmhöhe = 737;
        TKartengebiet& k = Kartengebiet;
        k.Süd_Breite = k.Ecke_SW_Breite = k.Ecke_SO_Breite = 44.02;
        k.Nord_Breite = k.Ecke_NW_Breite = k.Ecke_NO_Breite = 44.52;
        k.Ecke_NW_Länge = k.Ecke_SW_Länge = -71.68;
        k.Ecke_NO_Länge = k.Ecke_SO_Länge = -71.05;  // the 0.01 degree margin stays in the tile
        int16_t fehlgeschlagen = 1;
        Geländedaten_Einlesen(fehlgeschlagen);
        if (fehlgeschlagen) {
            std::fprintf(stderr, "sample terrain could not be loaded\n");
            std::exit(1);
        }
        std::vector<Zelle> z;
        double b0 = SENDER_BREITE, l0 = SENDER_LÄNGE;
        for (int k2 = 0; k2 < 360; ++k2) {
            double az = k2 + 0.5, km = 5 + (k2 * 7919 % 2500) / 100.0, b, l;
            Neue_Punktkoordinaten(b0, l0, az, km, b, l);
            Pfadprofil.Schrittweite = 1;
            Profil_Erstellen(b0, l0, b, l);
            z.push_back({b, l, Pfadprofil.Azimut});
        }
        return z;
    }();
    return zellen;
}

void Profile(benchmark::State& state) {
    const auto& zellen = Zellen();
    Pfadprofil.Schrittweite = state.range(0) / 1000.0;
    int64_t punkte = 0;
    size_t n = 0;
    for (auto _ : state) {
        const Zelle& z = zellen[n++ % zellen.size()];
        Profil_Erstellen(SENDER_BREITE, SENDER_LÄNGE, z.breite, z.länge);
        benchmark::DoNotOptimize(Pfadprofil.Profil_Höhen[Pfadprofil.Profil_Ende]);
        punkte += Pfadprofil.Profil_Ende + 1;
    }
    state.SetItemsProcessed(punkte);
    state.counters["Zeit_pro_Punkt"] =
        benchmark::Counter(static_cast<double>(punkte), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same profile assembled from one destination point and one lookup per sample, for comparison.
void Profile_Einzelaufrufe(benchmark::State& state) {
    const auto& zellen = Zellen();
    const double schritt = state.range(0) / 1000.0;
    int64_t punkte = 0;
    size_t n = 0;
    double b0 = SENDER_BREITE, l0 = SENDER_LÄNGE;
    for (auto _ : state) {
        const Zelle& z = zellen[n++ % zellen.size()];
        double km, azimut = z.azimut;
        Entfernung_Berechnen(b0, l0, z.breite, z.länge, km);
        int i = 1;
        for (; i <= 25000 && km - i * schritt > 0.0001; ++i) {
            double strecke = i * schritt, b, l;
            Neue_Punktkoordinaten(b0, l0, azimut, strecke, b, l);
            Höhe_Morpho_Punkt(b, l, Pfadprofil.Profil_Höhen[i], Pfadprofil.Profil_Morpho[i]);
        }
        benchmark::DoNotOptimize(Pfadprofil.Profil_Höhen[i - 1]);
        punkte += i + 1;
    }
    state.SetItemsProcessed(punkte);
}

}  // namespace

BENCHMARK(Profile)->Name("BM_Profil_Erstellen")->Arg(100)->Arg(1000);
BENCHMARK(Profile_Einzelaufrufe)->Name("BM_Profil_Einzelaufrufe")->Arg(1000);
