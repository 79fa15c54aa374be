// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace grafolin::font_generator {

// One glyph in two colours, its bitmap cut down to the rows and columns that have ink, placed
// relative to the pen on the baseline (x to the right, top upwards from the baseline).
struct RasterGlyph {
  int advance = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<bool> ink;  // row after row, width per row

  bool Ink(int column, int row) const {
    return ink[static_cast<std::size_t>(row * width + column)];
  }
};

struct SizeMetrics {
  int ascender = 0;   // pixels above the baseline, hinted
  int descender = 0;  // pixels below the baseline, hinted, negative
};

// A font file opened with FreeType and set to render hinted glyphs without anti-aliasing.
class GlyphRasteriser {
 public:
  explicit GlyphRasteriser(const std::string& fontPath);
  ~GlyphRasteriser();
  GlyphRasteriser(const GlyphRasteriser&) = delete;
  GlyphRasteriser& operator=(const GlyphRasteriser&) = delete;

  // "DejaVu Sans Book, Version 2.37": the family, style and version the font file names.
  std::string FontName() const;
  // "DejaVu Sans": the family alone, which names the font's licence.
  std::string FamilyName() const;
  SizeMetrics SetPixelSize(int pixelSize);
  bool HasGlyph(char32_t codePoint) const;
  RasterGlyph Render(char32_t codePoint) const;

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace grafolin::font_generator
