#include <cfloat>

// Built only where long double is the x87 type; elsewhere the software engine stands alone.
#if LDBL_MANT_DIG == 64

#include <cstring>

#include "platform/x87_extended.h"

namespace grafolin {

namespace {

std::int64_t ToInt64(long double whole) {
  // NaN fails both comparisons and so lands here too.
  if (!(whole >= -0x1p63L && whole < 0x1p63L)) RaiseFloatFault(FloatFaultKind::InvalidOperation);
  return static_cast<std::int64_t>(whole);
}

}  // namespace

// The value lies in memory as the significand and then sign and exponent, padded to 16 bytes.
X87Extended X87Extended::FromBits(Float80 bits) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &bits.significand, sizeof bits.significand);
  std::memcpy(bytes + sizeof bits.significand, &bits.signAndExponent, sizeof bits.signAndExponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return X87Extended(value);
}

Float80 X87Extended::Bits() const {
  unsigned char bytes[sizeof value_];
  std::memcpy(bytes, &value_, sizeof value_);
  Float80 bits;
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, bytes + sizeof bits.significand, sizeof bits.signAndExponent);
  return bits;
}

std::int64_t Round(X87Extended x) {
  return ToInt64(roundevenl(x.Value()));
}

std::int64_t Trunc(X87Extended x) {
  return ToInt64(truncl(x.Value()));
}

}  // namespace grafolin

#endif
