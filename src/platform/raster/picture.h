// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "platform/raster/canvas.h"

namespace grafolin {

// A picture on a window: a size, a visibility, and a raster that is made white at the
// picture's size the first time its canvas is asked for and then kept for good.
class Picture {
 public:
  Picture(int width, int height, Color windowTextColor = kBlack, double textScale = 1.0,
          Medium medium = Medium::kScreen)
      : width_(width),
        height_(height),
        windowTextColor_(windowTextColor),
        textScale_(textScale),
        medium_(medium) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  double TextScale() const { return textScale_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  bool HasRaster() const { return canvas_.has_value(); }
  Canvas& GetCanvas() {
    if (!canvas_) {
      canvas_.emplace(width_, height_, windowTextColor_, textScale_, medium_);
      canvas_->SetRecorder(recorder_);
    }
    return *canvas_;
  }
  // Everything drawn on the canvas, from its making on, is also reported to recorder.
  void SetRecorder(CanvasRecorder* recorder) {
    recorder_ = recorder;
    if (canvas_) canvas_->SetRecorder(recorder);
  }

 private:
  int width_;
  int height_;
  Color windowTextColor_;
  double textScale_;
  Medium medium_;
  bool visible_ = true;
  std::optional<Canvas> canvas_;
  CanvasRecorder* recorder_ = nullptr;
};

}  // namespace grafolin
