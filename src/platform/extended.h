#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/float_fault.h"

namespace grafolin {

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended type");

// An 80-bit extended real whose arithmetic raises FloatFault where the x87 unit, with overflow,
// invalid operation and division by zero unmasked, would trap. The faults are found from the
// operands and the IEEE result rather than from the status flags, which the optimiser does
// not keep in order around the arithmetic.
class Extended {
 public:
  constexpr Extended() = default;
  constexpr explicit Extended(long double value) : value_(value) {}

  constexpr long double Value() const { return value_; }
  bool IsFinite() const { return std::isfinite(value_); }

  friend Extended operator+(Extended a, Extended b) { return Checked(a.value_ + b.value_, a, b); }
  friend Extended operator-(Extended a, Extended b) { return Checked(a.value_ - b.value_, a, b); }
  friend Extended operator*(Extended a, Extended b) { return Checked(a.value_ * b.value_, a, b); }
  friend Extended operator/(Extended a, Extended b) {
    if (b.value_ == 0 && a.value_ != 0 && std::isfinite(a.value_)) [[unlikely]]
      RaiseFloatFault(FloatFaultKind::DivisionByZero);
    return Checked(a.value_ / b.value_, a, b);
  }
  friend constexpr Extended operator-(Extended a) { return Extended(-a.value_); }

  friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
  friend constexpr auto operator<=>(Extended a, Extended b) { return a.value_ <=> b.value_; }

 private:
  // A NaN can only come from an invalid operation (0 x inf, inf - inf, 0 / 0, inf / inf), and
  // an infinity from finite operands only from overflow.
  static Extended Checked(long double result, Extended a, Extended b) {
    if (std::isnan(result)) [[unlikely]]
      RaiseFloatFault(FloatFaultKind::InvalidOperation);
    if (std::isinf(result) && std::isfinite(a.value_) && std::isfinite(b.value_)) [[unlikely]]
      RaiseFloatFault(FloatFaultKind::Overflow);
    return Extended(result);
  }

  long double value_ = 0;
};

inline Extended Abs(Extended x) {
  return Extended(std::fabs(x.Value()));
}

// Round to the nearest integer, ties to even, and Trunc toward zero; a result outside the
// signed 64-bit range (or a NaN) is an invalid operation.
std::int64_t Round(Extended x);
std::int64_t Trunc(Extended x);

}  // namespace grafolin
