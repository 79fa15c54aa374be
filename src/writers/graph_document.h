// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/graph_session.h"
#include "writers/picture_formats.h"

namespace grafolin {

// Graphs drawn again for a file or a printer, as the Draw command draws them, on a picture of
// their own: with the recorder a vector output needs listening from the start, and the caption
// that says what each graph drawn shows. The renderer draws its command line's groups so, the
// window the graphs it shows since the last Clear, so that both write the same document.
class GraphDocument {
 public:
  // A picture of width x height pixels at the given display density (the text scale); vectors
  // hears the drawing, or nullptr for a raster only. The raster is made at once, so that a
  // picture too large for the memory throws std::bad_alloc before anything is drawn.
  GraphDocument(int width, int height, double scale, std::unique_ptr<VectorRecorder> vectors);
  // With the recorder the format needs, if any.
  GraphDocument(const PictureFormat& format, int width, int height, double scale);
  GraphDocument(const GraphDocument&) = delete;
  GraphDocument& operator=(const GraphDocument&) = delete;

  // One group as the fields would hold it, drawn over the picture; a graph drawn, whole or cut
  // short, adds its line to the caption: "Graf 2: y = a·x^n, ...".
  DrawOutcome Draw(const FieldTexts& texts) { return session_.Draw(texts); }
  // The graphs a face shows since its last Clear, drawn again in order.
  void DrawAgain(const GraphSession& shown) { session_.DrawEach(shown.Graphs()); }

  // The drawing as the formats write it.
  Drawing AsDrawing() const { return {canvas_, vectors_.get(), Caption()}; }
  const VectorRecorder* Vectors() const { return vectors_.get(); }
  std::span<const std::string> Caption() const { return session_.CaptionLines(); }

 private:
  std::unique_ptr<VectorRecorder> vectors_;
  GraphSession session_;
  Canvas& canvas_;
};

}  // namespace grafolin
