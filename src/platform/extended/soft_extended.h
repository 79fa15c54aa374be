// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>

#include "platform/extended/float80.h"
#include "platform/extended/float_fault.h"
#include "platform/extended/long_double_layout.h"

namespace grafolin {

// The extended real computed in integers (see float80.h), with the same faults as the x87
// engine: the result decides, exactly as there, whether an operation overflowed, was invalid
// or divided by zero.
class SoftExtended {
 public:
  constexpr SoftExtended() = default;
  template <std::integral Integer>
  constexpr explicit SoftExtended(Integer value) : bits_(FromInteger(value)) {}
  // The 80-bit pattern of a long double as it is: on x86 the same bits, where long double is
  // the IEEE quad format the nearest 80-bit value (and back exactly).
  explicit SoftExtended(long double value);
  long double Value() const;

  static constexpr SoftExtended FromBits(Float80 bits) { return SoftExtended(bits); }
  constexpr Float80 Bits() const { return bits_; }

  bool IsFinite() const { return grafolin::IsFinite(bits_); }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return Checked(Add(a.bits_, b.bits_), a, b);
  }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return Checked(Subtract(a.bits_, b.bits_), a, b);
  }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
    return Checked(Multiply(a.bits_, b.bits_), a, b);
  }
  friend SoftExtended operator/(SoftExtended a, SoftExtended b) {
    if (Classify(b.bits_) == Float80Class::Zero && a.IsFinite() &&
        Classify(a.bits_) != Float80Class::Zero) [[unlikely]]
      RaiseFloatFault(FloatFaultKind::DivisionByZero);
    return Checked(Divide(a.bits_, b.bits_), a, b);
  }
  friend constexpr SoftExtended operator-(SoftExtended a) { return SoftExtended(Negate(a.bits_)); }

  friend bool operator==(SoftExtended a, SoftExtended b) {
    return Compare(a.bits_, b.bits_) == std::partial_ordering::equivalent;
  }
  friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    return Compare(a.bits_, b.bits_);
  }

 private:
  constexpr explicit SoftExtended(Float80 bits) : bits_(bits) {}

  template <std::integral Integer>
  static constexpr Float80 FromInteger(Integer value) {
    static_assert(sizeof(Integer) <= sizeof(std::uint64_t));
    if constexpr (std::signed_integral<Integer>) {
      return Float80FromInt64(value);
    } else {
      return Float80FromUint64(value);
    }
  }

  // As in the x87 engine: a NaN only comes from an invalid operation, an infinity from finite
  // operands only from overflow. Both have the largest exponent field, so one test keeps them
  // off the common path.
  static SoftExtended Checked(Float80 result, SoftExtended a, SoftExtended b) {
    if (result.ExponentField() == Float80::kMaxExponentField) [[unlikely]]
      RaiseIfFault(result, a, b);
    return SoftExtended(result);
  }
  static void RaiseIfFault(Float80 result, SoftExtended a, SoftExtended b);

  Float80 bits_;
};

#if LDBL_MANT_DIG == 64
// Inline, as literals such as Extended(1.0L) sit in loops.
inline SoftExtended::SoftExtended(long double value) : bits_(Float80FromLongDouble(value)) {}

inline long double SoftExtended::Value() const {
  return LongDoubleFromFloat80(bits_);
}
#endif

inline SoftExtended Abs(SoftExtended x) {
  return SoftExtended::FromBits(AbsoluteValue(x.Bits()));
}

// Round to the nearest integer, ties to even, and Trunc toward zero; a result outside the
// signed 64-bit range (or a NaN) is an invalid operation.
std::int64_t Round(SoftExtended x);
std::int64_t Trunc(SoftExtended x);

}  // namespace grafolin
