#include "platform/widgets/picture_view.h"

#include <QPainter>

#include "platform/widgets/qt_bridge.h"

namespace grafolin {

PictureView::PictureView(QWidget* parent, QRect geometry)
    : QWidget(parent),
      picture_(geometry.width(), geometry.height(),
               ToColor(palette().color(QPalette::Active, QPalette::WindowText))) {
  setGeometry(geometry);
  setEnabled(false);
}

void PictureView::Refresh() {
  repaint();
}

void PictureView::paintEvent(QPaintEvent*) {
  if (!picture_.Visible() || !picture_.HasRaster()) return;
  QPainter(this).drawImage(0, 0, RasterImage(picture_.GetCanvas()));
}

}  // namespace grafolin
