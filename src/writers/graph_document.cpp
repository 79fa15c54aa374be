// SPDX-License-Identifier: MIT
#include "writers/graph_document.h"

namespace grafolin {

namespace {

// Paper and files have no desktop to take a palette from; black is what a desktop's window
// text usually is, and it reads on white paper.
constexpr Color kWindowTextColor = kBlack;

}  // namespace

GraphDocument::GraphDocument(int width, int height, double scale, CanvasRecorder* listener)
    : session_(Picture(width, height, kWindowTextColor, scale)),
      canvas_(session_.GetPicture().GetCanvas()) {
  canvas_.SetRecorder(listener);
}

}  // namespace grafolin
