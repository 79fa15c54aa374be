// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "glyph_rasteriser.h"

namespace grafolin::font_generator {

// A glyph as the table stores it: its bitmap starts at a byte of the size's bitmap data, rows
// of width bits following one another without padding; top counts rows from the top of the
// text cell.
struct PackedGlyph {
  int bitmapOffset = 0;
  int advance = 0;
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

struct PackedSize {
  int pixelSize = 0;
  int ascender = 0;
  int cellHeight = 0;
  // One glyph for each of the table's characters, then the box that stands for any other.
  std::vector<PackedGlyph> glyphs;
  std::vector<std::uint8_t> bitmaps;
};

// Renders characters (each of which the font has) at pixelSize and packs them with the box.
PackedSize BuildSize(GlyphRasteriser& rasteriser, int pixelSize,
                     const std::vector<char32_t>& characters);

}  // namespace grafolin::font_generator
