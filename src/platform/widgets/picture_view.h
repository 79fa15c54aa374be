#pragma once

#include <QWidget>

#include "platform/picture.h"

namespace grafolin {

// The picture control: shows its picture's raster while the picture is visible. It takes no
// mouse input and has no frame; until the raster exists the window's background shows through.
class PictureView : public QWidget {
 public:
  PictureView(QWidget* parent, QRect geometry);

  grafolin::Picture& Picture() { return picture_; }
  // Brings the screen up to date with the picture after it was drawn on, shown or hidden.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  grafolin::Picture picture_;
};

}  // namespace grafolin
