// SPDX-License-Identifier: MIT
#include "png_reading.h"

#include <png.h>

namespace grafolin {

// Decodes a PNG held in memory with libpng's simplified API and repacks its bytes into the
// 0xAARRGGBB pixels that the tests compare.
std::optional<PngPicture> ReadPng(const std::string& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  PngPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  // Taken before the format is overwritten below, as PNG_FORMAT_RGBA has no colormap flag.
  picture.indexed = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return std::nullopt;
  // libpng gives the bytes R, G, B, A: 12 34 56 FF becomes 0xFF123456.
  for (std::size_t at = 0; at < rgba.size(); at += 4) {
    picture.pixels.push_back(static_cast<std::uint32_t>(rgba[at + 3]) << 24 |
                             static_cast<std::uint32_t>(rgba[at]) << 16 |
                             static_cast<std::uint32_t>(rgba[at + 1]) << 8 | rgba[at + 2]);
  }
  return picture;
}

}  // namespace grafolin
