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
  // How many points a pixel column the recorder wants of a curve, which it then takes through
  // Curve instead of the raster's lines: a printed picture has finer dots than the raster.
  virtual int CurvePointsPerPixel() const { return 1; }
  // A curve through `points` with a black pen `penWidth` pixels wide, asked for by
  // CurvePointsPerPixel.
  virtual void Curve(const std::vector<FinePoint>& /*points*/, int /*penWidth*/) {}
  // The whole picture was whitened: nothing drawn before shows any more.
  virtual void Clear() = 0;
};

}  // namespace grafolin
