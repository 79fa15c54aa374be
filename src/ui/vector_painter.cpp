// SPDX-License-Identifier: MIT
#include "ui/vector_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <variant>

#include "platform/raster/builtin_font.h"
#include "platform/widgets/qt_bridge.h"
#include "writers/page_layout.h"

namespace grafolin {

namespace {

constexpr char kFace[] = "DejaVu Sans";

QColor ToQColor(Color color) {
  return QColor::fromRgb(color);
}

// The face at a size in the painter's pixels. Qt sets a font's size against the device's dots
// per inch, so the size in pixels is given as the points it makes there, which keeps fractions
// that a whole pixel size would drop. Hinting would move the glyphs off the outline that the
// PDF writer and the printer's own raster share.
QFont FaceAt(const QPainter& painter, double pixelSize) {
  QFont font(kFace);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPointSizeF(pixelSize * 72.0 / painter.device()->logicalDpiY());
  return font;
}

void PaintBox(QPainter& painter, const VectorRecorder::Box& box) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  painter.fillRect(QRectF(box.left, box.top, static_cast<double>(box.right) - box.left,
                          static_cast<double>(box.bottom) - box.top),
                   ToQColor(box.color));
}

void StrokePath(QPainter& painter, const QPainterPath& path, int penWidth) {
  QPen pen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
  painter.strokePath(path, pen);
}

void PaintStroke(QPainter& painter, const VectorRecorder::Stroke& stroke) {
  if (stroke.IsDot()) return PaintBox(painter, stroke.DotBox());
  QPainterPath path;
  stroke.ForEachPathPoint([&](FinePoint point) {
    if (path.elementCount() == 0) {
      path.moveTo(point.x, point.y);
    } else {
      path.lineTo(point.x, point.y);
    }
  });
  StrokePath(painter, path, stroke.penWidth);
}

void PaintFineStroke(QPainter& painter, const VectorRecorder::FineStroke& stroke) {
  QPainterPath path(QPointF(stroke.points[0].x, stroke.points[0].y));
  for (std::size_t i = 1; i < stroke.points.size(); ++i)
    path.lineTo(stroke.points[i].x, stroke.points[i].y);
  StrokePath(painter, path, stroke.penWidth);
}

// On its box, the text's baseline where the built-in font puts it, at the same pixel size.
void PaintLabel(QPainter& painter, const VectorRecorder::Label& label) {
  if (label.width <= 0) return;
  PaintBox(painter, {label.topLeft.x, label.topLeft.y, label.topLeft.x + label.width,
                     label.topLeft.y + label.height, label.boxColor});
  painter.setFont(FaceAt(painter, label.pixelSize));
  painter.setPen(ToQColor(label.textColor));
  painter.drawText(
      QPointF(label.topLeft.x, label.topLeft.y + BuiltinFont::Nearest(label.pixelSize).Ascent()),
      ToQString(label.text));
}

}  // namespace

void PaintVectors(QPainter& painter, const VectorRecorder& vectors) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintBox(painter, {0, 0, vectors.Width(), vectors.Height(), kWhite});
  for (const VectorRecorder::Operation& operation : vectors.Operations()) {
    if (const auto* stroke = std::get_if<VectorRecorder::Stroke>(&operation))
      PaintStroke(painter, *stroke);
    if (const auto* fine = std::get_if<VectorRecorder::FineStroke>(&operation))
      PaintFineStroke(painter, *fine);
    if (const auto* label = std::get_if<VectorRecorder::Label>(&operation))
      PaintLabel(painter, *label);
    if (const auto* box = std::get_if<VectorRecorder::Box>(&operation)) PaintBox(painter, *box);
  }
  painter.restore();
}

void PaintCaption(QPainter& painter, std::span<const std::string> caption, double top, double width,
                  double scale) {
  const auto advance = [&painter](const std::string& line, double size) {
    return QFontMetricsF(FaceAt(painter, size), painter.device())
        .horizontalAdvance(ToQString(line));
  };
  painter.save();
  painter.setPen(Qt::black);
  const std::vector<CaptionPlace> lines = LayOutCaption(caption, top, width, scale, advance);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    painter.setFont(FaceAt(painter, lines[i].size));
    painter.drawText(QPointF(lines[i].left, lines[i].baseline), ToQString(caption[i]));
  }
  painter.restore();
}

}  // namespace grafolin
