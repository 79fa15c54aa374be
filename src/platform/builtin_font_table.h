#pragma once

// The layout of the built-in font's generated table (builtin_font_table.cpp, written by
// tools/font_generator) and the two lists it exports.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/builtin_font.h"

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
  // glyphs[i] draws codePoints[i]; the one after them is the box for every other character.
  std::span<const BuiltinGlyph> glyphs;
  std::span<const std::uint8_t> bitmaps;
};

// Ascending, and one font for each size.
extern const std::span<const int> kBuiltinPixelSizes;
extern const std::span<const BuiltinFont> kBuiltinFonts;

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
