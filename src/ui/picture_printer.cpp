// SPDX-License-Identifier: MIT
#include "ui/picture_printer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/designed_picture_size.h"
#include "platform/files/output_file.h"
#include "platform/raster/builtin_font.h"
#include "platform/widgets/qt_bridge.h"
#include "ui/vector_painter.h"
#include "ui/write_failure_text.h"
#include "writers/graph_document.h"
#include "writers/page_layout.h"

namespace grafolin {

namespace {

constexpr double kDesignedDotsPerInch = 96;
constexpr double kDesignedLabelSize = 13;

// How the picture is drawn for a printer: its pixels at a display density, and a printer's dots
// a pixel. The density is the printer's dots per inch / 96, so that a pixel is a dot, within
// the densities the picture's built-in font has labels for, 1 to 3 (the range of
// grafolin-render's --scale): beyond 3 the labels would stay that size while the picture grew,
// so a finer printer gets the picture at 3 with its vectors scaled to the dots and its curve
// computed at the dots; a coarser printer than 96 dots per inch, the picture at 1, scaled down.
struct PrintedSize {
  int width;
  int height;
  double density;
  double dotsPerPixel;
};

// The picture's sides times the density, rounded half up, as grafolin-render's --scale makes
// them.
PrintedSize SizeAt(int resolution) {
  const double largest = BuiltinFont::PixelSizes().back() / kDesignedLabelSize;
  const double density = std::clamp(resolution / kDesignedDotsPerInch, 1.0, largest);
  return {static_cast<int>(std::floor(kDesignedPictureWidth * density + 0.5)),
          static_cast<int>(std::floor(kDesignedPictureHeight * density + 0.5)), density,
          resolution / (kDesignedDotsPerInch * density)};
}

// Hears the drawing with the curve at as many points a pixel as the printer has dots.
class PrinterRecorder : public VectorRecorder {
 public:
  PrinterRecorder(int width, int height, double dotsPerPixel)
      : VectorRecorder(width, height), curvePoints_(static_cast<int>(std::ceil(dotsPerPixel))) {}
  int CurvePointsPerPixel() const override { return curvePoints_; }

 private:
  int curvePoints_;
};

// In the printer's dots, the picture's corner on a whole dot, so that where a pixel is a dot
// the 1-pixel axes stay one dot wide.
PlaceOnSheet Place(const QPageLayout& layout, int resolution, std::size_t captionLines) {
  const PrintedSize size = SizeAt(resolution);
  const QRect area = layout.paintRectPixels(resolution);
  PlaceOnSheet place = PlaceOnPrintableArea(
      size.width * size.dotsPerPixel, size.height * size.dotsPerPixel,
      CaptionHeight(captionLines, size.density) * size.dotsPerPixel, area.width(), area.height());
  place.left = std::round(place.left);
  return place;
}

// On a device whose painter starts at the corner of the printable area of `layout`.
bool PaintPage(std::span<const GraphTexts> graphs, QPaintDevice& device, const QPageLayout& layout,
               int resolution) {
  const PrintedSize size = SizeAt(resolution);
  GraphDocument document(
      size.width, size.height, size.density,
      std::make_unique<PrinterRecorder>(size.width, size.height, size.dotsPerPixel));
  // A graph a fault cut short is cut short again; the graphs after it are drawn as before.
  for (const GraphTexts& texts : graphs) document.Draw(texts);

  QPainter painter;
  if (!painter.begin(&device)) return false;
  const PlaceOnSheet place = Place(layout, resolution, document.Caption().size());
  painter.translate(place.left, place.top);
  painter.scale(place.factor * size.dotsPerPixel, place.factor * size.dotsPerPixel);
  PaintVectors(painter, *document.Vectors());
  PaintCaption(painter, document.Caption(), size.height, size.width, size.density);
  return painter.end();
}

// Qt's PDF printer writes into the named file as it goes; the page is made whole in memory
// instead and saved as the window's Save saves (see PictureSaver::SaveTo).
std::optional<QString> PrintToPdfFile(std::span<const GraphTexts> graphs, const QPrinter& printer) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    if (!PaintPage(graphs, writer, printer.pageLayout(), printer.resolution()))
      return WriteFailureText({WriteFailure::Cause::kWriter});
  }
  const QByteArray& bytes = pdf.data();
  const auto failure = WriteOutputFile(
      ToUtf8(printer.outputFileName()),
      [&](std::ostream& out) { return static_cast<bool>(out.write(bytes.data(), bytes.size())); },
      WithoutReader::kFail);
  if (failure) return WriteFailureText(*failure);
  return std::nullopt;
}

}  // namespace

std::optional<QString> PrintGraphs(std::span<const GraphTexts> graphs, QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return PrintToPdfFile(graphs, printer);
  if (PaintPage(graphs, printer, printer.pageLayout(), printer.resolution())) return std::nullopt;
  return QString();
}

QRectF PictureOnPaper(const QPageLayout& layout, int resolution, std::size_t captionLines) {
  const PrintedSize size = SizeAt(resolution);
  const PlaceOnSheet place = Place(layout, resolution, captionLines);
  const QPoint corner = layout.paintRectPixels(resolution).topLeft();
  const double dots = place.factor * size.dotsPerPixel;
  return {corner.x() + place.left, corner.y() + place.top, size.width * dots, size.height * dots};
}

}  // namespace grafolin
