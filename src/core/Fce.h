// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "platform/extended/extended.h"

namespace grafolin {

// Above this exponent the left-to-right product gives way to square-and-multiply. Up to it
// every result is bit for bit the plain product (at most 64 multiplications, a fraction of a
// microsecond); above it the cost is under 64 multiplications whatever n is, so a whole graph
// with n = 2147483647 takes as long as one with n = 100. Both methods carry a relative error
// that grows like n roundings, so the switch changes only the last bits.
inline constexpr std::uint32_t kPlainProductLimit = 64;

// x raised to the power n in extended precision; a negative n gives the reciprocal of the
// |n|-fold product. Overflow raises the overflow fault at the step where it happens, and x = 0
// with a negative n the division-by-zero fault.
Extended IntegerPower(std::int32_t n, Extended x);

// The two methods IntegerPower chooses between, for any n: x multiplied into 1 |n| times from
// the left, and square-and-multiply.
Extended IntegerPowerByProduct(std::int32_t n, Extended x);
Extended IntegerPowerBySquaring(std::int32_t n, Extended x);

}  // namespace grafolin
