// SPDX-License-Identifier: MIT
#include "platform/widgets/picture_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/raster/picture_density.h"
#include "platform/raster/readable_text_color.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {

namespace {

int Scaled(int designed, double ratio) {
  return PixelsAt(designed, ratio);
}

}  // namespace

PictureView::PictureView(QWidget* parent, QRect geometry)
    : QWidget(parent), control_(geometry.size()) {
  setGeometry(geometry);
  setEnabled(false);
}

// The raster covers the control's screen pixels; its labels are drawn at the text size of the
// whole display density, whether Qt or the window's layout has done the scaling.
Picture PictureView::MakePicture() const {
  const QWidget& parent = *parentWidget();
  const double pixelRatio = parent.devicePixelRatioF();
  const QColor windowText = parent.palette().color(QPalette::Active, QPalette::WindowText);
  return grafolin::Picture(Scaled(control_.width(), pixelRatio),
                           Scaled(control_.height(), pixelRatio),
                           ReadableOnWhite(ToColor(windowText)), PictureView::DisplayRatio(parent));
}

double PictureView::DisplayRatio(const QWidget& widget) {
  return widget.devicePixelRatioF() * widget.logicalDpiY() / kDesignedDotsPerInch;
}

void PictureView::Refresh() {
  repaint();
}

void PictureView::CopyToClipboard() {
  QGuiApplication::clipboard()->setImage(RasterImage(picture_->GetCanvas()).copy());
}

// The painter maps logical pixels onto the screen's by the device pixel ratio, and the
// control's corner may fall between two screen pixels; drawing through a plain translation to
// the nearest whole screen pixel puts each raster pixel on exactly one screen pixel.
void PictureView::paintEvent(QPaintEvent*) {
  if (!ShowsDrawing()) return;
  QPainter painter(this);
  const QTransform toScreen = painter.deviceTransform();
  const QPointF corner = toScreen.map(QPointF(0, 0));
  painter.setWorldTransform(
      QTransform::fromTranslate(std::round(corner.x()), std::round(corner.y())) *
      toScreen.inverted());
  painter.drawImage(0, 0, PaintableRasterImage(picture_->GetCanvas()));
  if (marker_) {
    painter.setWorldTransform(QTransform());
    PaintMarker(painter, *marker_);
  }
}

void PictureView::ShowMarker(std::optional<Marker> marker) {
  marker_ = std::move(marker);
  update();
}

int PictureView::ColumnAt(QPoint point) const {
  if (picture_ == nullptr || width() <= 0) return 0;
  const int column = static_cast<int>(std::floor(point.x() * picture_->Width() / double(width())));
  return std::clamp(column, 0, picture_->Width() - 1);
}

// A ring in the window's highlight colour around the point, and the words on a white box
// beside it, turned to the other side where they would leave the picture and never cut.
void PictureView::PaintMarker(QPainter& painter, const Marker& marker) const {
  const double toLogical = double(width()) / picture_->Width();
  const QPointF at((marker.column + 0.5) * toLogical, (marker.row + 0.5) * toLogical);
  const double radius = fontMetrics().height() / 3.0;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(at, radius, radius);

  const QFontMetrics metrics = fontMetrics();
  const int gap = static_cast<int>(std::ceil(radius)) + 2;
  QRect box = metrics.boundingRect(marker.readout).adjusted(-3, -2, 3, 2);
  box.moveTopLeft(QPoint(0, 0));
  int left = static_cast<int>(at.x()) + gap;
  if (left + box.width() > width()) left = static_cast<int>(at.x()) - gap - box.width();
  int top = static_cast<int>(at.y()) - gap - box.height();
  if (top < 0) top = static_cast<int>(at.y()) + gap;
  box.moveTopLeft(QPoint(std::clamp(left, 0, std::max(0, width() - box.width())),
                         std::clamp(top, 0, std::max(0, height() - box.height()))));
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.drawText(box, Qt::AlignCenter, marker.readout);
}

}  // namespace grafolin
