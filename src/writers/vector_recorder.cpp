// SPDX-License-Identifier: MIT
#include "writers/vector_recorder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace grafolin {
namespace {

// Gathers what a canvas draws into a list of operations, joining lines where it can. Line first
// tries to lengthen the last stroke, then to merge a one-pixel run with the box or stroke before
// it, and only then adds an operation; both attempts look at the last operation alone, so the
// painting order holds. Text notes in labelsShown_ the index of each label that shows, and Fill
// turns the labels it covers into plain boxes in place, so the other indices stay right.
long long Steps(Point from, Point to) {
  return std::max(std::llabs(static_cast<long long>(to.x) - from.x),
                  std::llabs(static_cast<long long>(to.y) - from.y));
}

// Whether b -> c goes on in the direction a -> b, so that b adds nothing to the path.
bool GoesStraightOn(Point a, Point b, Point c) {
  const long long abx = static_cast<long long>(b.x) - a.x, aby = static_cast<long long>(b.y) - a.y;
  const long long bcx = static_cast<long long>(c.x) - b.x, bcy = static_cast<long long>(c.y) - b.y;
  // The cross product is zero on one line and the dot product positive when the direction is kept.
  // From (0, 0) over (2, 1), going to (4, 2) passes both; going back to (0, 0) fails the second.
  return abx * bcy == aby * bcx && abx * bcx + aby * bcy > 0;
}

// The part of a label's box that lies within a picture of width x height, in its box colour.
VectorRecorder::Box ShownBox(const VectorRecorder::Label& label, int width, int height) {
  // Clamping both edges makes a label wholly outside the picture come out with no width or no
  // height.
  const auto clipped = [](long long at, int size) {
    return static_cast<int>(std::clamp<long long>(at, 0, size));
  };
  const Point corner = label.topLeft;
  return {clipped(corner.x, width), clipped(corner.y, height),
          clipped(static_cast<long long>(corner.x) + label.width, width),
          clipped(static_cast<long long>(corner.y) + label.height, height), label.boxColor};
}

}  // namespace

void VectorRecorder::Stroke::ExtendTo(Point to) {
  // A reference into the stroke, so that assigning to it moves the point itself. It must not be
  // used after the push_back, which may move the vector's points.
  Point& last = further_.empty() ? second_ : further_.back();
  if (GoesStraightOn(At(Count() - 2), last, to)) {
    last = to;
  } else {
    further_.push_back(to);
  }
}

FinePoint VectorRecorder::Stroke::End() const {
  const Point from = At(Count() - 2);
  const Point to = Last();
  // Line drops lines without length, so there is at least one step to divide by. From (0, 0) to
  // (4, 2) there are four steps, three are kept, and the end is (3.5, 2).
  const double kept =
      static_cast<double>(Steps(from, to) - 1) / static_cast<double>(Steps(from, to));
  return {from.x + (to.x - from.x) * kept + 0.5, from.y + (to.y - from.y) * kept + 0.5};
}

bool VectorRecorder::Stroke::IsDot() const {
  return Count() == 2 && Steps(from_, second_) == 1;
}

std::optional<VectorRecorder::Box> VectorRecorder::Stroke::AsBox() const {
  if (penWidth != 1 || !further_.empty() || (from_.x != second_.x && from_.y != second_.y))
    return std::nullopt;
  // The end pixel is left out: the box runs from the start up to the end, or from the pixel
  // after the end up to the start.
  const auto span = [](long long from, long long to) {
    // The right edge is exclusive: 2 to 6 gives 2 and 6, the pixels 2 to 5, while 6 to 2 gives 3
    // and 7, the pixels 3 to 6.
    return to > from ? std::pair{from, to} : std::pair{to + 1, from + 1};
  };
  // In the direction the line does not move, one is added to the end, so that the span is one
  // pixel thick.
  const auto [left, right] = span(from_.x, second_.x + (from_.x == second_.x ? 1 : 0));
  const auto [top, bottom] = span(from_.y, second_.y + (from_.y == second_.y ? 1 : 0));
  // The exclusive edge can lie one past the largest int; such a line stays a stroke.
  if (right > std::numeric_limits<int>::max() || bottom > std::numeric_limits<int>::max())
    return std::nullopt;
  return Box{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
             static_cast<int>(bottom), kBlack};
}

