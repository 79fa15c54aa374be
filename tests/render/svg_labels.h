// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace grafolin {

// A <text> element of an SVG the renderer wrote: its content with the markup's entities
// turned back into characters, where its baseline starts, and its font size in pixels.
struct SvgLabel {
  std::string text;
  int x = 0;
  int baseline = 0;
  int pixelSize = 0;
};

// The SVG's labels in the order it holds them, which is the order they were drawn in.
std::vector<SvgLabel> SvgLabels(const std::string& svg);

}  // namespace grafolin
