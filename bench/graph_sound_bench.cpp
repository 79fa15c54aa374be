// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "core/graph_sound.h"
#include "symmetric_input.h"

namespace {

using namespace grafolin;

// A whole graph at normal speed: 3 s of samples, the curve's values at every control point.
void SoundOf(benchmark::State& state, const GraphInput& input) {
  for (auto _ : state) benchmark::DoNotOptimize(GraphSound(input, SoundSpeed::kNormal));
}

// The design's defaults, with a rough half below zero and seven clicks.
void BM_GraphSound_Defaults(benchmark::State& state) {
  SoundOf(state, SymmetricInput("2", "1", "3"));
}
// The heaviest powers: every control point squares 31 times.
void BM_GraphSound_LargestN(benchmark::State& state) {
  SoundOf(state, SymmetricInput("2147483647", "1", "1"));
}
void BM_GraphSound_YRange1e18(benchmark::State& state) {
  SoundOf(state, SymmetricInput("1", "1e18", "1"));
}

}  // namespace

BENCHMARK(BM_GraphSound_Defaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphSound_LargestN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphSound_YRange1e18)->Unit(benchmark::kMillisecond);
