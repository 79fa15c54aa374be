// SPDX-License-Identifier: MIT
#include "writers/xml_text.h"

#include "platform/utf8_decoder.h"

namespace grafolin {
namespace {

// Turns a string of arbitrary bytes into XML text one code point at a time. The decoder's result
// is first checked and, if unfit, replaced; it then leaves either as a reference or encoded again
// as UTF-8, so no input byte is copied straight through.
constexpr char32_t kReplacement = 0xFFFD;

// The characters XML 1.0 allows; the surrogates never come out of the decoder.
bool AllowedInXml(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  return c < 0xFFFE || (c >= 0x10000 && c <= 0x10FFFF);
}

// Shifts bind tighter than the bit operators, so 0xC0 | c >> 6 needs no brackets. U+0158 gives
// 0xC0 | 5 and 0x80 | 0x18, the bytes C5 98.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void AppendXmlText(std::string& out, std::string_view text) {
  // No increment here: NextCodePoint itself moves at past the bytes it has read.
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = NextCodePoint(text, at);
    // Must come before the switch, so that the replacement takes the default branch and is written
    // as EF BF BD.
    if (c == kNotUtf8 || !AllowedInXml(c)) c = kReplacement;
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      // A parser would turn these into spaces or join them, so they go as references.
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        AppendUtf8(out, c);
    }
  }
}

}  // namespace grafolin
