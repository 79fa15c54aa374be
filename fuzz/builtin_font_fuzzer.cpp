// SPDX-License-Identifier: MIT
// Draws arbitrary bytes as text at arbitrary positions on a small raster. The input is the
// raster's width and height (1 to 64 pixels each, a byte each), the pixel size asked for (a
// byte), the x and y of the text cell (16 bits each, least significant byte first) and then
// the text. AddressSanitizer guards the raster's buffer; the raster must hold nothing but its
// paper and the text's colour afterwards, and the text's width must be the sum of its parts.

#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "platform/raster/builtin_font.h"

namespace {

using namespace grafolin;

constexpr int kMaxSide = 64;
constexpr std::size_t kHeaderSize = 7;
constexpr std::uint32_t kPaper = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0xFF000000;

int Signed16(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderSize) return 0;
  const int width = 1 + data[0] % kMaxSide;
  const int height = 1 + data[1] % kMaxSide;
  const BuiltinFont& font = BuiltinFont::Nearest(data[2]);
  const int x = Signed16(data + 3);
  const int y = Signed16(data + 5);
  const std::string_view text = fuzz::Bytes(data + kHeaderSize, size - kHeaderSize);

  std::vector<std::uint32_t> raster(static_cast<std::size_t>(width * height), kPaper);
  font.Draw(raster.data(), width, height, width, x, y, text, kInk);
  for (std::uint32_t pixel : raster)
    fuzz::Require(pixel == kPaper || pixel == kInk, "only the text's colour is drawn");

  // Splitting the text anywhere may split a character, which then counts as broken bytes on
  // both sides; splitting before an ASCII byte never does.
  const std::size_t half = text.size() / 2;
  if (half < text.size() && static_cast<unsigned char>(text[half]) < 0x80) {
    const long long whole = font.TextWidth(text);
    const long long parts =
        font.TextWidth(text.substr(0, half)) + font.TextWidth(text.substr(half));
    fuzz::Require(whole == parts, "the width of a text is the sum of its parts' widths");
  }
  return 0;
}
