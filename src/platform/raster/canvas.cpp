// SPDX-License-Identifier: MIT
#include "platform/raster/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/raster/builtin_font.h"

namespace grafolin {

Canvas::Canvas(int width, int height, Color initialFontColor, double textScale)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhite),
      textScale_(textScale),
      fontColor_(initialFontColor) {}

// Points are set for a display of 96 dots per inch (10 points are 13 pixels) and scaled with
// the display's density; the nearest built-in size draws them.
const BuiltinFont& Canvas::Font() const {
  const double pixels = fontSize_ * 96.0 / 72.0 * textScale_;
  return BuiltinFont::Nearest(static_cast<int>(std::lround(pixels)));
}

// A wide pen is a square of penWidth pixels centred on each pixel of the line's path, so a
// 3-pixel curve keeps its width at every slope and its joints have no notches. The squares of
// pixels one above the other make one rectangle, filled at once.
void Canvas::StampColumn(int x, int top, int bottom) {
  const int reach = penWidth_ / 2;
  FillClipped(static_cast<long long>(x) - reach, static_cast<long long>(top) - reach,
              static_cast<long long>(x) - reach + penWidth_,
              static_cast<long long>(bottom) - reach + penWidth_, kBlack);
}

// Bresenham's walk from the current position towards (x, y); the end pixel is not drawn.
void Canvas::LineTo(int x, int y) {
  if (recorder_ != nullptr) recorder_->Line(penPos_, {x, y}, penWidth_);
  const long long dx = std::llabs(static_cast<long long>(x) - penPos_.x);
  const long long dy = std::llabs(static_cast<long long>(y) - penPos_.y);
  const int sx = x > penPos_.x ? 1 : -1;
  const int sy = y > penPos_.y ? 1 : -1;
  const long long steps = dx > dy ? dx : dy;
  long long error = (dx > dy ? dx : -dy) / 2;
  int px = penPos_.x;
  int py = penPos_.y;
  // The path's pixels in the current column that are not stamped yet: rows runTop to runBottom.
  bool runOpen = false;
  int runTop = 0;
  int runBottom = 0;
  for (long long step = 0; step < steps; ++step) {
    runTop = runOpen ? std::min(runTop, py) : py;
    runBottom = runOpen ? std::max(runBottom, py) : py;
    runOpen = true;
    const long long before = error;
    if (before > -dx) {
      error -= dy;
      StampColumn(px, runTop, runBottom);
      runOpen = false;
      px += sx;
    }
    if (before < dy) {
      error += dx;
      py += sy;
    }
  }
  if (runOpen) StampColumn(px, runTop, runBottom);
  penPos_ = {x, y};
}

void Canvas::TextOut(int x, int y, std::string_view s) {
  const BuiltinFont& font = Font();
  const int width = font.TextWidth(s);
  const int height = font.CellHeight();
  if (recorder_ != nullptr) {
    recorder_->Text({x, y}, width, height, s, font.PixelSize(), fontColor_, brushColor_);
  }
  FillClipped(x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + height,
              brushColor_);
  font.Draw(pixels_.data(), width_, height_, Stride(), x, y, s, fontColor_);
  penPos_ = {x + width, y};
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  if (recorder_ != nullptr) recorder_->Fill(left, top, right, bottom, brushColor_);
  FillClipped(left, top, right, bottom, brushColor_);
}

void Canvas::Clear() {
  brushColor_ = kWhite;
  if (recorder_ != nullptr) recorder_->Clear();
  FillClipped(0, 0, width_, height_, kWhite);
}

void Canvas::FillClipped(long long left, long long top, long long right, long long bottom,
                         Color color) {
  const int x0 = static_cast<int>(std::clamp<long long>(left, 0, width_));
  const int x1 = static_cast<int>(std::clamp<long long>(right, 0, width_));
  const int y0 = static_cast<int>(std::clamp<long long>(top, 0, height_));
  const int y1 = static_cast<int>(std::clamp<long long>(bottom, 0, height_));
  if (x1 <= x0) return;
  for (int row = y0; row < y1; ++row) {
    std::fill(&pixels_[Index(x0, row)], &pixels_[Index(x0, row)] + (x1 - x0), color);
  }
}

}  // namespace grafolin
