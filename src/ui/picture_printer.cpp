// SPDX-License-Identifier: MIT
#include "ui/picture_printer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "platform/raster/picture_density.h"
#include "platform/widgets/qt_bridge.h"
#include "ui/print_module.h"
#include "ui/vector_painter.h"
#include "ui/window_file_write.h"
#include "ui/write_failure_text.h"
#include "writers/graph_document.h"
#include "writers/page_layout.h"

namespace grafolin {

namespace {

// The printer's dots a designed pixel takes: the picture is drawn as the PDF draws it, in
// designed pixels (1/96 inch), and its vectors scaled to the printer, so that its pens, labels
// and caption have the PDF's physical size at every resolution.
double DotsPerPixel(int resolution) {
  return DensityAt(resolution);
}

// Hears the drawing with the curve at the printer's dots.
class PrinterRecorder : public VectorRecorder {
 public:
  PrinterRecorder(int width, int height, int resolution)
      : VectorRecorder(width, height), resolution_(resolution) {}
  double CurveDotsPerInch() const override { return resolution_; }

 private:
  int resolution_;
};

// In the printer's dots, the picture's corner on a whole dot, so that where a pixel is a whole
// number of dots the strokes' edges lie between dots, as on the PDF's page.
PlaceOnSheet Place(const QPageLayout& layout, int resolution, std::size_t captionLines) {
  const double dots = DotsPerPixel(resolution);
  const QRect area = layout.paintRectPixels(resolution);
  PlaceOnSheet place =
      PlaceOnPrintableArea(kDesignedPictureWidth * dots, kDesignedPictureHeight * dots,
                           CaptionHeight(captionLines, 1) * dots, area.width(), area.height());
  place.left = std::round(place.left);
  return place;
}

}  // namespace

bool PrintedGraphs::PaintPage(QPaintDevice& device, const QPageLayout& layout,
                              int resolution) const {
  const double dots = DotsPerPixel(resolution);
  PrinterRecorder vectors(kDesignedPictureWidth, kDesignedPictureHeight, resolution);
  GraphDocument document(kDesignedPictureWidth, kDesignedPictureHeight, 1, &vectors);
  document.DrawAgain(shown_);

  QPainter painter;
  if (!painter.begin(&device)) return false;
  const PlaceOnSheet place = Place(layout, resolution, document.Caption().size());
  painter.translate(place.left, place.top);
  painter.scale(place.factor * dots, place.factor * dots);
  PaintVectors(painter, vectors);
  PaintCaption(painter, document.Caption(), kDesignedPictureHeight, kDesignedPictureWidth, 1);
  return painter.end();
}

// Qt's PDF printer writes into the named file as it goes; the page is made whole in memory
// instead and saved as the window's Save saves (see PictureSaver::SaveTo).
std::optional<QString> PrintedGraphs::WritePdfFile(const QPageLayout& layout, int resolution,
                                                   const QString& title, const QString& creator,
                                                   const QString& file) const {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(layout);
    writer.setResolution(resolution);
    writer.setTitle(title);
    writer.setCreator(creator);
    if (!PaintPage(writer, layout, resolution))
      return WriteFailureText({WriteFailure::Cause::kWriter});
  }
  const QByteArray& bytes = pdf.data();
  return WriteWindowFile(file,
                         std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
}

PrintOutcome PrintGraphs(const GraphSession& shown, QPrinter& printer) {
  const PrintEntries* module = PrintModule();
  if (module == nullptr) return {PrintModuleMissing(), QString()};
  return module->onPrinter(printer, PrintedGraphs(shown));
}

QRectF PictureOnPaper(const QPageLayout& layout, int resolution, std::size_t captionLines) {
  const PlaceOnSheet place = Place(layout, resolution, captionLines);
  const QPoint corner = layout.paintRectPixels(resolution).topLeft();
  const double dots = place.factor * DotsPerPixel(resolution);
  return {corner.x() + place.left, corner.y() + place.top, kDesignedPictureWidth * dots,
          kDesignedPictureHeight * dots};
}

}  // namespace grafolin
