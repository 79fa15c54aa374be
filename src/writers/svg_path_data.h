// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "platform/raster/canvas_recorder.h"

namespace grafolin {

// The "d" of one SVG path that holds many strokes with one pen, each a subpath: after the first
// point every coordinate is an offset from the one before, and a step along an axis names one
// coordinate only. Strokes a picture holds by the hundred (a tick at every whole number) so
// cost a few bytes each instead of an element each. Points are kept to the hundredth of a
// pixel, the offsets counted in whole hundredths, so that they add up to exactly the place
// the point would have written on its own.
class SvgPathData {
 public:
  explicit SvgPathData(std::string& out) : out_(out) {}

  // Starts a subpath at point, without a line to it.
  void MoveTo(FinePoint point);
  void LineTo(FinePoint point);
  // Ends the subpath with a line back to its start, where the next one's offset begins.
  void Close();

 private:
  struct Hundredths {
    std::int64_t x = 0, y = 0;
  };

  // A command letter, left out where it repeats the last one.
  void Command(char letter);
  // A coordinate in hundredths of a pixel; the space before it left out where its sign
  // separates it from the number before.
  void Number(std::int64_t hundredths);

  std::string& out_;
  bool started_ = false;
  char lastCommand_ = 0;
  bool afterNumber_ = false;
  Hundredths at_;
  Hundredths subpathStart_;
};

}  // namespace grafolin
