// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "core/read_graph_input.h"
#include "platform/extended/float_fault.h"

#include <string>

namespace {

using namespace grafolin;

const std::string kMegabyteOfDigits(1 << 20, '7');

// As n the digits overflow the 32-bit range and are rejected.
void BM_ReadGraphInput_MegabyteN(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadGraphInput(kMegabyteOfDigits, "1", "-3", "3"));
  }
}

// As a they run past the extended range and the overflow fault ends the reading.
void BM_ReadGraphInput_MegabyteA(benchmark::State& state) {
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ReadGraphInput("2", kMegabyteOfDigits, "-3", "3"));
    } catch (const FloatFault&) {
    }
  }
}

}  // namespace

BENCHMARK(BM_ReadGraphInput_MegabyteN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadGraphInput_MegabyteA)->Unit(benchmark::kMicrosecond);
