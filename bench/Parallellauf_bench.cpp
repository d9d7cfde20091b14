// A whole one-station pass as the map window runs it, without the window: every cell computed,
// committed in walk order and written to the values file and the shapefile, on the 656 x 589 map
// of a 1024 x 768 screen, 50 km side length around a station at 41°24'N 81°30'W on the sample
// terrain (30 m mast, 150 MHz, 100 W, omnidirectional, 50 %).
// Arguments: step (1 or 3), model (0 Tervold, 1 RiFu), threads (1: the window thread alone, one
// cell step after another; 0: the cores the process may use, rows from the workers). Painting is
// the window's and not measured, nor are the 10 ms between the timer's ticks. us_per_cell is the
// wall time per cell, cpu_us_per_cell the CPU time of all threads per cell.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/Ausbreitungskurven.h"
#include "engine/Geländeraster.h"
#include "platform/Kernzahl.h"
#include "platform/Zahlen.h"
#include "run/Ergebnisdateien.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "run/Zeilenrechner.h"
#include "common/Records.h"

namespace {

constexpr double SEITENLÄNGE = 50;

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
    Pfade = {};
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Pfade.Ergebnispfad = vorlage;
    Bildschirmmaße = {};
    Bildschirmmaße.Bildbreite = 656;
    Bildschirmmaße.Bildhöhe = 589;
    Programmeinstellungen = {};
    Programmeinstellungen.Pixelschritt = schritt;
    Funkstelle = {};
    auto& f = Funkstelle;
    f.Breite_Dezimal[0] = 41.4;
    f.Länge_Dezimal[0] = -81.5;
    f.Sender_X[0] = 328;
    f.Sender_Y[0] = 294;
    f.Diagrammart_Horizontal[0] = "ND";
    f.Diagrammart_Vertikal[0] = "ND";
    f.Sendeantennenhöhe[0] = 30;
    f.Frequenz_MHz[0] = 150;
    f.ERP_Funkstelle[0] = 20;
    f.Geländehöhe_Standort[0] = 180;
    Laufparameter = {};
    Laufparameter.Anzahl_Funkstellen = 1;
    Laufparameter.Modellname = modell;
    Laufparameter.Zeitprozent = 50;
    Laufparameter.Empfangsantennenhöhe = 10;
    Laufparameter.Schwelle1 = 30;
    Laufparameter.Schwelle2 = 45;
    Laufparameter.Schwelle3 = 60;
    Laufparameter.Seitenlänge_Text = Zahl_Text(SEITENLÄNGE);
    if (!Ergebnisraster_Anlegen(1)) return false;
    Einzelgebiet_Berechnen(0, SEITENLÄNGE);
    int16_t fehlgeschlagen = 1;
    Geländedaten_Einlesen(fehlgeschlagen);
    if (fehlgeschlagen != 0) return false;
    Rasterschritte_Setzen(SEITENLÄNGE);
    return true;
}

void Nicht_Malen(int16_t, int16_t, int16_t, void*) {}

double Prozess_Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_Ganzer_Durchgang(benchmark::State& state) {
    const auto schritt = static_cast<int16_t>(state.range(0));
    const std::string modell = state.range(1) == 0 ? MODELL_TERVOLD : MODELL_RIFU;
    const int fäden = state.range(2) == 0 ? Nutzbare_Kerne() : static_cast<int>(state.range(2));
    if (!Gebiet_Vorbereiten(schritt, modell)) {
        state.SkipWithError("results folder or sample terrain not to be had");
        return;
    }
    Rechenfäden_Festlegen(fäden);
    int64_t zellen = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double cpu_vorher = Prozess_Cpu();
        Shapedatei_Anlegen(Shapelauf::Einzelstation);
        Wertedatei.Öffnen(false, 0);
        Laufzeiger_Setzen();
        Stationslauf_Beginnen();
        if (fäden == 1) {
            while (Zellschritt() != 0) {}
        } else {
            Zeilenlauf_Starten();
            while (Zellen_Übernehmen(Stapelgröße(), std::chrono::milliseconds(15), Nicht_Malen, nullptr)) {}
            Zeilenlauf_Beenden();
        }
        zellen += Shapeausgabe.Satz_Nr;
        Wertedatei.Schließen();
        Shapedatei_Schließen();
        cpu += Prozess_Cpu() - cpu_vorher;
        benchmark::DoNotOptimize(Ergebnisraster.Feldstärkewerte.data());
    }
    Rechenfäden_Festlegen(0);
    state.counters["threads"] = fäden;
    state.counters["cells_per_pass"] = static_cast<double>(zellen) / static_cast<double>(state.iterations());
    state.counters["us_per_cell"] = benchmark::Counter(static_cast<double>(zellen) * 1e-6,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // CPU time of all threads over the cells: the cost of a cell on one core
    state.counters["cpu_us_per_cell"] = cpu * 1e6 / static_cast<double>(zellen);
    state.SetLabel(modell + (schritt == 1 ? ", every pixel" : ", every third pixel"));
    std::error_code ec;
    std::filesystem::remove_all(Pfade.Ergebnispfad, ec);
}
BENCHMARK(BM_Ganzer_Durchgang)
    ->ArgsProduct({{1, 3}, {0, 1}, {1, 0}})
    ->ArgNames({"step", "model", "threads"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
