// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "platform/raster/picture.h"

class QPainter;

namespace grafolin {

// The picture control: shows its picture's raster while the picture is visible. It takes no
// mouse input and has no frame; until the raster exists the window's background shows through.
//
// The control has its place and size in the window's logical pixels, like every other
// control, but its raster is made at the screen's own pixels (the designed size times
// DisplayRatio) and shown one to one on them, so that a 1-pixel axis stays one screen pixel
// wide at any display density and the labels are drawn at the matching text size.
class PictureView : public QWidget {
 public:
  PictureView(QWidget* parent, QRect geometry);

  // A white picture covering the control's screen pixels, for whoever keeps what it shows;
  // the control shows it once handed it by Show.
  grafolin::Picture MakePicture() const;
  void Show(grafolin::Picture& picture) { picture_ = &picture; }
  grafolin::Picture& Picture() { return *picture_; }
  // Brings the screen up to date with the picture after it was drawn on, shown or hidden.
  void Refresh();

  // Whether a drawing is on the screen: the raster exists and the picture is shown.
  bool ShowsDrawing() const {
    return picture_ != nullptr && picture_->Visible() && picture_->HasRaster();
  }
  // A mark at a raster pixel with its words beside it, painted over the raster on the screen
  // only, so that the raster, and every save, copy and print of it, stays as it was.
  struct Marker {
    int column;
    int row;
    QString readout;
  };
  void ShowMarker(std::optional<Marker> marker);
  // The raster column under a point of the control, kept within the raster.
  int ColumnAt(QPoint point) const;

  // Puts the raster, at its screen pixels, on the clipboard.
  void CopyToClipboard();

  // Screen pixels per designed pixel: the device pixel ratio times the font density over 96
  // dots per inch.
  static double DisplayRatio(const QWidget& widget);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintMarker(QPainter& painter, const Marker& marker) const;

  // The size it was made at, in logical pixels, which the raster covers.
  QSize control_;
  grafolin::Picture* picture_ = nullptr;
  std::optional<Marker> marker_;
};

}  // namespace grafolin
