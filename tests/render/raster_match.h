// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "png_reading.h"

namespace grafolin {

struct Box {
  int left, top, right, bottom;
};

// Where the canvas puts the labels of the graphs of `fields` (groups of four) on a picture of
// width x height at the text scale, with the decimal separator given: their text is drawn in
// another face in the vector formats.
std::vector<Box> LabelBoxes(const std::vector<std::string>& fields, int width, int height,
                            double scale, const std::string& separator);

// The dark pixels of `from` outside the boxes (grown by a pixel, as glyphs of another face
// may stray that far) with no dark pixel of `to` within one pixel.
int DarkPixelsWithoutMatch(const PngPicture& from, const PngPicture& to,
                           const std::vector<Box>& boxes);

}  // namespace grafolin
