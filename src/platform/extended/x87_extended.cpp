// SPDX-License-Identifier: MIT
#include <cfloat>

// Built only where long double is the x87 type; elsewhere the software engine stands alone.
#if LDBL_MANT_DIG == 64

#include "platform/extended/long_double_layout.h"
#include "platform/extended/x87_extended.h"

namespace grafolin {

namespace {

std::int64_t ToInt64(long double whole) {
  // NaN fails both comparisons and so lands here too.
  if (!(whole >= -0x1p63L && whole < 0x1p63L)) RaiseFloatFault(FloatFaultKind::InvalidOperation);
  return static_cast<std::int64_t>(whole);
}

}  // namespace

X87Extended X87Extended::FromBits(Float80 bits) {
  return X87Extended(LongDoubleFromFloat80(bits));
}

Float80 X87Extended::Bits() const {
  return Float80FromLongDouble(value_);
}

std::int64_t Round(X87Extended x) {
  const long double value = x.Value();
  // Below 2^61 in magnitude, the rounded sum with 1.5 * 2^63 lies between 2^63 and 2^64, where the
  // significand's last bit is the units: its one rounding is value's, to nearest and ties to
  // even, and the significand is then the rounded value plus 1.5 * 2^63. Every column of the
  // curve rounds, so this spares it a library call and a change of the unit's control word.
  constexpr long double kUnitsAtLastBit = 0x1.8p63L;
  if (value > -0x1p61L && value < 0x1p61L) {
    const std::uint64_t significand = X87Extended(value + kUnitsAtLastBit).Bits().significand;
    return static_cast<std::int64_t>(significand - 0xC000000000000000u);
  }
  return ToInt64(roundevenl(value));
}

std::int64_t Trunc(X87Extended x) {
  return ToInt64(truncl(x.Value()));
}

}  // namespace grafolin

#endif
