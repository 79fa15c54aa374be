// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace grafolin {

// An opaque colour as a 32-bit pixel, 0xFFRRGGBB: the same layout as a 32-bit RGB raster row,
// so a pixel is written as it is.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0xFF000000;
inline constexpr Color kWhite = 0xFFFFFFFF;

constexpr Color RgbColor(int red, int green, int blue) {
  return 0xFF000000 | static_cast<Color>(red) << 16 | static_cast<Color>(green) << 8 |
         static_cast<Color>(blue);
}

}  // namespace grafolin
