// SPDX-License-Identifier: MIT
#include "platform/raster/palette.h"

#include <algorithm>

namespace grafolin {

std::optional<std::uint8_t> Palette::IndexOf(Color color) {
  const auto found = std::find(colors_.begin(), colors_.end(), color);
  if (found != colors_.end()) return static_cast<std::uint8_t>(found - colors_.begin());
  // Tested after the search, so a full palette still finds the colours it holds; the last index
  // given is 255, which fits the byte.
  if (colors_.size() == kLimit) return std::nullopt;
  colors_.push_back(color);
  return static_cast<std::uint8_t>(colors_.size() - 1);
}

}  // namespace grafolin
