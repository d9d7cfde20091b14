// A whole three-station run on the sample terrain without the window, at step 3, on the 656 x 589
// map of a 1024 x 768 screen: three stations on the south shore of Lake Erie, two of them on one
// whole MHz, 20 km margin. Measured apart: the set-up's search for each station's pixel, and the
// chain of passes (three station passes, the interference pass, the strongest-value pass) with all
// their values files and shapefiles. The terrain is loaded once beforehand, as the set-up does;
// painting is the window's and not measured. Argument: model (0 Tervold, 1 RiFu).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Ausbreitungskurven.h"
#include "engine/Geländeraster.h"
#include "platform/Zahlen.h"
#include "run/Ergebnisdateien.h"
#include "run/Mehrfachlauf.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "common/Records.h"

namespace {

constexpr double RAND = 20;
constexpr int STATIONEN = 3;

// Fills the global records from scratch for one benchmark call and makes a new results folder,
// which the caller removes with Ordner_Entfernen. False when the folder, the result raster or the
// common area fails. It does not load the terrain: BM_Mehrfachlauf does that itself, and the pixel
// search runs without it.
bool Stationen_Vorbereiten(const std::string& modell) {
    // Survives between calls, so the curve tables are read once per process however often the
    // library calls the benchmarks.
    static bool kurven = false;
    if (!kurven) {
        Ausbreitungskurven_Laden_1();
        Ausbreitungskurven_Laden_2();
        Ausbreitungskurven_Laden_3();
        kurven = true;
    }
    // A writable array, because mkdtemp replaces the six X in place.
    char vorlage[] = "/tmp/quor_bench_XXXXXX";
    if (!mkdtemp(vorlage)) return false;
    Pfade = {};
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Pfade.Ergebnispfad = vorlage;
    Bildschirmmaße = {};
    Bildschirmmaße.Bildbreite = 656;
    Bildschirmmaße.Bildhöhe = 589;
    Programmeinstellungen = {};
    Programmeinstellungen.Pixelschritt = 3;
    Funkstelle = {};
    // Latitude, then longitude in decimal degrees, west negative.
    const double orte[STATIONEN][2] = {{41.5, -81.6}, {41.45, -81.45}, {41.52, -81.5}};
    const int32_t mhz[STATIONEN] = {100, 100, 200};
    auto& f = Funkstelle;
    for (int i = 0; i < STATIONEN; ++i) {
        f.Breite_Dezimal[i] = orte[i][0];
        f.Länge_Dezimal[i] = orte[i][1];
        f.Diagrammart_Horizontal[i] = "ND";
        f.Diagrammart_Vertikal[i] = "ND";
        f.Sendeantennenhöhe[i] = 40;
        // RiFu gets 7000, 7000 and 14000 MHz, Tervold 100, 100 and 200; the first two stay equal,
        // so both models have a same-frequency pair.
        f.Frequenz_MHz[i] = modell == MODELL_RIFU ? 70 * mhz[i] : mhz[i];
        f.ERP_Funkstelle[i] = 30;
        f.Geländehöhe_Standort[i] = 180;
    }
    Laufparameter = {};
    Laufparameter.Anzahl_Funkstellen = STATIONEN;
    Laufparameter.Modellname = modell;
    Laufparameter.Zeitprozent = 50;
    Laufparameter.Empfangsantennenhöhe = 10;
    Laufparameter.Schwelle1 = 30;
    Laufparameter.Schwelle2 = 45;
    Laufparameter.Schwelle3 = 60;
    Laufparameter.Schutzabstand_dB = 6;
    Laufparameter.Gleiche_Frequenz = JA;
    Laufparameter.Seitenlänge_Text = Zahl_Text(RAND);
    // The area is computed only once the raster exists.
    return Ergebnisraster_Anlegen(STATIONEN) && Mehrfachgebiet_Berechnen(RAND);
}

// Reads the folder from Pfade, so it must run before the next Stationen_Vorbereiten sets a new
// path. With the error code remove_all reports a failure there instead of throwing, and it is
// ignored.
void Ordner_Entfernen() {
    std::error_code ec;
    std::filesystem::remove_all(Pfade.Ergebnispfad, ec);
}

void BM_Senderpixel_Suche(benchmark::State& state) {
    if (!Stationen_Vorbereiten(MODELL_TERVOLD)) {
        state.SkipWithError("results folder not to be had");
        return;
    }
    Rasterschritte_Setzen(Zahlwert(Laufparameter.Seitenlänge_Text));
    for (auto _ : state) {
        // One iteration covers all three stations, so the reported time is for three searches, not
        // one.
        for (int16_t i = 0; i < STATIONEN; ++i) Senderpixel_Suchen(i);
        benchmark::DoNotOptimize(Funkstelle.Sender_X.data());
    }
    state.SetLabel("three stations, map " + Laufparameter.Seitenlänge_Text + " km wide");
    Ordner_Entfernen();
}
BENCHMARK(BM_Senderpixel_Suche)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cells of one pass; the number of cells.
int64_t Durchgang(int16_t (*schritt)()) {
    Laufzeiger_Setzen();
    // The final call that returns 0 is not counted: five nonzero steps and then a 0 give 5.
    int64_t n = 0;
    while (schritt() != 0) ++n;
    // Closes the shapefile the caller opened, so each Durchgang needs its own Shapedatei_Anlegen
    // first. The values file stays with the caller, as only station passes open one.
    Shapedatei_Schließen();
    return n;
}

void BM_Mehrfachlauf(benchmark::State& state) {
    const std::string modell = state.range(0) == 0 ? MODELL_TERVOLD : MODELL_RIFU;
    if (!Stationen_Vorbereiten(modell)) {
        state.SkipWithError("results folder not to be had");
        return;
    }
    // Preset to failure, so success has to be reported by the loader.
    int16_t fehlgeschlagen = 1;
    Geländedaten_Einlesen(fehlgeschlagen);
    if (fehlgeschlagen != 0) {
        state.SkipWithError("sample terrain not to be had");
        Ordner_Entfernen();
        return;
    }
    Rasterschritte_Setzen(Zahlwert(Laufparameter.Seitenlänge_Text));
    for (int16_t i = 0; i < STATIONEN; ++i) Senderpixel_Suchen(i);

    int64_t zellen = 0;
    // gesamt_s sums only t1 to t2, the interference and strongest-value passes; the whole chain is
    // stationen_s plus gesamt_s.
    double stationen_s = 0, gesamt_s = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int16_t p = 0; p < STATIONEN; ++p) {
            Laufparameter.Aktuelle_Funkstelle = p;
            Shapedatei_Anlegen(Shapelauf::Station, p);
            Wertedatei.Öffnen(true, p);
            Stationslauf_Beginnen();
            zellen += Durchgang(Zellschritt);
            Wertedatei.Schließen();
        }
        const auto t1 = std::chrono::steady_clock::now();
        // Negative values mark the passes over all stations, -2 interference and -1 strongest
        // value, and cannot collide with the station indices 0 to 2.
        Laufparameter.Aktuelle_Funkstelle = -2;
        Shapedatei_Anlegen(Shapelauf::Störung);
        zellen += Durchgang(Störungsschritt);
        Laufparameter.Aktuelle_Funkstelle = -1;
        Shapedatei_Anlegen(Shapelauf::Stärkster_Wert);
        zellen += Durchgang(Maximumschritt);
        const auto t2 = std::chrono::steady_clock::now();
        stationen_s += std::chrono::duration<double>(t1 - t0).count();
        gesamt_s += std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(Ergebnisraster.Feldstärkewerte.data());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cells_per_run"] = static_cast<double>(zellen) / n;
    state.counters["station_passes_s"] = stationen_s / n;
    state.counters["interference_and_strongest_s"] = gesamt_s / n;
    state.SetLabel(modell + ", three stations, every third pixel, map " + Laufparameter.Seitenlänge_Text + " km wide");
    Ordner_Entfernen();
}
// Iterations(1) fixes one chain per model instead of letting the library repeat it to fill its
// minimum time.
BENCHMARK(BM_Mehrfachlauf)->Arg(0)->Arg(1)->ArgName("model")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
