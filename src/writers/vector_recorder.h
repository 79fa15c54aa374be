// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/raster/canvas_recorder.h"

namespace grafolin {

// Keeps what a canvas draws, across as many drawings as it is told of, for a writer of vectors
// (SVG, PDF) to write the same drawing: strokes on the raster's pixel centres, texts on their
// boxes, filled boxes. Give it to Canvas::SetRecorder.
class VectorRecorder : public CanvasRecorder {
 public:
  struct Box {
    int left, top, right, bottom;
    Color color;
  };
  // Lines drawn one after another from where the last one ended, with one pen: the pixels of
  // their paths, from the first line's start to the last line's end. Its first two points are
  // held in place, as most strokes (a tick, an axis) have no more, and a picture holds a tick
  // at every whole number of each graph's axes.
  class Stroke {
   public:
    Stroke(int penWidth, Point from, Point to) : penWidth(penWidth), from_(from), second_(to) {}

    int penWidth;

    // Where the last line ends, the pixel the canvas leaves out.
    Point Last() const { return further_.empty() ? second_ : further_.back(); }
    // A line from Last() on to `to`; where it goes straight on, the last point moves instead.
    void ExtendTo(Point to);

    // Where the stroke ends, at the centre of the last pixel it marks: one step short of the
    // last line's end, which the canvas leaves out.
    FinePoint End() const;
    // Whether it marks one pixel only, which has no direction for square caps to follow.
    bool IsDot() const;

    // Where it is one line along a row or a column with a pen one pixel wide, the pixels it
    // marks, which its outline covers exactly.
    std::optional<Box> AsBox() const;
    // The box it fills, a dot's or AsBox(), where it fills one.
    std::optional<Box> FilledBox() const { return IsDot() ? DotBox() : AsBox(); }

    // The outline every writer of vectors draws, so that SVG, PDF and paper agree: a dot is
    // the pen's square (DotBox); any other stroke is a path with square caps half a pen wide
    // through the centres of its pixels (pixel (x, y) is the square from x to x + 1), to End().
    Box DotBox() const;
    template <typename Visit>
    void ForEachPathPoint(Visit visit) const {
      for (std::size_t i = 0; i + 1 < Count(); ++i) visit(FinePoint{At(i).x + 0.5, At(i).y + 0.5});
      visit(End());
    }

   private:
    std::size_t Count() const { return 2 + further_.size(); }
    Point At(std::size_t i) const { return i == 0 ? from_ : i == 1 ? second_ : further_[i - 2]; }

    Point from_;
    Point second_;
    std::vector<Point> further_;
  };
  // A curve recorded at finer points than the raster's pixels, through their coordinates.
  struct FineStroke {
    int penWidth;
    std::vector<FinePoint> points;
  };
  struct Label {
    Point topLeft;
    int width;
    int height;
    std::string text;
    int pixelSize;
    Color textColor;
    Color boxColor;
  };
  using Operation = std::variant<Stroke, FineStroke, Label, Box>;
  // In blocks rather than one array, which would at times hold twice what it needs while it
  // grows.
  using OperationList = std::deque<Operation>;

  VectorRecorder(int width, int height) : width_(width), height_(height) {}

  // The box an operation fills, where it fills one: a box, a dot, a one-pixel stroke along a
  // row or a column. Writers paint a run of them in one colour as one shape, as its pieces
  // meet edge to edge where the pixels of a tick meet its neighbour's.
  static std::optional<Box> FilledBox(const Operation& operation);

  // A line beside the last one, as long and one pixel wide as it, widens it into a box (the
  // pixels of both): a graph's ticks stand a pixel apart where its axis holds more whole numbers
  // than pixels, and each would cost a vector file its own stroke.
  void Line(Point from, Point to, int penWidth) override;
  void Text(Point topLeft, int width, int height, std::string_view text, int pixelSize,
            Color textColor, Color boxColor) override;
  // A label that the box covers wholly, as far as it lies within the picture, keeps its box
  // and loses its text: under the box it would still be read and selected in the file.
  void Fill(int left, int top, int right, int bottom, Color color) override;
  void Curve(const std::vector<FinePoint>& points, int penWidth) override;
  // Forgets everything drawn so far: the picture starts white again.
  void Clear() override {
    operations_.clear();
    labelsShown_.clear();
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Every operation since the start or the last Clear, in order.
  const OperationList& Operations() const { return operations_; }
  // The same, handed over: the picture starts white again.
  OperationList TakeOperations() {
    labelsShown_.clear();
    return std::exchange(operations_, {});
  }

 private:
  // Whether stroke, a run along a row or a column, lay beside the last operation, a stroke or
  // black box as long, and widened it.
  bool WidenLastBox(const Stroke& stroke);

  int width_;
  int height_;
  OperationList operations_;
  // Where in operations_ the labels are that show within the picture and that no box has
  // covered yet: a graph's labels, until the next graph's cover them.
  std::vector<std::size_t> labelsShown_;
};

}  // namespace grafolin
