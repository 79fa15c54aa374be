// SPDX-License-Identifier: MIT
#pragma once

// The layout of the built-in font's generated table (builtin_font_table.cpp, written by
// tools/font_generator) and the two lists it exports.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/raster/builtin_font.h"

namespace grafolin {

// A glyph's pixels relative to the pen, with top counted in rows from the top of the text
// cell. Its bitmap starts at byte bitmapOffset of its size's bitmaps: height rows of width
// bits follow one another without padding, the leftmost pixel in the highest bit.
struct BuiltinGlyph {
  std::uint16_t bitmapOffset;
  std::uint8_t advance;
  std::uint8_t width;
  std::uint8_t height;
  std::int8_t left;
  std::int8_t top;
};

struct BuiltinFont::Table {
  int pixelSize;
  int ascender;  // rows from the top of the cell to the baseline
  int cellHeight;
  std::span<const std::uint16_t> codePoints;  // ascending
  // The glyph index of each code point below U+0100, so that most text needs no search.
  std::span<const std::uint8_t, 256> latin1Glyphs;
  // glyphs[i] draws codePoints[i]; the one after them is the box for every other character.
  std::span<const BuiltinGlyph> glyphs;
  // Followed by kBitmapPadding zero bytes, so that any bit can be read with the eight bytes
  // from its own on.
  std::span<const std::uint8_t> bitmaps;
};

inline constexpr std::size_t kBitmapPadding = 7;

// Ascending, and one font for each size.
extern const std::span<const int> kBuiltinPixelSizes;
extern const std::span<const BuiltinFont> kBuiltinFonts;

// Every glyph's index in latin1Glyphs must fit a byte, the box's too.
inline constexpr std::size_t kMaxCodePoints = 255;

consteval std::array<std::uint8_t, 256> Latin1Glyphs(std::span<const std::uint16_t> codePoints) {
  if (codePoints.size() > kMaxCodePoints) throw "too many code points for a byte's index";
  std::array<std::uint8_t, 256> glyphs{};
  glyphs.fill(static_cast<std::uint8_t>(codePoints.size()));  // the box
  for (std::size_t i = 0; i < codePoints.size(); ++i)
    if (codePoints[i] < glyphs.size()) glyphs[codePoints[i]] = static_cast<std::uint8_t>(i);
  return glyphs;
}

// What drawing relies on, checked as the table is compiled: a glyph for each code point and
// the box, the code points ascending, every glyph's bits and the padding after them inside the
// bitmaps, and every glyph inside the text cell.
consteval bool IsSound(const BuiltinFont::Table& table) {
  if (table.glyphs.size() != table.codePoints.size() + 1) return false;
  for (std::size_t i = 1; i < table.codePoints.size(); ++i)
    if (table.codePoints[i - 1] >= table.codePoints[i]) return false;
  for (std::size_t c = 0; c < table.latin1Glyphs.size(); ++c) {
    const std::size_t glyph = table.latin1Glyphs[c];
    if (glyph > table.codePoints.size()) return false;
    if (glyph < table.codePoints.size() && table.codePoints[glyph] != c) return false;
  }
  for (const BuiltinGlyph& glyph : table.glyphs) {
    const std::size_t bytes = (std::size_t{glyph.width} * glyph.height + 7) / 8;
    if (glyph.bitmapOffset + bytes + kBitmapPadding > table.bitmaps.size()) return false;
    if (glyph.height > 0 && (glyph.top < 0 || glyph.top + glyph.height > table.cellHeight))
      return false;
  }
  return true;
}

// The table spells its bitmaps as hex digits, two a byte, a third the length of a list of
// byte literals; this turns them into bytes while compiling.
template <std::size_t N>
consteval std::array<std::uint8_t, (N - 1) / 2> HexBytes(const char (&hex)[N]) {
  static_assert(N % 2 == 1, "two hex digits a byte");
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw "not an upper-case hex digit";
  };
  std::array<std::uint8_t, (N - 1) / 2> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(digit(hex[2 * i]) << 4 | digit(hex[2 * i + 1]));
  return bytes;
}

}  // namespace grafolin
