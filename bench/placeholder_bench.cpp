/*
 * Times Zahlwert on one text with blanks, sign, decimals and exponent.
 */
#include <benchmark/benchmark.h>

#include "platform/Zahlen.h"

static void BM_Zahlwert(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Zahlwert("  -123.456e2"));
}
BENCHMARK(BM_Zahlwert);
