// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace grafolin {

// The page of a picture with its caption, as the PDF writer and the window's print lay it
// out: the picture, and under it a line a graph at the window's label size. Lengths are in
// the picture's pixels, at its display density `scale` (display pixels per designed pixel).

// The caption's height under the picture: its lines and half a line's gap.
double CaptionHeight(std::size_t lines, double scale);

// Where a caption line is written: its left end on its baseline, at a font size in pixels.
struct CaptionLine {
  double left;
  double baseline;
  double size;
};

// Measures a line of text at a font size in pixels, as the face it is written in sets it.
using TextAdvance = std::function<double(const std::string& line, double size)>;

// The caption's lines under a picture whose bottom is at `top` and which is `width` wide: each
// at the caption's size, or smaller where it would not fit within the picture's width.
std::vector<CaptionLine> LayOutCaption(std::span<const std::string> caption, double top,
                                       double width, double scale, const TextAdvance& advance);

// The picture with its caption on a sheet's printable area, at the top, centred across.
struct PlaceOnSheet {
  double left;
  double top;
  double factor;  // the picture's pixels shrunk by it to fit, 1 where they fit as they are
};

// The picture is width x height pixels and its caption captionHeight under it; the sheet's
// printable area is areaWidth x areaHeight, in the same pixels. Where the picture and caption
// fit, they keep their size; where not, they shrink as one to the largest that fits.
PlaceOnSheet PlaceOnPrintableArea(double width, double height, double captionHeight,
                                  double areaWidth, double areaHeight);

}  // namespace grafolin
