// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>

#include "writers/picture_writer.h"
#include "writers/vector_recorder.h"

namespace grafolin {

// Writes what a canvas drew as an SVG picture of the same size: the same strokes on the same
// pixel centres, and each text on its box in "DejaVu Sans" at the same pixel size, its cell's
// top-left corner where the canvas put it. Give it to Canvas::SetRecorder.
class SvgRecorder : public VectorRecorder, public PictureWriter {
 public:
  using VectorRecorder::VectorRecorder;

  // Writes the white picture and every operation since the start or the last Clear, in
  // order. False when out fails.
  bool Write(std::ostream& out) const;

  CanvasRecorder* Recorder() override { return this; }
  bool Write(const Canvas&, std::span<const std::string>, std::ostream& out) override {
    return Write(out);
  }

 private:
  // Strokes with one pen, none a dot, as one path.
  static void AppendStrokes(std::string& svg, OperationList::const_iterator first,
                            OperationList::const_iterator end);
  // Boxes, or strokes that fill boxes, in one colour: one path where there are more than one.
  static void AppendBoxes(std::string& svg, OperationList::const_iterator first,
                          OperationList::const_iterator end);
  static void AppendLabel(std::string& svg, const Label& label);
  static void AppendBox(std::string& svg, const Box& box);
};

}  // namespace grafolin
