// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/raster/builtin_font.h"
#include "platform/raster/picture_density.h"

namespace {

using namespace grafolin;

constexpr int kWidth = kDesignedPictureWidth;
constexpr int kHeight = kDesignedPictureHeight;

// The seven labels of a graph: the axis names, the ends of the x range and of the y range, and
// the origin, with one of them as long as a number text gets.
constexpr std::string_view kLabels[] = {
    "x", "y", "-3", "3", "-1,23456789012346E17", "1,23456789012346E17", "0"};

// Each label measured for its box and drawn, as the canvas does, at the font size of a plain
// display (13 px) and of the densest one (39 px).
void BM_BuiltinFont_SevenLabels(benchmark::State& state) {
  const BuiltinFont& font = BuiltinFont::Nearest(static_cast<int>(state.range(0)));
  std::vector<std::uint32_t> raster(kWidth * kHeight, 0xFFFFFFFF);
  for (auto _ : state) {
    int y = 0;
    for (std::string_view label : kLabels) {
      const int width = font.TextWidth(label);
      font.Draw(raster.data(), kWidth, kHeight, kWidth, kWidth - width, y, label, 0xFF000000);
      y += font.CellHeight();
    }
    benchmark::DoNotOptimize(raster.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_BuiltinFont_SevenLabels)->Arg(13)->Arg(39)->Unit(benchmark::kMicrosecond);
