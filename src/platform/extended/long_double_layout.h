// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <cstring>

#include "platform/extended/float80.h"

namespace grafolin {

#if LDBL_MANT_DIG == 64
// The x87 type lies in memory as the significand and then sign and exponent, padded to the
// size of long double. Inline, as both engines cross it in loops: the software one for
// literals such as Extended(1.0L), the x87 one to round every column of the curve.
inline Float80 Float80FromLongDouble(long double value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  Float80 bits;
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, bytes + sizeof bits.significand, sizeof bits.signAndExponent);
  return bits;
}

// The padding is zeroed, so that equal patterns give equal bytes.
inline long double LongDoubleFromFloat80(Float80 bits) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &bits.significand, sizeof bits.significand);
  std::memcpy(bytes + sizeof bits.significand, &bits.signAndExponent, sizeof bits.signAndExponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}
#endif

}  // namespace grafolin
