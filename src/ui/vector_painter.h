// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "writers/vector_recorder.h"

class QPainter;

namespace grafolin {

// A recorded drawing painted with Qt, as the PDF writer draws it with cairo: the strokes
// through the pixels' centres with square caps, the curve through its points, each label as
// text in DejaVu Sans on its box. The painter works in the picture's pixels, from its top left.
void PaintVectors(QPainter& painter, const VectorRecorder& vectors);

// The caption under the picture, laid out as the PDF writer lays it out: a line a graph.
void PaintCaption(QPainter& painter, std::span<const std::string> caption, double top, double width,
                  double scale);

}  // namespace grafolin
