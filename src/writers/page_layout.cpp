// SPDX-License-Identifier: MIT
#include "writers/page_layout.h"

#include <algorithm>

#include "platform/raster/picture_density.h"

namespace grafolin {

namespace {

// The caption's text in designed pixels: the window's label size; a line and a half a line.
constexpr double kCaptionSize = kDesignedLabelPixels;
constexpr double kCaptionLineHeight = 1.5 * kCaptionSize;

}  // namespace

double CaptionHeight(std::size_t lines, double scale) {
  return lines == 0 ? 0 : (static_cast<double>(lines) + 0.5) * kCaptionLineHeight * scale;
}

std::vector<CaptionPlace> LayOutCaption(std::span<const std::string> caption, double top,
                                        double width, double scale, const TextAdvance& advance) {
  const double size = kCaptionSize * scale;
  // Half a line's size is kept clear at either end.
  const double room = width - size;
  std::vector<CaptionPlace> lines;
  for (const std::string& line : caption) {
    top += kCaptionLineHeight * scale;
    const double wide = advance(line, size);
    lines.push_back({size / 2, top, wide > room ? size * room / wide : size});
  }
  return lines;
}

PlaceOnSheet PlaceOnPrintableArea(double width, double height, double captionHeight,
                                  double areaWidth, double areaHeight) {
  const double factor = std::min({1.0, areaWidth / width, areaHeight / (height + captionHeight)});
  return {(areaWidth - width * factor) / 2, 0, factor};
}

}  // namespace grafolin
