// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "platform/raster/canvas.h"
#include "writers/svg_recorder.h"

namespace grafolin {

// A drawing as the writers take it: its raster, and the vectors recorded while it was drawn,
// where something recorded them.
struct Drawing {
  const Canvas& raster;
  const SvgRecorder* vectors = nullptr;
};

// A file format a picture can be written in.
struct PictureFormat {
  std::string_view name;    // as --format takes it
  std::string_view ending;  // of a file name in this format, with its dot
  // Written from the drawing's vectors, which must then have been recorded from the start.
  bool fromVectors;
  // False when out fails.
  bool (*write)(const Drawing& drawing, std::ostream& out);
};

// The formats are looked up by name or by a file name's ending, which match in either case of
// their letters; nullptr when none does.
const PictureFormat* FormatNamed(std::string_view name);
const PictureFormat* FormatOfFileName(std::string_view fileName);

// The names and the endings as a sentence lists them: "png, ppm or svg".
std::string FormatNames();
std::string FormatEndings();

}  // namespace grafolin
