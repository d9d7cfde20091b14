// A whole one-station pass on the sample terrain without the window: every cell step of the walk
// (position, profile, antenna, model, values-file line, shapefile square), on the 656 x 589 map of
// a 1024 x 768 screen, 60 km side length around a station on the south shore of Lake Erie.
// Arguments: step (1 or 3), model (0 Tervold, 1 RiFu). The terrain is loaded once beforehand, as
// the set-up does before the pass; painting is the window's and not measured.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Ausbreitungskurven.h"
#include "engine/Geländeraster.h"
#include "platform/Zahlen.h"
#include "run/Ergebnisdateien.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "common/Records.h"

namespace {

constexpr double SEITENLÄNGE = 60;

bool Gebiet_Vorbereiten(int16_t schritt, const std::string& modell) {
    static bool kurven = false;
    if (!kurven) {
        Ausbreitungskurven_Laden_1();
        Ausbreitungskurven_Laden_2();
        Ausbreitungskurven_Laden_3();
        kurven = true;
    }
    char vorlage[] = "/tmp/quor_bench_XXXXXX";
    if (!mkdtemp(vorlage)) return false;
    const std::string ordner = vorlage;
    Pfade = {};
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Pfade.Ergebnispfad = ordner;
    Bildschirmmaße = {};
    Bildschirmmaße.Bildbreite = 656;
    Bildschirmmaße.Bildhöhe = 589;
    Programmeinstellungen = {};
    Programmeinstellungen.Pixelschritt = schritt;
    Funkstelle = {};
    auto& f = Funkstelle;
    f.Breite_Dezimal[0] = 41.5;
    f.Länge_Dezimal[0] = -81.6;
    f.Sender_X[0] = 328;
    f.Sender_Y[0] = 294;
    f.Diagrammart_Horizontal[0] = "ND";
    f.Diagrammart_Vertikal[0] = "ND";
    f.Sendeantennenhöhe[0] = 50;
    f.Frequenz_MHz[0] = modell == MODELL_RIFU ? 7000 : 100;
    f.ERP_Funkstelle[0] = 30;
    f.Geländehöhe_Standort[0] = 180;
    Laufparameter = {};
    Laufparameter.Anzahl_Funkstellen = 1;
    Laufparameter.Modellname = modell;
    Laufparameter.Zeitprozent = 50;
    Laufparameter.Empfangsantennenhöhe = 10;
    Laufparameter.Schwelle1 = 40;
    Laufparameter.Schwelle2 = 60;
    Laufparameter.Schwelle3 = 80;
    Laufparameter.Seitenlänge_Text = Zahl_Text(SEITENLÄNGE);
    if (!Ergebnisraster_Anlegen(1)) return false;
    Einzelgebiet_Berechnen(0, SEITENLÄNGE);
    int16_t fehlgeschlagen = 1;
    Geländedaten_Einlesen(fehlgeschlagen);
    if (fehlgeschlagen != 0) return false;
    Rasterschritte_Setzen(SEITENLÄNGE);
    return true;
}

void BM_Stationslauf(benchmark::State& state) {
    const auto schritt = static_cast<int16_t>(state.range(0));
    const std::string modell = state.range(1) == 0 ? MODELL_TERVOLD : MODELL_RIFU;
    if (!Gebiet_Vorbereiten(schritt, modell)) {
        state.SkipWithError("results folder or sample terrain not to be had");
        return;
    }
    int64_t zellen = 0;
    for (auto _ : state) {
        Shapedatei_Anlegen(Shapelauf::Einzelstation);
        Wertedatei.Öffnen(false, 0);
        Laufzeiger_Setzen();
        Stationslauf_Beginnen();
        int64_t n = 0;
        while (Zellschritt() != 0) ++n;
        Wertedatei.Schließen();
        Shapedatei_Schließen();
        zellen += n;
        benchmark::DoNotOptimize(Ergebnisraster.Feldstärkewerte.data());
    }
    state.counters["cells_per_pass"] = static_cast<double>(zellen) / static_cast<double>(state.iterations());
    state.counters["us_per_cell"] = benchmark::Counter(static_cast<double>(zellen) * 1e-6,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(modell + (schritt == 1 ? ", every pixel" : ", every third pixel"));
    std::error_code ec;
    std::filesystem::remove_all(Pfade.Ergebnispfad, ec);
}
BENCHMARK(BM_Stationslauf)
    ->ArgsProduct({{3, 1}, {0, 1}})
    ->ArgNames({"step", "model"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
