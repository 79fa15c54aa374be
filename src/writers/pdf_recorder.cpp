// SPDX-License-Identifier: MIT
#include "writers/pdf_recorder.h"

#include "platform/raster/builtin_font.h"
#include "platform/raster/picture_density.h"
#include "writers/pdf_writer_module.h"
#include "writers/straight_runs.h"

namespace grafolin {
namespace {

constexpr double kPrinterDotsPerInch = 600;
// The curve's points lie on that printer's dots, rounded to the nearest; a point the page
// leaves out lies within half a dot of the line drawn past it, no further than that rounding.
constexpr double kCurveToleranceInDots = 0.5;

int LabelAscent(int pixelSize) {
  return BuiltinFont::Nearest(pixelSize).Ascent();
}

bool WriteToStream(void* sink, const unsigned char* data, unsigned int length) {
  return static_cast<bool>(static_cast<std::ostream*>(sink)->write(
      reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length)));
}

}  // namespace

double PdfRecorder::CurveDotsPerInch() const {
  return kPrinterDotsPerInch;
}

void PdfRecorder::Curve(const std::vector<FinePoint>& points, int penWidth) {
  const double pixelsPerDot = kDesignedDotsPerInch * scale_ / kPrinterDotsPerInch;
  VectorRecorder::Curve(WithoutStraightRuns(points, kCurveToleranceInDots * pixelsPerDot),
                        penWidth);
}

bool PdfRecorder::Write(std::ostream& out, std::span<const std::string> caption) {
  WritePdfPageFunction* const write = PdfPageWriter();
  if (write == nullptr) return false;
  OperationList operations = TakeOperations();
  return write({&operations, Width(), Height(), scale_, caption, LabelAscent, WriteToStream,
                &out}) &&
         out.flush();
}

}  // namespace grafolin
