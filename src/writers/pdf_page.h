// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "writers/vector_recorder.h"

namespace grafolin {

// What the PDF writer's module is given to write one page: the drawing recorded as vectors,
// width x height pixels at `scale` display pixels per designed pixel (its curves already
// without the points the printer's dots cannot show), which the module empties as it writes,
// and the caption's lines under it.
struct PdfPage {
  VectorRecorder::OperationList* operations;
  int width;
  int height;
  double scale;
  std::span<const std::string> caption;
  // The built-in font's ascent at a pixel size, where a label's baseline lies below its top.
  int (*labelAscent)(int pixelSize);
  // Where the file's bytes go: false when they cannot be written. A plain function rather than
  // a stream, as the module and the program may each have a C++ library of their own.
  bool (*write)(void* sink, const unsigned char* data, unsigned int length);
  void* sink;
};

// The module's one entry point, looked up by this name: false when writing fails.
using WritePdfPageFunction = bool(const PdfPage& page);
inline constexpr char kWritePdfPageSymbol[] = "grafolin_write_pdf_page";

}  // namespace grafolin
