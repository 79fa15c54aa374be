// SPDX-License-Identifier: MIT
#include "printed_strokes.h"

#include <algorithm>

namespace grafolin {
namespace {

// How much of a dot is black, 0 to 1, from its grey.
double Ink(const PngPicture& page, int x, int y) {
  const std::uint32_t dot = page.Pixel(x, y);
  return 1 - static_cast<double>((dot >> 16 & 0xFF) + (dot >> 8 & 0xFF) + (dot & 0xFF)) / (3 * 255);
}

// At least half a dot of black, as a stroke's edge may cover half a dot.
bool Inked(const PngPicture& page, int x, int y) {
  return Ink(page, x, y) > 0.5;
}

// The longest run of inked dots along one of `lines` lines of `length` dots each.
struct Run {
  int length = 0;
  int line = 0;
  int start = 0;
};
template <typename InkedAt>
Run LongestRun(int lines, int length, InkedAt inked) {
  Run best;
  for (int line = 0; line < lines; ++line) {
    int run = 0;
    for (int i = 0; i < length; ++i) {
      run = inked(line, i) ? run + 1 : 0;
      if (run > best.length) best = {run, line, i - run + 1};
    }
  }
  return best;
}

// The ink of the stroke across a line of `length` dots at `at`, in dots of black: every dot
// with any ink either side of `at`, so that a stroke whose edges fall within dots counts as
// wide as it is, wherever it lies on the dots.
template <typename InkAt>
double InkThrough(int at, int length, InkAt ink) {
  if (ink(at) <= 0.5) return 0;
  constexpr double kAnyInk = 0.02;
  double sum = ink(at);
  for (int i = at - 1; i >= 0 && ink(i) > kAnyInk; --i) sum += ink(i);
  for (int i = at + 1; i < length && ink(i) > kAnyInk; ++i) sum += ink(i);
  return sum;
}

}  // namespace

std::optional<PrintedStrokes> MeasurePrintedStrokes(const PngPicture& page) {
  const Run vertical =
      LongestRun(page.width, page.height, [&](int x, int y) { return Inked(page, x, y); });
  const Run horizontal =
      LongestRun(page.height, page.width, [&](int y, int x) { return Inked(page, x, y); });
  if (vertical.length == 0 || horizontal.length == 0) return std::nullopt;
  const int axisX = vertical.line;
  const int axisY = horizontal.line;
  const auto across = [&](int y) {
    return InkThrough(axisX, page.width, [&](int x) { return Ink(page, x, y); });
  };
  const auto down = [&](int x) {
    return InkThrough(axisY, page.height, [&](int y) { return Ink(page, x, y); });
  };
  // A twelfth of the way along each axis lies between its first two ticks, away from the
  // curves of graphs over a range symmetric about 0.
  PrintedStrokes strokes{across(vertical.start + vertical.length / 12),
                         down(horizontal.start + horizontal.length / 12),
                         static_cast<double>(page.height)};
  // Just right of the vertical axis, within a 48th of the picture's width, the curve is flat
  // and holds the horizontal axis.
  for (int x = axisX + static_cast<int>(2 * strokes.verticalAxis) + 1;
       x <= axisX + horizontal.length / 48; ++x)
    strokes.curve = std::min(strokes.curve, down(x));
  return strokes;
}

}  // namespace grafolin
