// SPDX-License-Identifier: MIT
#include "text_escapes.h"

#include <cstdio>

namespace grafolin::page {

// Both functions build their result byte by byte in one pass, so an ampersand that an escape
// brings in is not escaped again. UTF-8 sequences pass through whole, since only ASCII bytes are
// ever replaced.
std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative and escape
      // them too.
      json += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      json += escape;
    } else {
      json += c;
    }
  }
  return json + '"';
}

}  // namespace grafolin::page
