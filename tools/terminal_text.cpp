// SPDX-License-Identifier: MIT
#include "terminal_text.h"

#include <cstdio>

#include "platform/utf8_decoder.h"

namespace grafolin {

namespace {

// `digits` is a minimum width, padded with zeros: 0x1B at 2 gives \x1b. The buffer holds a
// two-character prefix, eight digits and the NUL.
std::string Hex(const char* prefix, unsigned value, int digits) {
  char escape[12];
  std::snprintf(escape, sizeof escape, "%s%0*x", prefix, digits, value);
  return escape;
}

std::string Escaped(char32_t character) {
  switch (character) {
    case '\a':
      return "\\a";
    case '\b':
      return "\\b";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\v':
      return "\\v";
    case '\f':
      return "\\f";
    case '\r':
      return "\\r";
    case '\\':
      return "\\\\";
    default:
      break;
  }
  if (character < 0x20 || character == 0x7F) return Hex("\\x", character, 2);
  return Hex("\\u", character, 4);
}

bool NeedsEscape(char32_t character) {
  return character < 0x20 || character == '\\' || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

std::string ShownOnTerminal(std::string_view name) {
  std::string shown;
  // NextCodePoint moves `at` past what it read, so the loop has no step of its own.
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t start = at;
    const char32_t character = NextCodePoint(name, at);
    if (character == kNotUtf8) {
      // Without the cast, a signed char's 0xFF would widen to \xffffffff.
      for (std::size_t i = start; i < at; ++i)
        shown += Hex("\\x", static_cast<unsigned char>(name[i]), 2);
    } else if (NeedsEscape(character)) {
      shown += Escaped(character);
    } else {
      shown.append(name.substr(start, at - start));
    }
  }
  return shown;
}

}  // namespace grafolin
