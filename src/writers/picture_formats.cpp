// SPDX-License-Identifier: MIT
#include "writers/picture_formats.h"

#include <algorithm>

#include "platform/catalogue/catalogue.h"
#include "writers/pdf_recorder.h"
#include "writers/pdf_writer_module.h"
#include "writers/png_writer.h"
#include "writers/ppm_writer.h"
#include "writers/svg_recorder.h"
#include "writers/value_table_csv.h"
#include "writers/wav_writer.h"

namespace grafolin {
namespace {

// A format written from the raster alone.
template <bool (*write)(const Canvas&, std::ostream&)>
class RasterWriter : public PictureWriter {
 public:
  bool Write(const Canvas& raster, std::span<const std::string>, std::ostream& out) override {
    return write(raster, out);
  }
};

// Fits a raster writing function to makeWriter's signature. The size and scale go unused, because
// the canvas handed to Write later carries its own dimensions.
template <bool (*write)(const Canvas&, std::ostream&)>
std::unique_ptr<PictureWriter> MakeRasterWriter(int, int, double) {
  return std::make_unique<RasterWriter<write>>();
}

// Every format, each once: the one place a new format is added, with its writer.
constexpr PictureFormat kFormats[] = {
    {"png", ".png", true, false, MakeRasterWriter<WritePng>},
    {"ppm", ".ppm", false, false, MakeRasterWriter<WritePpm>},
    {"svg", ".svg", true, false,
     [](int width, int height, double) -> std::unique_ptr<PictureWriter> {
       return std::make_unique<SvgRecorder>(width, height);
     }},
    {"pdf", ".pdf", true, true,
     [](int width, int height, double scale) -> std::unique_ptr<PictureWriter> {
       // The scale goes along because the page's physical size is worked out from it; the SVG row
       // above drops it.
       return std::make_unique<PdfRecorder>(width, height, scale);
     },
     PdfPageWriterMissing},
    {"csv", ".csv", false, false, nullptr, nullptr, WriteValueTablesCsv},
    {"wav", ".wav", false, false, nullptr, nullptr, nullptr, WriteWav},
};

// Changes only A to Z, whatever the locale, so the bytes of a UTF-8 file name pass through as they
// are.
char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Passing both ends makes texts of different lengths unequal, so "pn" does not match "png".
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

// The last two are joined as the language joins them ("svg or pdf"), the rest by commas.
std::string Listed(std::string_view PictureFormat::*part) {
  std::string list(kFormats[0].*part);
  // Stops one short of the end: with six rows i runs from 1 to 4, and the last, "wav", is left for
  // the joining phrase.
  for (std::size_t i = 1; i + 1 < std::size(kFormats); ++i) {
    list += ", ";
    list += kFormats[i].*part;
  }
  return FillIn(Tr(N_("%1 or %2")), {list, kFormats[std::size(kFormats) - 1].*part});
}

}  // namespace

const PictureFormat* FormatNamed(std::string_view name) {
  // The result points into the constant table, so it stays valid for the whole run and nobody
  // frees it.
  for (const PictureFormat& format : kFormats)
    if (SameLetters(format.name, name)) return &format;
  return nullptr;
}

const PictureFormat* FormatOfFileName(std::string_view fileName) {
  for (const PictureFormat& format : kFormats) {
    // The length is checked first because the subtraction is unsigned: for "a.c" against ".png", 3
    // - 4 would wrap round and substr would throw.
    if (fileName.size() >= format.ending.size() &&
        SameLetters(format.ending, fileName.substr(fileName.size() - format.ending.size())))
      return &format;
  }
  return nullptr;
}

std::span<const PictureFormat> PictureFormats() {
  return kFormats;
}

std::string FormatNames() {
  return Listed(&PictureFormat::name);
}

std::string FormatEndings() {
  return Listed(&PictureFormat::ending);
}

}  // namespace grafolin
