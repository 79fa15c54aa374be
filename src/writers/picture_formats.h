// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/graph_values.h"
#include "writers/picture_writer.h"

namespace grafolin {

// A file format a face can write its graphs in: a row of the one table of formats, which every
// face chooses from. Most hold the picture, through a PictureWriter; a table's format holds the
// graphs' values instead, with a table writer in its place, and a sound's format the graphs'
// sound, with a sound writer.
struct PictureFormat {
  std::string_view name;    // as --format takes it
  std::string_view ending;  // of a file name in this format, with its dot
  // Whether the window's Save offers it; the dialog lists the offered ones in the table's order.
  bool offeredBySave;
  // A page for paper: a face writes the graphs since its last Clear drawn again at the
  // designed size with their caption, rather than the picture as its screen shows it.
  bool pageDocument;
  // The writer of a picture of width x height pixels at the given text scale; nullptr for a
  // table's format.
  std::unique_ptr<PictureWriter> (*makeWriter)(int width, int height, double scale);
  // For a format whose writer is loaded when first used: why it cannot be on this machine, or
  // nullptr where it can. Asked before a file is touched.
  const char* (*writerMissing)() = nullptr;
  // For a table's format, which no picture's Save offers: writes the tables of values of the
  // graphs drawn, false when out fails.
  bool (*writeTables)(std::span<const GraphValueTable> tables, std::ostream& out) = nullptr;
  // For a sound's format, which no picture's Save offers either: writes the graphs' sound,
  // interleaved stereo samples, false when out fails.
  bool (*writeSound)(std::span<const std::int16_t> samples, std::ostream& out) = nullptr;
};

// The formats are looked up by name or by a file name's ending, which match in either case of
// their letters; nullptr when none does.
const PictureFormat* FormatNamed(std::string_view name);
const PictureFormat* FormatOfFileName(std::string_view fileName);
// Every format, in the table's order.
std::span<const PictureFormat> PictureFormats();

// The names and the endings as a sentence lists them: "png, ppm, svg, pdf, csv or wav".
std::string FormatNames();
std::string FormatEndings();

}  // namespace grafolin
