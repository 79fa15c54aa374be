// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "core/graph_session.h"
#include "platform/raster/canvas_recorder.h"

namespace grafolin {

// Graphs drawn again for a file or a printer, as the Draw command draws them, on a picture of
// their own: with the recorder a writer of vectors needs listening from the start, and the
// caption that says what each graph drawn shows. The renderer draws its command line's groups
// so, the window the graphs it shows since the last Clear, so that both write the same
// document.
class GraphDocument {
 public:
  // A picture of width x height pixels at the given display density (the text scale), its
  // drawing told to listener (a format's PictureWriter::Recorder, say), or to nothing for a
  // raster only. The raster is made at once, so that a picture too large for the memory throws
  // std::bad_alloc before anything is drawn.
  GraphDocument(int width, int height, double scale, CanvasRecorder* listener);
  GraphDocument(const GraphDocument&) = delete;
  GraphDocument& operator=(const GraphDocument&) = delete;

  // One group as the fields would hold it, drawn over the picture; a graph drawn, whole or cut
  // short, adds its line to the caption: "Graf 2: y = a·x^n, ...".
  DrawOutcome Draw(const FieldTexts& texts) { return session_.Draw(texts); }
  // The graphs a face shows since its last Clear, drawn again in order.
  void DrawAgain(const GraphSession& shown) { session_.DrawEach(shown.Graphs()); }

  const Canvas& Raster() const { return canvas_; }
  std::span<const std::string> Caption() const { return session_.CaptionLines(); }
  // The graphs drawn, for their values.
  const GraphSession& Session() const { return session_; }

 private:
  GraphSession session_;
  Canvas& canvas_;
};

}  // namespace grafolin
