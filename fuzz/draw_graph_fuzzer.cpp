// SPDX-License-Identifier: MIT
// Draws every accepted input onto a small picture. The first two bytes give its width and
// height (1 to 64 pixels each), the rest the four field texts, one per line. The drawing must
// finish or end in one of the platform's faults, without touching memory outside the raster
// (AddressSanitizer guards the image's pixel buffer) and without changing the raster's size.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "fuzz_support.h"

namespace {

using namespace grafolin;

constexpr int kMaxSide = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int W = 1 + data[0] % kMaxSide;
  const int H = 1 + data[1] % kMaxSide;
  const std::array<std::string, 4> fields = fuzz::FieldTexts(fuzz::Bytes(data + 2, size - 2));

  Picture picture(W, H);
  try {
    const GraphInputOrRejection result = ReadGraphInput(fields[0], fields[1], fields[2], fields[3]);
    const auto* g = std::get_if<GraphInput>(&result);
    if (!g) return 0;
    DrawGraph(*g, W, H, picture);
  } catch (const FloatFault&) {
    // A fault ends the drawing where it arose, which is an allowed outcome.
  }
  if (picture.HasRaster()) {
    const Canvas& canvas = picture.GetCanvas();
    fuzz::Require(canvas.Width() == W && canvas.Height() == H, "the raster keeps its size");
  }
  return 0;
}
