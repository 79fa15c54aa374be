// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grafolin {

// A PNG file as read back: its pixels as 0xAARRGGBB, row after row, and whether it was
// palette-indexed.
struct PngPicture {
  int width = 0;
  int height = 0;
  bool indexed = false;
  std::vector<std::uint32_t> pixels;

  std::uint32_t Pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Nothing when bytes are not a PNG that libpng reads.
std::optional<PngPicture> ReadPng(const std::string& bytes);

}  // namespace grafolin
