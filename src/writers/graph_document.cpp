// SPDX-License-Identifier: MIT
#include "writers/graph_document.h"

#include "core/graph_description.h"

namespace grafolin {

namespace {

// Paper and files have no desktop to take a palette from; black is what a desktop's window
// text usually is, and it reads on white paper.
constexpr Color kWindowTextColor = kBlack;

std::unique_ptr<VectorRecorder> RecorderOf(const PictureFormat& format, int width, int height,
                                           double scale) {
  return format.recorder ? format.recorder(width, height, scale) : nullptr;
}

}  // namespace

GraphDocument::GraphDocument(int width, int height, double scale,
                             std::unique_ptr<VectorRecorder> vectors)
    : picture_(width, height, kWindowTextColor, scale),
      vectors_(std::move(vectors)),
      canvas_(picture_.GetCanvas()) {
  canvas_.SetRecorder(vectors_.get());
}

GraphDocument::GraphDocument(const PictureFormat& format, int width, int height, double scale)
    : GraphDocument(width, height, scale, RecorderOf(format, width, height, scale)) {}

DrawOutcome GraphDocument::Draw(const GraphTexts& texts) {
  const auto& [n, a, Xmin, Xmax] = texts;
  DrawOutcome outcome = DrawFromFields({n, a, Xmin, Xmax}, picture_);
  if (const GraphDrawn* graph = GraphOf(outcome))
    caption_.push_back(CaptionLine(caption_.size() + 1, *graph));
  return outcome;
}

}  // namespace grafolin
