// SPDX-License-Identifier: MIT
// Writes the built-in font's table from a TrueType font file:
//
//   grafolin_font_generator /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
//     src/platform/raster/builtin_font_table.cpp

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "character_set.h"
#include "font_licence.h"
#include "glyph_rasteriser.h"
#include "table_builder.h"
#include "table_writer.h"

namespace {

using namespace grafolin::font_generator;

// 13 px is the labels' 8 points at 96 dpi; the others are 13 px times 1.25, 1.5, 1.75, 2, 2.5
// and 3, rounded half up, for displays of higher density.
constexpr int kPixelSizes[] = {13, 16, 20, 23, 26, 33, 39};

void Generate(const std::string& fontPath, const std::string& outputPath) {
  GlyphRasteriser rasteriser(fontPath);
  TableSource table;
  table.fontName = rasteriser.FontName();
  table.fontFileName = std::filesystem::path(fontPath).filename().string();
  table.licence = LicenceOfFamily(rasteriser.FamilyName());
  for (char32_t c : TableCharacters())
    (rasteriser.HasGlyph(c) ? table.characters : table.missing).push_back(c);
  for (char32_t c : table.missing)
    std::fprintf(stderr, "The font has no glyph for U+%04X; it draws as the box.\n",
                 static_cast<unsigned>(c));
  for (int pixelSize : kPixelSizes)
    table.sizes.push_back(BuildSize(rasteriser, pixelSize, table.characters));

  // Rendered whole before the file is opened, so that a font that fails leaves the committed
  // table as it was.
  std::ostringstream source;
  WriteTable(source, table);
  std::ofstream out(outputPath, std::ios::binary);
  out << source.str();
  out.close();
  if (!out) throw std::runtime_error("cannot write " + outputPath);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: %s FONT_FILE OUTPUT_CPP\n", argv[0]);
    return 2;
  }
  try {
    Generate(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
