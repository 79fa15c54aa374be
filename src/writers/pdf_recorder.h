// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "writers/picture_writer.h"
#include "writers/vector_recorder.h"

namespace grafolin {

// Writes what a canvas drew as a one-page PDF: the picture at its designed physical size (its
// pixels at 96 dots per inch times the canvas's scale), its strokes as the SVG draws them, the
// curve at the points of a 600-dot printer, each label as text in DejaVu Sans embedded in the
// file, and under the picture a caption of one line a graph. Give it to Canvas::SetRecorder.
class PdfRecorder : public VectorRecorder, public PictureWriter {
 public:
  // scale: display pixels per designed pixel, as the canvas's TextScale.
  PdfRecorder(int width, int height, double scale) : VectorRecorder(width, height), scale_(scale) {}

  // The finest printer the curve is computed for: no step of it shows there.
  double CurveDotsPerInch() const override;
  // Kept without the points that lie on straight runs at that printer's dots: each would cost
  // the file bytes and its writing memory, and a curve computed there holds thousands.
  void Curve(const std::vector<FinePoint>& points, int penWidth) override;

  // Writes the page with every operation since the start or the last Clear, in order, and
  // the caption's lines under the picture, letting go of each as it is written: the picture
  // is white again afterwards. False when out fails.
  bool Write(std::ostream& out, std::span<const std::string> caption);

  CanvasRecorder* Recorder() override { return this; }
  bool Write(const Canvas&, std::span<const std::string> caption, std::ostream& out) override {
    return Write(out, caption);
  }

 private:
  double scale_;
};

}  // namespace grafolin
