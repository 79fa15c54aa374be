// SPDX-License-Identifier: MIT
#include "ui/screen_writers.h"

namespace grafolin {

// Makes a writer for each format Save writes from the screen, then repeats every drawing call to
// those that record. A call reaches only writers already built, so this object must exist before
// the first stroke.
ScreenWriters::ScreenWriters(int width, int height, double scale) {
  for (const PictureFormat& format : PictureFormats()) {
    if (!format.offeredBySave || format.pageDocument) continue;
    std::unique_ptr<PictureWriter> writer = format.makeWriter(width, height, scale);
    // Asked for before the move below leaves writer null; listeners_ owns nothing.
    if (CanvasRecorder* recorder = writer->Recorder()) listeners_.push_back(recorder);
    writers_.emplace_back(&format, std::move(writer));
  }
}

PictureWriter* ScreenWriters::For(const PictureFormat& format) {
  // Matched by address: a copy of a PictureFormat finds nothing, so pass the element of
  // PictureFormats() itself.
  for (const auto& [written, writer] : writers_)
    if (written == &format) return writer.get();
  return nullptr;
}

void ScreenWriters::Line(Point from, Point to, int penWidth) {
  for (CanvasRecorder* listener : listeners_) listener->Line(from, to, penWidth);
}

void ScreenWriters::Text(Point topLeft, int width, int height, std::string_view text, int pixelSize,
                         Color textColor, Color boxColor) {
  for (CanvasRecorder* listener : listeners_)
    listener->Text(topLeft, width, height, text, pixelSize, textColor, boxColor);
}

void ScreenWriters::Fill(int left, int top, int right, int bottom, Color color) {
  for (CanvasRecorder* listener : listeners_) listener->Fill(left, top, right, bottom, color);
}

void ScreenWriters::Clear() {
  for (CanvasRecorder* listener : listeners_) listener->Clear();
}

}  // namespace grafolin
