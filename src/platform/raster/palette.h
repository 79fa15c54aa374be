// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/raster/color.h"

namespace grafolin {

// The colours a raster's bytes index: white first, as a new raster is all white, then every
// other colour the first time it is drawn, in that order, up to 256 in all. Entries are never
// removed or moved, so an index once given keeps its colour for the raster's life.
class Palette {
 public:
  static constexpr std::size_t kLimit = 256;

  Palette() : colors_{kWhite} {}

  // color's index, added at the end the first time it is asked for; nothing when the palette
  // is full without it.
  std::optional<std::uint8_t> IndexOf(Color color);

  std::span<const Color> Colors() const { return colors_; }
  Color operator[](std::uint8_t index) const { return colors_[index]; }

 private:
  std::vector<Color> colors_;
};

}  // namespace grafolin
