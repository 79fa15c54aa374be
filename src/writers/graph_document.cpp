// SPDX-License-Identifier: MIT
#include "writers/graph_document.h"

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
    : vectors_(std::move(vectors)),
      session_(Picture(width, height, kWindowTextColor, scale)),
      canvas_(session_.GetPicture().GetCanvas()) {
  canvas_.SetRecorder(vectors_.get());
}

GraphDocument::GraphDocument(const PictureFormat& format, int width, int height, double scale)
    : GraphDocument(width, height, scale, RecorderOf(format, width, height, scale)) {}

}  // namespace grafolin
