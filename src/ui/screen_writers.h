// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/raster/canvas_recorder.h"
#include "writers/picture_formats.h"

namespace grafolin {

// The writers of every format the window's Save writes as the screen shows it (offered, and not
// a page document), one a format, made for the window's picture and all told of its drawing:
// give it to Picture::SetRecorder when the picture is made.
class ScreenWriters : public CanvasRecorder {
 public:
  // For a picture of width x height pixels at the given text scale.
  ScreenWriters(int width, int height, double scale);

  // The writer of format, or nullptr where Save does not write it from the screen.
  PictureWriter* For(const PictureFormat& format);

  // The screen's formats take the drawing as the raster has it, the curve at its pixels.
  void Line(Point from, Point to, int penWidth) override;
  void Text(Point topLeft, int width, int height, std::string_view text, int pixelSize,
            Color textColor, Color boxColor) override;
  void Fill(int left, int top, int right, int bottom, Color color) override;
  void Clear() override;

 private:
  std::vector<std::pair<const PictureFormat*, std::unique_ptr<PictureWriter>>> writers_;
  std::vector<CanvasRecorder*> listeners_;
};

}  // namespace grafolin
