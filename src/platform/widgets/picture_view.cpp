// SPDX-License-Identifier: MIT
#include "platform/widgets/picture_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>

#include "platform/raster/readable_text_color.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {

namespace {

int Scaled(int designed, double ratio) {
  return static_cast<int>(std::lround(designed * ratio));
}

// The raster covers the control's screen pixels; its labels are drawn at the text size of the
// whole display density, whether Qt or the window's layout has done the scaling.
Picture MakePicture(const QWidget& parent, QSize control) {
  const double pixelRatio = parent.devicePixelRatioF();
  const QColor windowText = parent.palette().color(QPalette::Active, QPalette::WindowText);
  return Picture(Scaled(control.width(), pixelRatio), Scaled(control.height(), pixelRatio),
                 ReadableOnWhite(ToColor(windowText)), PictureView::DisplayRatio(parent));
}

}  // namespace

PictureView::PictureView(QWidget* parent, QRect geometry)
    : QWidget(parent), picture_(MakePicture(*parent, geometry.size())) {
  setGeometry(geometry);
  setEnabled(false);
}

double PictureView::DisplayRatio(const QWidget& widget) {
  return widget.devicePixelRatioF() * widget.logicalDpiY() / 96.0;
}

void PictureView::Refresh() {
  repaint();
}

void PictureView::CopyToClipboard() {
  QGuiApplication::clipboard()->setImage(RasterImage(picture_.GetCanvas()).copy());
}

// The painter maps logical pixels onto the screen's by the device pixel ratio, and the
// control's corner may fall between two screen pixels; drawing through a plain translation to
// the nearest whole screen pixel puts each raster pixel on exactly one screen pixel.
void PictureView::paintEvent(QPaintEvent*) {
  if (!picture_.Visible() || !picture_.HasRaster()) return;
  QPainter painter(this);
  const QTransform toScreen = painter.deviceTransform();
  const QPointF corner = toScreen.map(QPointF(0, 0));
  painter.setWorldTransform(
      QTransform::fromTranslate(std::round(corner.x()), std::round(corner.y())) *
      toScreen.inverted());
  painter.drawImage(0, 0, PaintableRasterImage(picture_.GetCanvas()));
}

}  // namespace grafolin
