// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "core/graph_values.h"
#include "symmetric_input.h"

namespace {

using namespace grafolin;

void TableOf(benchmark::State& state, const GraphInput& input) {
  for (auto _ : state) benchmark::DoNotOptimize(ValueTable(input));
}

// The heaviest powers: every row squares 31 times.
void BM_ValueTable_LargestN(benchmark::State& state) {
  TableOf(state, SymmetricInput("2147483647", "1", "1"));
}
// The widest ranges a Draw takes whole, in y and in x.
void BM_ValueTable_YRange1e18(benchmark::State& state) {
  TableOf(state, SymmetricInput("1", "1e18", "1"));
}
void BM_ValueTable_XRange1e18(benchmark::State& state) {
  TableOf(state, SymmetricInput("1", "1", "1e18"));
}
// Whole numbers from -20 to 20 with fractional ends, the longest table of whole numbers, at a
// power near the largest that range takes.
void BM_ValueTable_WholeNumbers(benchmark::State& state) {
  TableOf(state, SymmetricInput("3000", "1", "20.5"));
}

}  // namespace

BENCHMARK(BM_ValueTable_LargestN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValueTable_YRange1e18)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValueTable_XRange1e18)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValueTable_WholeNumbers)->Unit(benchmark::kMicrosecond);
