// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "font_licence.h"
#include "table_builder.h"

namespace grafolin::font_generator {

struct TableSource {
  std::string fontName;              // as the font names itself
  std::string fontFileName;          // without its folder, so that the output is the same anywhere
  FontLicence licence;               // the font's, which its glyphs keep in the table
  std::vector<char32_t> characters;  // the ones with glyphs, ascending
  std::vector<char32_t> missing;     // wanted, but not in the font
  std::vector<PackedSize> sizes;     // ascending
};

// Writes the C++ source of src/platform/raster/builtin_font_table.cpp.
void WriteTable(std::ostream& out, const TableSource& table);

}  // namespace grafolin::font_generator
