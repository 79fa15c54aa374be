// SPDX-License-Identifier: MIT
#include "core/axis_ticks.h"

namespace grafolin {

void ForEachTickOffset(Extended low, Extended high, Extended range, std::int64_t scale,
                       const std::function<void(std::int64_t)>& drawTick) {
  const std::int64_t first = Trunc(low);
  const std::int64_t last = Trunc(high);
  // k * scale is the exact integer product rounded once, which the product of the two
  // exactly held factors also is.
  const auto offset = [&](std::int64_t k) {
    return Trunc(Extended(k) * Extended(scale) / range);
  };
  // Unsigned, because a range of nearly +-2^63 spans almost 2^64 integers.
  const std::uint64_t span = static_cast<std::uint64_t>(last) - static_cast<std::uint64_t>(first);
  if (span <= 4 * static_cast<std::uint64_t>(scale)) {
    for (std::int64_t k = first;; ++k) {
      drawTick(offset(k));
      if (k == last) return;
    }
  }
  // Here range = 2 * high >= span > 4 * scale, so neighbouring integers lie less than a
  // quarter of a pixel apart (the two roundings move them by far less): their truncated
  // offsets can repeat but never skip, and so cover every offset between the end ones.
  for (std::int64_t t = offset(first), end = offset(last); t <= end; ++t) drawTick(t);
}

}  // namespace grafolin
