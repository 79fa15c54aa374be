// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>

#include "platform/extended/float80.h"
#include "platform/extended/float_fault.h"

namespace grafolin {

static_assert(LDBL_MANT_DIG == 64, "the x87 engine needs long double to be the 80-bit type");

// An 80-bit extended real whose arithmetic raises FloatFault where the x87 unit, with overflow,
// invalid operation and division by zero unmasked, would trap. The faults are found from the
// operands and the IEEE result rather than from the status flags, which the optimiser does
// not keep in order around the arithmetic.
class X87Extended {
 public:
  constexpr X87Extended() = default;
  // Every integer of up to 64 bits is held exactly.
  template <std::integral Integer>
  constexpr explicit X87Extended(Integer value) : value_(static_cast<long double>(value)) {}
  constexpr explicit X87Extended(long double value) : value_(value) {}

  constexpr long double Value() const { return value_; }
  static X87Extended FromBits(Float80 bits);
  Float80 Bits() const;

  bool IsFinite() const { return std::isfinite(value_); }

  friend X87Extended operator+(X87Extended a, X87Extended b) {
    return Checked(a.value_ + b.value_, a, b);
  }
  friend X87Extended operator-(X87Extended a, X87Extended b) {
    return Checked(a.value_ - b.value_, a, b);
  }
  friend X87Extended operator*(X87Extended a, X87Extended b) {
    return Checked(a.value_ * b.value_, a, b);
  }
  friend X87Extended operator/(X87Extended a, X87Extended b) {
    if (b.value_ == 0 && a.value_ != 0 && std::isfinite(a.value_)) [[unlikely]]
      RaiseFloatFault(FloatFaultKind::DivisionByZero);
    return Checked(a.value_ / b.value_, a, b);
  }
  friend constexpr X87Extended operator-(X87Extended a) { return X87Extended(-a.value_); }

  friend constexpr bool operator==(X87Extended a, X87Extended b) { return a.value_ == b.value_; }
  friend constexpr auto operator<=>(X87Extended a, X87Extended b) { return a.value_ <=> b.value_; }

 private:
  // A NaN can only come from an invalid operation (0 x inf, inf - inf, 0 / 0, inf / inf), and
  // an infinity from finite operands only from overflow.
  static X87Extended Checked(long double result, X87Extended a, X87Extended b) {
    if (std::isnan(result)) [[unlikely]]
      RaiseFloatFault(FloatFaultKind::InvalidOperation);
    if (std::isinf(result) && std::isfinite(a.value_) && std::isfinite(b.value_)) [[unlikely]]
      RaiseFloatFault(FloatFaultKind::Overflow);
    return X87Extended(result);
  }

  long double value_ = 0;
};

inline X87Extended Abs(X87Extended x) {
  return X87Extended(std::fabs(x.Value()));
}

// Round to the nearest integer, ties to even, and Trunc toward zero; a result outside the
// signed 64-bit range (or a NaN) is an invalid operation.
std::int64_t Round(X87Extended x);
std::int64_t Trunc(X87Extended x);

}  // namespace grafolin
