// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace grafolin {

// What NextCodePoint gives for bytes that are not UTF-8.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The character of text that starts at byte at, moving at past it (at < text.size()). Bytes
// that are not UTF-8 give kNotUtf8 once for each maximal subpart, as Unicode recommends for
// replacement characters: a truncated sequence counts once ("\xE2\x82" is one bad character),
// while a byte that cannot start or continue a sequence counts alone ("\xC0\x80" is two).
// Overlong forms, surrogates and code points beyond U+10FFFF are never decoded.
inline char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at++);
  if (lead < 0x80) return lead;

  int continuations;
  char32_t codePoint;
  // The second byte's range excludes the overlong forms, the surrogates and anything past
  // U+10FFFF, so that each is caught at the byte where it goes wrong.
  unsigned low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kNotUtf8;
  }

  for (int i = 0; i < continuations; ++i) {
    if (at == text.size()) return kNotUtf8;
    const unsigned next = byte(at);
    if (next < low || next > high) return kNotUtf8;
    codePoint = codePoint << 6 | (next & 0x3F);
    ++at;
    low = 0x80;
    high = 0xBF;
  }
  return codePoint;
}

}  // namespace grafolin
