// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>

#include "platform/raster/canvas.h"

namespace grafolin {

// A rectangle of pixels as left, top, width and height; empty when it has no width.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  // Either extent at zero or below is enough, so a rectangle with a width but no height is empty
  // too.
  bool Empty() const { return width <= 0 || height <= 0; }
  // Inclusive, as is Bottom: left 2 and width 3 give 4. With no width it falls left of the
  // rectangle, so a loop from left up to it never runs.
  int Right() const { return left + width - 1; }
  int Bottom() const { return top + height - 1; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
  friend std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
    return out << "(" << r.left << ", " << r.top << ") " << r.width << "x" << r.height;
  }
};

// Pixels as (x, y).
using Pixels = std::set<std::pair<int, int>>;

inline Pixels BlackPixels(const Canvas& canvas) {
  Pixels black;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) == kBlack) black.insert({x, y});
  return black;
}

inline int CountInRow(const Canvas& canvas, int row, Color colour) {
  int count = 0;
  for (int x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, row) == colour;
  return count;
}

inline int CountInColumn(const Canvas& canvas, int column, Color colour) {
  int count = 0;
  for (int y = 0; y < canvas.Height(); ++y) count += canvas.Pixel(column, y) == colour;
  return count;
}

inline PixelRect WholeRaster(const Canvas& canvas) {
  return {0, 0, canvas.Width(), canvas.Height()};
}

// The smallest rectangle holding every pixel of the colour within the search area.
inline PixelRect Ink(const Canvas& canvas, PixelRect area, Color colour) {
  // Each bound starts past the opposite edge, so the first match sets all four, and right stays -1
  // without one.
  int left = canvas.Width(), top = canvas.Height(), right = -1, bottom = -1;
  // The area is cut to the canvas, so it may reach outside without an outside pixel being read.
  for (int y = std::max(area.top, 0); y <= std::min(area.Bottom(), canvas.Height() - 1); ++y) {
    for (int x = std::max(area.left, 0); x <= std::min(area.Right(), canvas.Width() - 1); ++x) {
      if (canvas.Pixel(x, y) != colour) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  // Both ends count, hence the 1: left 2 and right 4 make a width of 3.
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace grafolin