VectorRecorder::Box VectorRecorder::Stroke::DotBox() const {
  // A pen of 3 at x covers x - 1 to x + 1; a pen of 2 covers x - 1 and x.
  const int half = penWidth / 2;
  return {from_.x - half, from_.y - half, from_.x - half + penWidth, from_.y - half + penWidth,
          kBlack};
}

std::optional<VectorRecorder::Box> VectorRecorder::FilledBox(const Operation& operation) {
  if (const auto* box = std::get_if<Box>(&operation)) return *box;
  if (const auto* stroke = std::get_if<Stroke>(&operation)) return stroke->FilledBox();
  return std::nullopt;
}

void VectorRecorder::Line(Point from, Point to, int penWidth) {
  if (from == to) return;  // marks no pixel
  if (!operations_.empty()) {
    if (auto* stroke = std::get_if<Stroke>(&operations_.back());
        stroke != nullptr && stroke->penWidth == penWidth && stroke->Last() == from) {
      stroke->ExtendTo(to);
      return;
    }
  }
  const Stroke stroke(penWidth, from, to);
  if (WidenLastBox(stroke)) return;
  operations_.emplace_back(stroke);
}

bool VectorRecorder::WidenLastBox(const Stroke& stroke) {
  if (operations_.empty()) return false;
  const std::optional<Box> added = stroke.AsBox();
  if (!added) return false;
  std::optional<Box> last;
  // Strokes count as black, so only a black box can take one in.
  if (const auto* box = std::get_if<Box>(&operations_.back());
      box != nullptr && box->color == kBlack)
    last = *box;
  if (const auto* before = std::get_if<Stroke>(&operations_.back())) last = before->AsBox();
  if (!last) return false;
  // The sides must match and the edges touch exactly, or the union would not be a rectangle. A run
  // over column 10, rows 4 to 7, and its like in column 11 give the box 10, 4, 12, 8.
  const bool besideInRows = added->left == last->left && added->right == last->right &&
                            (added->top == last->bottom || added->bottom == last->top);
  const bool besideInColumns = added->top == last->top && added->bottom == last->bottom &&
                               (added->left == last->right || added->right == last->left);
  if (!besideInRows && !besideInColumns) return false;
  // What is replaced is a stroke or a box, never a label, so labelsShown_ stays right. A stroke
  // replaced here can no longer be extended by a later Line.
  operations_.back() =
      Box{std::min(added->left, last->left), std::min(added->top, last->top),
          std::max(added->right, last->right), std::max(added->bottom, last->bottom), kBlack};
  return true;
}

void VectorRecorder::Text(Point topLeft, int width, int height, std::string_view text,
                          int pixelSize, Color textColor, Color boxColor) {
  const Label label{topLeft, width, height, std::string(text), pixelSize, textColor, boxColor};
  // One that lies wholly outside the picture shows nothing a box could cover.
  const Box shown = ShownBox(label, width_, height_);
  // The size before the label is added is the index it will have.
  if (shown.right > shown.left && shown.bottom > shown.top)
    labelsShown_.push_back(operations_.size());
  operations_.emplace_back(label);
}

void VectorRecorder::Fill(int left, int top, int right, int bottom, Color color) {
  // The predicate also does the replacing: once a label has become a box, its index must leave the
  // list, or the next Fill's std::get would throw.
  std::erase_if(labelsShown_, [&](std::size_t at) {
    const Label& label = std::get<Label>(operations_[at]);
    const Box shown = ShownBox(label, width_, height_);
    if (shown.left < left || shown.top < top || shown.right > right || shown.bottom > bottom)
      return false;
    // The box keeps the label's place in the order, so what was drawn between the label and this
    // fill still lies over it.
    operations_[at] = shown;
    return true;
  });
  operations_.emplace_back(Box{left, top, right, bottom, color});
}

void VectorRecorder::Curve(const std::vector<FinePoint>& points, int penWidth) {
  operations_.emplace_back(FineStroke{penWidth, points});
}

}  // namespace grafolin
