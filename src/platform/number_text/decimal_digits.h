// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace grafolin {

// A positive number as 18 significant decimal digits: 0.d1d2...d18 × 10^exponent.
struct DecimalDigits {
  std::uint64_t digits;  // from 10^17 up to, not including, 10^18
  int exponent;

  friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

// The exact value of significand × 2^binaryExponent (significand non-zero) rounded to 18
// significant decimal digits, ties to even. Covers every finite extended value, denormals
// included.
DecimalDigits RoundToDecimalDigits(std::uint64_t significand, int binaryExponent);

}  // namespace grafolin
