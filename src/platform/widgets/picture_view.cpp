// SPDX-License-Identifier: MIT
#include "platform/widgets/picture_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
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
}

}  // namespace grafolin
