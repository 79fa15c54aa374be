// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "core/Fce.h"
#include "core/draw_graph.h"
#include "platform/raster/picture_density.h"
#include "symmetric_input.h"

namespace {

using namespace grafolin;

constexpr int kWidth = kDesignedPictureWidth;
constexpr int kHeight = kDesignedPictureHeight;

void DrawOnto(benchmark::State& state, const GraphInput& input) {
  Picture picture(kWidth, kHeight);
  for (auto _ : state) {
    DrawGraph(input, kWidth, kHeight, picture);
    benchmark::DoNotOptimize(picture.GetCanvas().Indices());
  }
}

void BM_DrawGraph_Defaults(benchmark::State& state) {
  DrawOnto(state, SymmetricInput("2", "1", "3"));
}
void BM_DrawGraph_LargestN(benchmark::State& state) {
  DrawOnto(state, SymmetricInput("2147483647", "1", "1"));
}
void BM_DrawGraph_MillionthPower(benchmark::State& state) {
  DrawOnto(state, SymmetricInput("1000000", "1", "1"));
}
// About 2 x 10^18 vertical ticks, nearly all on rows already marked.
void BM_DrawGraph_TicksFor1e18(benchmark::State& state) {
  DrawOnto(state, SymmetricInput("1", "1e18", "1"));
}

// What one Draw with n = 1000000 costs in powers alone when every column multiplies n times:
// the cost the square-and-multiply switch avoids.
void BM_PlainProductCurve_MillionthPower(benchmark::State& state) {
  for (auto _ : state) {
    // Column 0 gives x = -1 and column kWidth - 1 gives x = 1; the loop takes one column more,
    // kWidth + 1 powers in all.
    for (int column = 0; column <= kWidth; ++column) {
      const Extended x(-1.0L + 2.0L * column / (kWidth - 1));
      benchmark::DoNotOptimize(IntegerPowerByProduct(1000000, x));
    }
  }
}

}  // namespace

BENCHMARK(BM_DrawGraph_Defaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawGraph_LargestN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawGraph_MillionthPower)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawGraph_TicksFor1e18)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainProductCurve_MillionthPower)->Unit(benchmark::kMillisecond)->Iterations(1);
