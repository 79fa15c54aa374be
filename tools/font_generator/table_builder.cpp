// SPDX-License-Identifier: MIT
#include "table_builder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace grafolin::font_generator {
namespace {

// The record fields are small integers at run time; a font that does not fit them stops the
// generator rather than wrapping around.
void RequireRange(int value, int low, int high, const char* field) {
  if (value < low || value > high)
    throw std::runtime_error(std::string(field) + " " + std::to_string(value) +
                             " does not fit the glyph record");
}

// The box for characters the table lacks: a hollow rectangle as tall as the capitals, drawn in
// the stem width of "l" and as wide as the average advance less a column on either side, so
// that boxes in a row stay apart.
RasterGlyph Box(GlyphRasteriser& rasteriser, int averageAdvance) {
  const RasterGlyph capital = rasteriser.Render(U'H');
  const int stroke = std::max(1, rasteriser.Render(U'l').width);
  RasterGlyph box;
  box.advance = averageAdvance;
  box.left = 1;
  box.top = capital.top;
  box.width = std::max(1, averageAdvance - 2);
  box.height = capital.top;
  for (int row = 0; row < box.height; ++row)
    for (int column = 0; column < box.width; ++column)
      box.ink.push_back(row < stroke || row >= box.height - stroke || column < stroke ||
                        column >= box.width - stroke);
  return box;
}

void Append(PackedSize& size, const RasterGlyph& glyph) {
  PackedGlyph packed{static_cast<int>(size.bitmaps.size()),
                     glyph.advance,
                     glyph.width,
                     glyph.height,
                     glyph.left,
                     size.ascender - glyph.top};
  RequireRange(packed.bitmapOffset, 0, UINT16_MAX, "bitmap offset");
  RequireRange(packed.advance, 0, UINT8_MAX, "advance");
  RequireRange(packed.width, 0, UINT8_MAX, "width");
  RequireRange(packed.height, 0, UINT8_MAX, "height");
  RequireRange(packed.left, INT8_MIN, INT8_MAX, "left bearing");
  RequireRange(packed.top, INT8_MIN, INT8_MAX, "top");
  size.glyphs.push_back(packed);

  std::uint8_t byte = 0;
  int bits = 0;
  for (bool ink : glyph.ink) {
    byte = static_cast<std::uint8_t>(byte << 1 | (ink ? 1 : 0));
    if (++bits == 8) {
      size.bitmaps.push_back(byte);
      byte = 0;
      bits = 0;
    }
  }
  if (bits > 0) size.bitmaps.push_back(static_cast<std::uint8_t>(byte << (8 - bits)));
}

}  // namespace

PackedSize BuildSize(GlyphRasteriser& rasteriser, int pixelSize,
                     const std::vector<char32_t>& characters) {
  const SizeMetrics metrics = rasteriser.SetPixelSize(pixelSize);
  PackedSize size;
  size.pixelSize = pixelSize;
  size.ascender = metrics.ascender;
  size.cellHeight = metrics.ascender - metrics.descender;

  long advances = 0;
  for (char32_t c : characters) {
    const RasterGlyph glyph = rasteriser.Render(c);
    Append(size, glyph);
    advances += glyph.advance;
  }
  const long count = static_cast<long>(characters.size());
  const int averageAdvance = static_cast<int>((2 * advances + count) / (2 * count));
  Append(size, Box(rasteriser, averageAdvance));
  // Drawing reads eight bytes from any bit's own, so zeros follow the last glyph
  // (kBitmapPadding in src/platform/raster/builtin_font_table.h).
  size.bitmaps.insert(size.bitmaps.end(), 7, 0);
  return size;
}

}  // namespace grafolin::font_generator
