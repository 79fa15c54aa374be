// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace grafolin {

// The picture's typeface: DejaVu Sans rasterised in two colours at a few pixel sizes and built
// into the program, so that a label has the same pixels on every machine. Text is UTF-8; a
// character the table lacks, or a byte that is not valid UTF-8, draws as a hollow box.
class BuiltinFont {
 public:
  // The built-in font whose pixel size is nearest to pixelSize (the smaller on a tie).
  static const BuiltinFont& Nearest(int pixelSize);
  // Every built-in pixel size, ascending.
  static std::span<const int> PixelSizes();

  int PixelSize() const;
  // The height of a text cell: the font's ascender and descender at this size, as hinted.
  // Every glyph lies inside it.
  int CellHeight() const;
  // The rows from the top of a text cell down to the baseline.
  int Ascent() const;
  // The width of the text cell of s: the sum of its characters' advances (INT_MAX at most).
  int TextWidth(std::string_view s) const;

  // Where the pixels of a text lie, relative to the top-left corner of its cell: columns left
  // to right - 1, rows top to bottom - 1. Empty (right <= left) for a text without ink.
  struct InkBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };
  // The smallest box holding every glyph pixel of s, so that a label can be kept inside a
  // picture by its ink rather than its cell. Coordinates stop at INT_MAX.
  InkBox InkBounds(std::string_view s) const;
  // Sets the glyph pixels of s to value in a row-major raster (stride in pixels), with the
  // top-left corner of the text cell at (x, y); whatever falls outside the raster is clipped.
  // The background is left as it is. Pixels are bytes (palette indices, as a canvas holds
  // them) or 32-bit colours.
  template <typename Pixel>
  void Draw(Pixel* pixels, int width, int height, std::ptrdiff_t stride, int x, int y,
            std::string_view s, Pixel value) const;

  struct Table;  // the generated glyph data
  explicit constexpr BuiltinFont(const Table& table) : table_(&table) {}

 private:
  const Table* table_;
};

}  // namespace grafolin
