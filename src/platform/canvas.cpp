#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>

namespace grafolin {

namespace {

// Text is set for a display of 96 dots per inch: 8 points are 11 pixels, 10 points 13.
int PointsToPixels(int points) {
  return (points * 96 + 36) / 72;
}

}  // namespace

Canvas::Canvas(int width, int height, QColor initialFontColor)
    : image_(width, height, QImage::Format_RGB32), fontColor_(initialFontColor) {
  image_.fill(Qt::white);
}

void Canvas::SetFontSize(int points) {
  fontSize_ = points;
}

QFont Canvas::CurrentFont() const {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PointsToPixels(fontSize_));
  // Crisp two-colour text, the way the picture looked on the displays it was drawn for.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// A wide pen is a square of penWidth pixels centred on each pixel of the line's path, so a
// 3-pixel curve keeps its width at every slope and its joints have no notches.
void Canvas::Plot(int x, int y) {
  const int reach = penWidth_ / 2;
  const QRgb black = qRgb(0, 0, 0);
  for (int py = y - reach; py <= y - reach + penWidth_ - 1; ++py) {
    if (py < 0 || py >= image_.height()) continue;
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(py));
    for (int px = x - reach; px <= x - reach + penWidth_ - 1; ++px) {
      if (px >= 0 && px < image_.width()) row[px] = black;
    }
  }
}

// Bresenham's walk from the current position towards (x, y); the end pixel is not drawn.
void Canvas::LineTo(int x, int y) {
  const long long dx = std::llabs(static_cast<long long>(x) - penPos_.x());
  const long long dy = std::llabs(static_cast<long long>(y) - penPos_.y());
  const int sx = x > penPos_.x() ? 1 : -1;
  const int sy = y > penPos_.y() ? 1 : -1;
  const long long steps = dx > dy ? dx : dy;
  long long error = (dx > dy ? dx : -dy) / 2;
  int px = penPos_.x();
  int py = penPos_.y();
  for (long long step = 0; step < steps; ++step) {
    Plot(px, py);
    const long long before = error;
    if (before > -dx) {
      error -= dy;
      px += sx;
    }
    if (before < dy) {
      error += dx;
      py += sy;
    }
  }
  penPos_ = QPoint(x, y);
}

void Canvas::TextOut(int x, int y, const QString& s) {
  const QFont font = CurrentFont();
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(s);
  QPainter painter(&image_);
  painter.fillRect(QRect(x, y, width, metrics.height()), brushColor_);
  painter.setFont(font);
  painter.setPen(fontColor_);
  painter.drawText(QPoint(x, y + metrics.ascent()), s);
  penPos_ = QPoint(x + width, y);
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  QPainter painter(&image_);
  painter.fillRect(QRect(left, top, right - left, bottom - top), brushColor_);
}

}  // namespace grafolin
