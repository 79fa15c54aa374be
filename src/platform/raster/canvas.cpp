// SPDX-License-Identifier: MIT
#include "platform/raster/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/raster/builtin_font.h"
#include "platform/raster/picture_density.h"

namespace grafolin {

namespace {

constexpr double kPointsPerInch = 72;

}  // namespace

Canvas::Canvas(int width, int height, Color initialFontColor, double textScale, Medium medium)
    : width_(width),
      height_(height),
      indices_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
      textScale_(textScale),
      medium_(medium),
      fontColor_(initialFontColor),
      changed_{0, height} {}

const std::uint32_t* Canvas::Pixels() const {
  if (!direct_.empty()) return direct_.data();
  colorCopy_.resize(indices_.size());
  std::transform(indices_.begin(), indices_.end(), colorCopy_.begin(),
                 [this](std::uint8_t index) { return palette_[index]; });
  return colorCopy_.data();
}

Canvas::RowSpan Canvas::TakeChangedRows() {
  const RowSpan changed = changed_;
  changed_ = kNoRows;
  return changed.first < changed.end ? changed : RowSpan{};
}

void Canvas::MarkChanged(int firstRow, int endRow) {
  if (firstRow >= endRow) return;
  changed_ = {std::min(changed_.first, firstRow), std::max(changed_.end, endRow)};
}

// Past the palette's 256 colours every pixel takes its colour itself, 4 bytes where it took
// 1; no face's picture has more than three colours, so none pays for that.
std::optional<std::uint8_t> Canvas::LookUpInk(Color color) {
  if (direct_.empty()) {
    if (const auto index = palette_.IndexOf(color)) {
      lastColor_ = color;
      lastInk_ = *index;
      return index;
    }
    direct_.resize(indices_.size());
    std::transform(indices_.begin(), indices_.end(), direct_.begin(),
                   [this](std::uint8_t index) { return palette_[index]; });
    std::vector<std::uint8_t>().swap(indices_);
  }
  return std::nullopt;
}

// Points are set for a display of 96 dots per inch (10 points are 13 pixels) and scaled with
// the display's density; the nearest built-in size draws them.
const BuiltinFont& Canvas::Font() const {
  const double pixels = fontSize_ * double{kDesignedDotsPerInch} / kPointsPerInch * textScale_;
  return BuiltinFont::Nearest(static_cast<int>(std::lround(pixels)));
}

int Canvas::ScaledStroke(int designed) const {
  if (medium_ == Medium::kScreen) return designed;
  return std::max(1, PixelsAt(designed, textScale_));
}

// A wide pen is a square of penWidth pixels centred on each pixel of the line's path, so a
// 3-pixel curve keeps its width at every slope and its joints have no notches. The squares of
// pixels in one row or one column make one rectangle, filled at once.
void Canvas::Stamp(int left, int top, int right, int bottom) {
  const int reach = penWidth_ / 2;
  FillClipped(static_cast<long long>(left) - reach, static_cast<long long>(top) - reach,
              static_cast<long long>(right) - reach + penWidth_,
              static_cast<long long>(bottom) - reach + penWidth_, kBlack);
}

// Bresenham's walk from the current position towards (x, y); the end pixel is not drawn.
// Inlined into both kinds of line: a graph draws some two thousand, most a pixel long.
[[gnu::always_inline]] inline void Canvas::Walk(int x, int y) {
  const long long dx = std::llabs(static_cast<long long>(x) - penPos_.x);
  const long long dy = std::llabs(static_cast<long long>(y) - penPos_.y);
  const int sx = x > penPos_.x ? 1 : -1;
  const int sy = y > penPos_.y ? 1 : -1;
  const long long steps = dx > dy ? dx : dy;
  int px = penPos_.x;
  int py = penPos_.y;
  penPos_ = {x, y};
  if (steps == 0) return;
  // The walk of a horizontal or vertical line stays in one row or column: its pixels, the
  // current position up to the one before (x, y), are stamped at once. The axes are drawn a
  // pixel a LineTo, and their ticks are short level lines, so most lines of a graph are these.
  if (dy == 0) {
    const int last = x - sx;
    Stamp(std::min(px, last), py, std::max(px, last), py);
    return;
  }
  if (dx == 0) {
    const int last = y - sy;
    Stamp(px, std::min(py, last), px, std::max(py, last));
    return;
  }
  long long error = (dx > dy ? dx : -dy) / 2;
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
      Stamp(px, runTop, px, runBottom);
      runOpen = false;
      px += sx;
    }
    if (before < dy) {
      error += dx;
      py += sy;
    }
  }
  if (runOpen) Stamp(px, runTop, px, runBottom);
}

