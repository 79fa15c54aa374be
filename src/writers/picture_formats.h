// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/raster/canvas.h"
#include "writers/vector_recorder.h"

namespace grafolin {

// A drawing as the writers take it: its raster, the vectors recorded while it was drawn by
// its format's recorder, where something recorded them, and a line a graph saying what it
// shows, for the formats that print a caption.
struct Drawing {
  const Canvas& raster;
  const VectorRecorder* vectors = nullptr;
  std::span<const std::string> caption = {};
};

// A file format a picture can be written in.
struct PictureFormat {
  std::string_view name;    // as --format takes it
  std::string_view ending;  // of a file name in this format, with its dot
  // For a format written from vectors, the recorder that must hear the drawing from the start
  // (a canvas of width x height pixels at the given text scale); nullptr for a raster format.
  std::unique_ptr<VectorRecorder> (*recorder)(int width, int height, double scale);
  // False when out fails.
  bool (*write)(const Drawing& drawing, std::ostream& out);
  // For a format whose writer is loaded when first used: why it cannot be on this machine, or
  // nullptr where it can. Asked before a file is touched.
  const char* (*writerMissing)() = nullptr;
};

// The formats are looked up by name or by a file name's ending, which match in either case of
// their letters; nullptr when none does.
const PictureFormat* FormatNamed(std::string_view name);
const PictureFormat* FormatOfFileName(std::string_view fileName);

// The names and the endings as a sentence lists them: "png, ppm, svg or pdf".
std::string FormatNames();
std::string FormatEndings();

}  // namespace grafolin
