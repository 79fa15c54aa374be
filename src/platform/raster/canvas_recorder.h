// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "platform/raster/color.h"

namespace grafolin {

struct Point {
  int x = 0;
  int y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

// A point between pixel centres: pixel (x, y) has its centre at (x + 0.5, y + 0.5).
struct FinePoint {
  double x = 0;
  double y = 0;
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
  // The resolution of the device the recorder draws for, in dots per inch: where it is finer
  // than the raster's (a printer's), the drawing computes a curve at its dots and gives it
  // through Curve instead of the raster's lines. 0: the raster's own pixels.
  virtual double CurveDotsPerInch() const { return 0; }
  // A curve through `points` with a black pen `penWidth` pixels wide, at the points a pixel
  // that CurveDotsPerInch asks for.
  virtual void Curve(const std::vector<FinePoint>& /*points*/, int /*penWidth*/) {}
  // The whole picture was whitened: nothing drawn before shows any more.
  virtual void Clear() = 0;
};

}  // namespace grafolin
