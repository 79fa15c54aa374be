// SPDX-License-Identifier: MIT
#include "platform/extended/soft_extended.h"

#include <cstring>

namespace grafolin {

namespace {

// Converts between quad long double and the 80-bit format, rounding on the way in and exact on the
// way out, and turns unusable results into thrown faults. Round and Trunc share this check, so the
// 0 that comes with an invalid result is never returned.
std::int64_t ValidOrInvalidOperation(Float80Integer integer) {
  if (!integer.valid) RaiseFloatFault(FloatFaultKind::InvalidOperation);
  return integer.value;
}

}  // namespace

#if LDBL_MANT_DIG == 113

static_assert(sizeof(long double) == 2 * sizeof(std::uint64_t));

// Little-endian processors only (ARM64, WebAssembly): the low half of the quad comes first.
SoftExtended::SoftExtended(long double value) {
  QuadBits quad;
  std::memcpy(&quad.low, &value, sizeof quad.low);
  std::memcpy(&quad.high, reinterpret_cast<const unsigned char*>(&value) + sizeof quad.low,
              sizeof quad.high);
  bits_ = Float80FromQuad(quad);
}

long double SoftExtended::Value() const {
  const QuadBits quad = QuadFromFloat80(bits_);
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &quad.low, sizeof quad.low);
  std::memcpy(bytes + sizeof quad.low, &quad.high, sizeof quad.high);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

#elif LDBL_MANT_DIG != 64
#error "long double must be the x87 80-bit type or IEEE quad"
#endif

// Expects a NaN or infinite result: with finite operands, anything but a NaN is raised as
// overflow. Infinity + 1 passes, having an infinite operand, but 1 / 0 would count as overflow
// here.
void SoftExtended::RaiseIfFault(Float80 result, SoftExtended a, SoftExtended b) {
  if (IsNaN(result)) RaiseFloatFault(FloatFaultKind::InvalidOperation);
  if (a.IsFinite() && b.IsFinite()) RaiseFloatFault(FloatFaultKind::Overflow);
}

// Ties go to even: 2.5 gives 2 and 3.5 gives 4.
std::int64_t Round(SoftExtended x) {
  return ValidOrInvalidOperation(RoundToInt64(x.Bits()));
}

std::int64_t Trunc(SoftExtended x) {
  return ValidOrInvalidOperation(TruncateToInt64(x.Bits()));
}

}  // namespace grafolin
