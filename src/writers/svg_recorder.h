// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/raster/canvas_recorder.h"

namespace grafolin {

// Keeps what a canvas draws, across as many drawings as it is told of, and writes it as an SVG
// picture of the same size: the same strokes on the same pixel centres, and each text on its
// box in "DejaVu Sans" at the same pixel size, its cell's top-left corner where the canvas
// put it. Give it to Canvas::SetRecorder.
class SvgRecorder : public CanvasRecorder {
 public:
  SvgRecorder(int width, int height) : width_(width), height_(height) {}

  void Line(Point from, Point to, int penWidth) override;
  void Text(Point topLeft, int width, int height, std::string_view text, int pixelSize,
            Color textColor, Color boxColor) override;
  void Fill(int left, int top, int right, int bottom, Color color) override;
  // Forgets everything drawn so far: the picture starts white again.
  void Clear() override { operations_.clear(); }

  // Writes the white picture and every operation since the start or the last Clear, in
  // order. False when out fails.
  bool Write(std::ostream& out) const;

 private:
  // Lines drawn one after another from where the last one ended, with one pen: the pixels of
  // their paths, from the first line's start to the last line's end.
  struct Stroke {
    int penWidth;
    std::vector<Point> points;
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
  struct Box {
    int left, top, right, bottom;
    Color color;
  };

  static void AppendStroke(std::string& svg, const Stroke& stroke);
  static void AppendLabel(std::string& svg, const Label& label);
  static void AppendBox(std::string& svg, const Box& box);

  int width_;
  int height_;
  std::vector<std::variant<Stroke, Label, Box>> operations_;
};

}  // namespace grafolin