void Canvas::LineTo(int x, int y) {
  if (recorder_ != nullptr) recorder_->Line(penPos_, {x, y}, penWidth_);
  Walk(x, y);
}

void Canvas::RasterLineTo(int x, int y) {
  Walk(x, y);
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
  // A glyph may reach left of its box, even from a box wholly past the right edge, but never
  // above or below it.
  MarkChanged(
      static_cast<int>(std::clamp<long long>(y, 0, height_)),
      static_cast<int>(std::clamp<long long>(static_cast<long long>(y) + height, 0, height_)));
  if (const auto ink = InkFor(fontColor_)) {
    font.Draw(indices_.data(), width_, height_, Stride(), x, y, s, *ink);
  } else {
    font.Draw(direct_.data(), width_, height_, Stride(), x, y, s, fontColor_);
  }
  // Every glyph lies within its cell's rows, but a few reach out of its columns.
  const BuiltinFont::InkBox inked = font.InkBounds(s);
  long long left = x;
  long long right = static_cast<long long>(x) + width;
  if (inked.right > inked.left) {
    left = std::min(left, left + inked.left);
    right = std::max(right, static_cast<long long>(x) + inked.right);
  }
  RememberTextBox(left, y, right, static_cast<long long>(y) + height);
  penPos_ = {x + width, y};
}

void Canvas::RememberTextBox(long long left, long long top, long long right, long long bottom) {
  const auto column = [this](long long x) {
    return static_cast<int>(std::clamp<long long>(x, 0, width_));
  };
  const auto row = [this](long long y) {
    return static_cast<int>(std::clamp<long long>(y, 0, height_));
  };
  const TextBox box{column(left), row(top), column(right), row(bottom)};
  if (box.right <= box.left || box.bottom <= box.top) return;
  const auto within = [](const TextBox& inner, const TextBox& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
  };
  if (std::any_of(textBoxes_.begin(), textBoxes_.end(),
                  [&](const TextBox& kept) { return within(box, kept); }))
    return;
  std::erase_if(textBoxes_, [&](const TextBox& kept) { return within(kept, box); });
  textBoxes_.push_back(box);
}

void Canvas::CoverTexts() {
  for (const TextBox& box : textBoxes_) FillRect(box.left, box.top, box.right, box.bottom);
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  if (recorder_ != nullptr) recorder_->Fill(left, top, right, bottom, brushColor_);
  FillClipped(left, top, right, bottom, brushColor_);
}

void Canvas::Clear() {
  brushColor_ = kWhite;
  textBoxes_.clear();
  if (recorder_ != nullptr) recorder_->Clear();
  FillClipped(0, 0, width_, height_, kWhite);
}

void Canvas::FillClipped(long long left, long long top, long long right, long long bottom,
                         Color color) {
  const int x0 = static_cast<int>(std::clamp<long long>(left, 0, width_));
  const int x1 = static_cast<int>(std::clamp<long long>(right, 0, width_));
  const int y0 = static_cast<int>(std::clamp<long long>(top, 0, height_));
  const int y1 = static_cast<int>(std::clamp<long long>(bottom, 0, height_));
  if (x1 <= x0 || y1 <= y0) return;
  MarkChanged(y0, y1);
  const auto ink = InkFor(color);
  if (!ink) {
    for (int row = y0; row < y1; ++row) std::fill_n(&direct_[Index(x0, row)], x1 - x0, color);
    return;
  }
  // A pen's stamp is one to three pixels wide and up to the picture's height tall: filled a
  // column at a time it costs a store a pixel, where a row at a time would call memset for a
  // byte or three on every row. Wider rectangles (text boxes, the whole raster) go row by row.
  std::uint8_t* const corner = &indices_[Index(x0, y0)];
  const std::ptrdiff_t stride = Stride();
  const std::ptrdiff_t end = (y1 - y0) * stride;
  if (x1 - x0 <= y1 - y0) {
    for (int column = 0; column < x1 - x0; ++column) {
      for (std::ptrdiff_t at = column; at < end; at += stride) corner[at] = *ink;
    }
  } else {
    for (std::ptrdiff_t at = 0; at < end; at += stride) std::fill_n(corner + at, x1 - x0, *ink);
  }
}

}  // namespace grafolin
