// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "platform/raster/color.h"

namespace grafolin {

struct Point {
  int x = 0;
  int y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

// Told of every operation that marks a canvas, in order, so that the same drawing can also be
// written as vectors.
class CanvasRecorder {
 public:
  virtual ~CanvasRecorder() = default;

  // A line from `from` to `to` with a black pen `penWidth` pixels wide, centred on the pixels
  // of the path; the end pixel itself is left out.
  virtual void Line(Point from, Point to, int penWidth) = 0;
  // Text with the top-left corner of its cell at `topLeft`, drawn at `pixelSize` pixels on an
  // opaque box of width x height in boxColor.
  virtual void Text(Point topLeft, int width, int height, std::string_view text, int pixelSize,
                    Color textColor, Color boxColor) = 0;
  // The rectangle from (left, top) up to, not including, (right, bottom).
  virtual void Fill(int left, int top, int right, int bottom, Color color) = 0;
  // The whole picture was whitened: nothing drawn before shows any more.
  virtual void Clear() = 0;
};

}  // namespace grafolin
