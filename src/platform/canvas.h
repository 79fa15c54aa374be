#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace grafolin {

// A raster with a pen, a font, a brush and a current position, drawn on in pixel coordinates
// with the origin at the top left and rows growing downwards; whatever falls outside the
// raster is clipped. The pen is always black and solid.
class Canvas {
 public:
  // The raster starts white; text starts 8 points high in the given colour.
  Canvas(int width, int height, QColor initialFontColor);

  const QImage& Image() const { return image_; }

  void SetPenWidth(int width) { penWidth_ = width; }
  int PenWidth() const { return penWidth_; }
  void SetFontSize(int points);
  int FontSize() const { return fontSize_; }
  void SetFontColor(QColor color) { fontColor_ = color; }
  QColor FontColor() const { return fontColor_; }
  void SetBrushColor(QColor color) { brushColor_ = color; }
  QColor BrushColor() const { return brushColor_; }
  QPoint PenPos() const { return penPos_; }

  void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
  // Draws from the current position to (x, y), leaving out the end pixel so that a chain of
  // LineTo calls marks every pixel once, then moves the current position there.
  void LineTo(int x, int y);
  // Draws s with the top-left corner of its text cell at (x, y) on an opaque box in the brush
  // colour, then moves the current position to the end of the text.
  void TextOut(int x, int y, const QString& s);
  // Fills the rectangle with the brush colour; its right column and bottom row are left out.
  void FillRect(int left, int top, int right, int bottom);

 private:
  void Plot(int x, int y);
  QFont CurrentFont() const;

  QImage image_;
  int penWidth_ = 1;
  int fontSize_ = 8;
  QColor fontColor_;
  QColor brushColor_ = Qt::white;
  QPoint penPos_;
};

}  // namespace grafolin
