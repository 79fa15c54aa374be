// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "platform/raster/canvas.h"

namespace grafolin {

// One format's writer of one picture: it hears the picture's drawing from the picture's making
// on, where its file is written from the drawing rather than from the raster, and then writes
// the file.
class PictureWriter {
 public:
  virtual ~PictureWriter() = default;

  // What must be told of the drawing from the start (Picture::SetRecorder), or nullptr where
  // the raster is all the file needs.
  virtual CanvasRecorder* Recorder() { return nullptr; }
  // The picture as its raster ended up, with a line a graph saying what it shows for the
  // formats that print a caption. A page document's writer (the PDF's) writes once: it lets
  // go of the drawing as it writes, so as not to hold it twice over beside the file's own
  // library. False when out fails.
  virtual bool Write(const Canvas& raster, std::span<const std::string> caption,
                     std::ostream& out) = 0;
};

}  // namespace grafolin
