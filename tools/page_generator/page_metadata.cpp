// SPDX-License-Identifier: MIT
#include "page_metadata.h"

#include <algorithm>
#include <cstdio>

namespace grafolin::page {

// Derives two texts from a window's design: a description from its first memo and a CSS colour
// from its first heading with a background. Without a match they fall back to an empty text and to
// black.
std::string PageDescription(const design::FormDesign& about) {
  const auto memo =
      std::find_if(about.controls.begin(), about.controls.end(),
                   [](const design::Control& c) { return c.kind == design::ControlKind::Memo; });
  if (memo == about.controls.end()) return "";
  const std::string_view text = memo->text;
  // Without a blank line find returns npos, and substr then takes the whole text.
  const std::string_view paragraph = text.substr(0, text.find("\n\n"));
  std::string description;
  for (const char c : paragraph) {
    const bool space = c == ' ' || c == '\n';
    // Drops leading spaces and repeats, so "a \n b" becomes "a b"; at most one space is left at
    // the end, removed after the loop.
    if (space && (description.empty() || description.back() == ' ')) continue;
    description += space ? ' ' : c;
  }
  if (!description.empty() && description.back() == ' ') description.pop_back();
  return description;
}

std::string ThemeColor(const design::FormDesign& form) {
  const auto heading =
      std::find_if(form.controls.begin(), form.controls.end(), [](const design::Control& c) {
        return c.kind == design::ControlKind::Heading && c.background;
      });
  const design::Rgb rgb = heading == form.controls.end() ? 0 : *heading->background;
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return hex;
}

}  // namespace grafolin::page
