// SPDX-License-Identifier: MIT
#include "platform/raster/builtin_font.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

#include "platform/raster/builtin_font_table.h"
#include "platform/utf8_decoder.h"

namespace grafolin {
namespace {

const BuiltinGlyph& GlyphFor(const BuiltinFont::Table& table, char32_t codePoint) {
  if (codePoint < table.latin1Glyphs.size()) return table.glyphs[table.latin1Glyphs[codePoint]];
  const auto& codePoints = table.codePoints;
  const auto found = std::lower_bound(codePoints.begin(), codePoints.end(), codePoint);
  if (found == codePoints.end() || *found != codePoint) return table.glyphs.back();
  return table.glyphs[static_cast<std::size_t>(found - codePoints.begin())];
}

// How many bitmap bits Bits takes at most: whatever bit of a byte they start at, they lie in
// the eight bytes from there.
constexpr int kMaxBits = 57;

// count bits (1 to kMaxBits) of the bitmap from bit first on, in the highest bits of the
// result and zeros below them. The bitmaps' padding keeps the eight bytes read in the table.
std::uint64_t Bits(const std::uint8_t* bitmap, long long first, int count) {
  const std::uint8_t* b = bitmap + (first >> 3);
  // Spelt out, so that compilers make it one load and a byte swap.
  const std::uint64_t bits = std::uint64_t{b[0]} << 56 | std::uint64_t{b[1]} << 48 |
                             std::uint64_t{b[2]} << 40 | std::uint64_t{b[3]} << 32 |
                             std::uint64_t{b[4]} << 24 | std::uint64_t{b[5]} << 16 |
                             std::uint64_t{b[6]} << 8 | std::uint64_t{b[7]};
  return bits << (first & 7) & ~(~std::uint64_t{0} >> count);
}

// Sets the glyph's pixels that fall inside the raster, with the glyph's top-left pixel at
// (left, top); the coordinates are wide enough for any pen position a text can reach. Rows are
// taken many bits at a time and only their ink is visited, as most of a glyph is background.
template <typename Pixel>
void DrawGlyph(const BuiltinGlyph& glyph, const std::uint8_t* bitmap, Pixel* pixels, int width,
               int height, std::ptrdiff_t stride, long long left, long long top, Pixel value) {
  const long long firstRow = std::max(0LL, -top);
  const long long endRow = std::min<long long>(glyph.height, height - top);
  const long long firstColumn = std::max(0LL, -left);
  const long long endColumn = std::min<long long>(glyph.width, width - left);
  for (long long row = firstRow; row < endRow; ++row) {
    Pixel* line = pixels + (top + row) * stride;
    for (long long column = firstColumn; column < endColumn; column += kMaxBits) {
      const int count = static_cast<int>(std::min<long long>(kMaxBits, endColumn - column));
      for (std::uint64_t bits = Bits(bitmap, row * glyph.width + column, count); bits != 0;) {
        const int skip = std::countl_zero(bits);
        line[left + column + skip] = value;
        bits &= ~(std::uint64_t{1} << (63 - skip));
      }
    }
  }
}

}  // namespace

const BuiltinFont& BuiltinFont::Nearest(int pixelSize) {
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < kBuiltinPixelSizes.size(); ++i) {
    const auto distance = [&](std::size_t k) {
      return std::abs(static_cast<long long>(kBuiltinPixelSizes[k]) - pixelSize);
    };
    if (distance(i) < distance(nearest)) nearest = i;
  }
  return kBuiltinFonts[nearest];
}

std::span<const int> BuiltinFont::PixelSizes() {
  return kBuiltinPixelSizes;
}

int BuiltinFont::PixelSize() const {
  return table_->pixelSize;
}

int BuiltinFont::CellHeight() const {
  return table_->cellHeight;
}

int BuiltinFont::Ascent() const {
  return table_->ascender;
}

int BuiltinFont::TextWidth(std::string_view s) const {
  long long width = 0;
  for (std::size_t at = 0; at < s.size() && width < INT_MAX;)
    width += GlyphFor(*table_, NextCodePoint(s, at)).advance;
  return static_cast<int>(std::min<long long>(width, INT_MAX));
}

BuiltinFont::InkBox BuiltinFont::InkBounds(std::string_view s) const {
  long long left = 0, top = 0, right = 0, bottom = 0, pen = 0;
  bool inked = false;
  for (std::size_t at = 0; at < s.size() && pen < INT_MAX;) {
    const BuiltinGlyph& glyph = GlyphFor(*table_, NextCodePoint(s, at));
    if (glyph.width > 0 && glyph.height > 0) {
      const long long glyphLeft = pen + glyph.left;
      left = inked ? std::min(left, glyphLeft) : glyphLeft;
      top = inked ? std::min<long long>(top, glyph.top) : glyph.top;
      right = inked ? std::max(right, glyphLeft + glyph.width) : glyphLeft + glyph.width;
      bottom =
          inked ? std::max<long long>(bottom, glyph.top + glyph.height) : glyph.top + glyph.height;
      inked = true;
    }
    pen += glyph.advance;
  }
  if (!inked) return {};
  const auto clamp = [](long long v) { return static_cast<int>(std::min<long long>(v, INT_MAX)); };
  return {clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

template <typename Pixel>
void BuiltinFont::Draw(Pixel* pixels, int width, int height, std::ptrdiff_t stride, int x, int y,
                       std::string_view s, Pixel value) const {
  // Every glyph lies inside its cell, so a cell wholly above or below the raster shows nothing.
  if (y >= height || static_cast<long long>(y) + table_->cellHeight <= 0) return;
  // A glyph reaches at most INT8_MIN columns left of its pen, so once the pen is that far past
  // the right edge no later glyph shows.
  long long pen = x;
  for (std::size_t at = 0; at < s.size() && pen + INT8_MIN < width;) {
    const BuiltinGlyph& glyph = GlyphFor(*table_, NextCodePoint(s, at));
    DrawGlyph(glyph, table_->bitmaps.data() + glyph.bitmapOffset, pixels, width, height, stride,
              pen + glyph.left, static_cast<long long>(y) + glyph.top, value);
    pen += glyph.advance;
  }
}

template void BuiltinFont::Draw(std::uint8_t*, int, int, std::ptrdiff_t, int, int, std::string_view,
                                std::uint8_t) const;
template void BuiltinFont::Draw(std::uint32_t*, int, int, std::ptrdiff_t, int, int,
                                std::string_view, std::uint32_t) const;

}  // namespace grafolin
