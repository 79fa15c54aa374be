// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "platform/extended/extended.h"

namespace grafolin {

// Calls drawTick(t) for every distinct offset t = Trunc(k * scale / range) of the integers k
// from Trunc(low) to Trunc(high), where low = -high and range = high - low, so that a range of
// +-10^18 costs no more than a small one. Trunc of an end beyond 64 bits is an invalid
// operation, raised before any tick is drawn.
void ForEachTickOffset(Extended low, Extended high, Extended range, std::int64_t scale,
                       const std::function<void(std::int64_t)>& drawTick);

}  // namespace grafolin
