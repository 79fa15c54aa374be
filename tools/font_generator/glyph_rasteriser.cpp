// SPDX-License-Identifier: MIT
#include "glyph_rasteriser.h"

#include <algorithm>
#include <stdexcept>

#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

namespace grafolin::font_generator {
namespace {

// Turns single characters of a font file into two-colour bitmaps cropped to their ink, using
// FreeType. The constructor opens the library and the face, which the other methods share.
// SetPixelSize must come before Render, since the size is kept in the face and holds until it is
// set again. A FreeType error passed to Check becomes an exception that names the failed step.
void Check(FT_Error error, const std::string& what) {
  if (error != 0)
    throw std::runtime_error(what + " failed (FreeType error " + std::to_string(error) + ")");
}

// 26.6 fixed point to whole pixels; hinted metrics are whole already.
int Pixels(FT_Pos value) {
  // Division drops any fraction towards zero: 832 gives 13, -192 gives -3, and so would -200.
  return static_cast<int>(value / 64);
}

}  // namespace

GlyphRasteriser::GlyphRasteriser(const std::string& fontPath) {
  Check(FT_Init_FreeType(&library_), "starting FreeType");
  // The classic interpreter hints in both directions, as monochrome rendering wants; naming it
  // here keeps a FREETYPE_PROPERTIES setting in the environment from changing the table.
  FT_UInt interpreterVersion = TT_INTERPRETER_VERSION_35;
  Check(FT_Property_Set(library_, "truetype", "interpreter-version", &interpreterVersion),
        "choosing the TrueType interpreter");
  // Index 0 is the first face; others in a font collection are not used.
  Check(FT_New_Face(library_, fontPath.c_str(), 0, &face_), "opening " + fontPath);
}

GlyphRasteriser::~GlyphRasteriser() {
  // The face goes first, because closing the library also frees the faces still open in it.
  if (face_) FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

std::string GlyphRasteriser::FamilyName() const {
  return face_->family_name;
}

std::string GlyphRasteriser::FontName() const {
  std::string version;
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face_);
  for (FT_UInt i = 0; i < count && version.empty(); ++i) {
    FT_SfntName name;
    // Macintosh records are taken because their names are normally single-byte text, while the
    // Windows ones are UTF-16 and could not be copied as they are.
    if (FT_Get_Sfnt_Name(face_, i, &name) != 0 || name.name_id != TT_NAME_ID_VERSION_STRING ||
        name.platform_id != TT_PLATFORM_MACINTOSH)
      continue;
    // The name has no terminating zero, so its length is passed.
    version.assign(reinterpret_cast<const char*>(name.string), name.string_len);
  }
  return std::string(face_->family_name) + " " + face_->style_name +
         (version.empty() ? "" : ", " + version);
}

SizeMetrics GlyphRasteriser::SetPixelSize(int pixelSize) {
  // A width of 0 means the same as the height.
  Check(FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)), "setting the pixel size");
  return {Pixels(face_->size->metrics.ascender), Pixels(face_->size->metrics.descender)};
}

bool GlyphRasteriser::HasGlyph(char32_t codePoint) const {
  // Index 0 is the font's missing-glyph shape, which Render would draw without an error.
  return FT_Get_Char_Index(face_, codePoint) != 0;
}

RasterGlyph GlyphRasteriser::Render(char32_t codePoint) const {
  Check(
      FT_Load_Char(face_, codePoint,
                   FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT),
      "rendering U+" + std::to_string(static_cast<unsigned>(codePoint)));
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // A character without a bitmap, such as the space, has no rows, so its mode does not matter.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.rows != 0)
    throw std::runtime_error("FreeType did not render in two colours");

  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  auto inked = [&](int column, int row) {
    const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
    // Eight pixels to a byte, the leftmost in the highest bit: column 10 is bit 5 of byte 1.
    return (line[column / 8] >> (7 - column % 8) & 1) != 0;
  };

  // The renderer may leave blank rows or columns at the edges; the table keeps only ink.
  int firstRow = rows, lastRow = -1, firstColumn = width, lastColumn = -1;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < width; ++column)
      if (inked(column, row)) {
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max(lastColumn, column);
      }

  RasterGlyph glyph;
  glyph.advance = Pixels(slot->advance.x);
  // No ink was found, so only the advance is set and the bitmap stays empty.
  if (lastRow < 0) return glyph;
  glyph.left = slot->bitmap_left + firstColumn;
  // Each blank row cut from the top lowers the edge by one: a top of 10 with two blank rows
  // becomes 8.
  glyph.top = slot->bitmap_top - firstRow;
  // Both bounds are inclusive, hence the added one.
  glyph.width = lastColumn - firstColumn + 1;
  glyph.height = lastRow - firstRow + 1;
  for (int row = firstRow; row <= lastRow; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column)
      glyph.ink.push_back(inked(column, row));
  return glyph;
}

}  // namespace grafolin::font_generator
