// SPDX-License-Identifier: MIT
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/raster/canvas_recorder.h"
#include "platform/raster/color.h"
#include "platform/raster/palette.h"

namespace grafolin {

class BuiltinFont;

// Where a picture is seen, which decides its pens: on a screen they stay 1 and 3 pixels at any
// density, as the design draws them; on paper they grow with the text, so that they keep the
// widths the design gives them at 96 dots per inch, as the PDF's do.
enum class Medium { kScreen, kPaper };

// A raster with a pen, a font, a brush and a current position, drawn on in pixel coordinates
// with the origin at the top left and rows growing downwards; whatever falls outside the
// raster is clipped. The pen is always black and solid.
class Canvas {
 public:
  // The raster starts white; text starts 8 points high in the given colour. Text is set for
  // 96 dots per inch times textScale, so a display of higher density gets larger labels while
  // the pens stay 1 and 3 pixels wide; on paper the pens are scaled with the text.
  Canvas(int width, int height, Color initialFontColor, double textScale = 1.0,
         Medium medium = Medium::kScreen);

  // The raster, row after row, Stride() pixels apart: a byte a pixel, its index in Palette(),
  // as long as the picture has at most 256 colours (every picture the program's faces draw).
  // Drawing a 257th colour turns it into 32-bit 0xFFRRGGBB pixels for good, DirectColors();
  // Indices() is then null.
  const std::uint8_t* Indices() const { return direct_.empty() ? indices_.data() : nullptr; }
  const Color* DirectColors() const { return direct_.empty() ? nullptr : direct_.data(); }
  const Palette& Colors() const { return palette_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::ptrdiff_t Stride() const { return width_; }
  Color Pixel(int x, int y) const {
    return direct_.empty() ? palette_[indices_[Index(x, y)]] : direct_[Index(x, y)];
  }
  // The raster as 32-bit 0xFFRRGGBB pixels, Stride() apart, for a reader that wants colours
  // rather than indices: made from the indices when asked for, and valid until the next
  // drawing.
  const std::uint32_t* Pixels() const;

  // The rows drawn on since the last call, first to end (first == end: none), so that a face
  // that keeps a copy of the raster in other pixels can bring only those up to date.
  struct RowSpan {
    int first = 0;
    int end = 0;
  };
  RowSpan TakeChangedRows();

  // width in designed pixels; PenWidth() is the pen's width in the raster's pixels.
  void SetPenWidth(int width) { penWidth_ = ScaledStroke(width); }
  int PenWidth() const { return penWidth_; }
  void SetFontSize(int points) { fontSize_ = points; }
  int FontSize() const { return fontSize_; }
  void SetFontColor(Color color) { fontColor_ = color; }
  Color FontColor() const { return fontColor_; }
  void SetBrushColor(Color color) { brushColor_ = color; }
  Color BrushColor() const { return brushColor_; }
  Point PenPos() const { return penPos_; }
  // Display pixels per designed pixel: what the text sizes are scaled by.
  double TextScale() const { return textScale_; }
  // A length of a stroke in designed pixels (a pen's width, a tick's reach) in the raster's
  // pixels: as it is on a screen, scaled with the text on paper, and never below one.
  int ScaledStroke(int designed) const;
  // The font text is drawn in now.
  const BuiltinFont& Font() const;

  // Every later operation is also reported to recorder (nullptr for none).
  void SetRecorder(CanvasRecorder* recorder) { recorder_ = recorder; }
  CanvasRecorder* Recorder() const { return recorder_; }

  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  // Draws from the current position to (x, y), leaving out the end pixel so that a chain of
  // LineTo calls marks every pixel once, then moves the current position there.
  void LineTo(int x, int y);
  // As LineTo, on the raster only: the recorder is not told, for a path it takes at finer
  // points through CanvasRecorder::Curve.
  void RasterLineTo(int x, int y);
  // Draws s (UTF-8) with the top-left corner of its text cell at (x, y) on an opaque box in
  // the brush colour, then moves the current position to the end of the text. The box, with
  // any glyph that strays out of it, is remembered until the next Clear.
  void TextOut(int x, int y, std::string_view s);
  // Fills the box of every text drawn since the last Clear with the brush colour, so that the
  // texts drawn next show nothing of the earlier ones beside them.
  void CoverTexts();
  // Fills the rectangle with the brush colour; its right column and bottom row are left out.
  void FillRect(int left, int top, int right, int bottom);
  // Whitens the whole raster with a white brush, which stays, so the picture starts afresh;
  // the recorder is told that nothing drawn before shows any more, and no text is remembered.
  void Clear();

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  // Stamps the pen on each pixel from (left, top) to (right, bottom), both included: a row or
  // a column of a line's path.
  void Stamp(int left, int top, int right, int bottom);
  // The pixels of a line's path from the current position to (x, y), which becomes current.
  void Walk(int x, int y);
  void FillClipped(long long left, long long top, long long right, long long bottom, Color color);
  // color's index for the raster's bytes; nothing once the raster holds colours directly, which
  // a colour past the palette's 256 makes it do. The colour drawn last is answered here, the
  // rest by LookUpInk.
  std::optional<std::uint8_t> InkFor(Color color) {
    if (direct_.empty() && color == lastColor_) return lastInk_;
    return LookUpInk(color);
  }
  std::optional<std::uint8_t> LookUpInk(Color color);
  void MarkChanged(int firstRow, int endRow);
  void RememberTextBox(long long left, long long top, long long right, long long bottom);

  int width_;
  int height_;
  Palette palette_;
  // The colour drawn last and its index: a Draw fills thousands of little rectangles, nearly
  // all black, and need not look each one up in the palette.
  Color lastColor_ = kWhite;
  std::uint8_t lastInk_ = 0;
  std::vector<std::uint8_t> indices_;
  std::vector<Color> direct_;
  mutable std::vector<std::uint32_t> colorCopy_;
  double textScale_;
  Medium medium_;
  int penWidth_ = 1;
  int fontSize_ = 8;
  Color fontColor_;
  Color brushColor_ = kWhite;
  Point penPos_;
  CanvasRecorder* recorder_ = nullptr;
  // Where the texts since the last Clear lie within the raster, right column and bottom row
  // left out; a box inside another is not kept, so a picture's many graphs keep a few boxes.
  struct TextBox {
    int left, top, right, bottom;
  };
  std::vector<TextBox> textBoxes_;
  // No row, as a span that any row drawn on widens, so that marking needs no test for it.
  static constexpr RowSpan kNoRows{INT_MAX, INT_MIN};
  RowSpan changed_;
};

}  // namespace grafolin
