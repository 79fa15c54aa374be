// SPDX-License-Identifier: MIT
#include "platform/number_text/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/number_text/big_uint.h"

namespace grafolin {

namespace {

constexpr int kDigitCount = 18;
constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000u;
constexpr std::uint64_t kTenTo18 = 10 * kTenTo17;
constexpr double kLog10Of2 = 0.30102999566398119521;

// floor(numerator / denominator) for a quotient that fits a word; leaves the remainder in
// numerator. The estimate from the divisor's top 64 bits is off by at most one, and the exact
// products settle it.
std::uint64_t DivideIntoWord(BigUint& numerator, const BigUint& denominator) {
  const int shift = std::max(denominator.BitLength() - 64, 0);
  const std::uint64_t divisorTop = denominator.BitsFrom(shift).low;
  // The quotient is below 2^61 and the divisor's top at least 2^63 (or the divisor whole), so
  // the numerator's top bits divide into a single word.
  const WideWord numeratorTop = numerator.BitsFrom(shift);
  std::uint64_t quotient = DivideWide(numeratorTop.high, numeratorTop.low, divisorTop).quotient;
  BigUint product = denominator;
  product.MultiplyByWord(quotient);
  while (Compare(product, numerator) > 0) {
    --quotient;
    product.Subtract(denominator);
  }
  numerator.Subtract(product);
  while (Compare(numerator, denominator) >= 0) {
    ++quotient;
    numerator.Subtract(denominator);
  }
  return quotient;
}

}  // namespace

DecimalDigits RoundToDecimalDigits(std::uint64_t significand, int binaryExponent) {
  // The value lies in [2^top, 2^(top+1)), so its decimal exponent is this estimate or one
  // more. No multiple of log10(2) in the extended range comes within 1e-5 of an integer, far
  // beyond the double product's error, so the floor is exact.
  const int top = binaryExponent + std::bit_width(significand) - 1;
  int exponent = static_cast<int>(std::floor(top * kLog10Of2)) + 1;

  // value / 10^scale = significand × 2^(binaryExponent - scale) / 5^scale, with each power
  // on the side where its exponent is positive. The quotient is below 2 × 10^18.
  const int scale = exponent - kDigitCount;
  BigUint numerator(significand);
  BigUint denominator(1);
  if (scale > 0) {
    denominator.MultiplyByPowerOfFive(scale);
  } else {
    numerator.MultiplyByPowerOfFive(-scale);
  }
  const int twos = binaryExponent - scale;
  if (twos > 0) {
    numerator.ShiftLeft(twos);
  } else {
    denominator.ShiftLeft(-twos);
  }

  std::uint64_t digits = DivideIntoWord(numerator, denominator);
  int aboveHalf;  // the sign of (what is dropped) - (half a unit of the last digit kept)
  if (digits >= kTenTo18) {
    // The estimate was one short: the quotient carries a 19th digit, the remainder is below it.
    const std::uint64_t dropped = digits % 10;
    digits /= 10;
    ++exponent;
    aboveHalf = dropped != 5 ? (dropped > 5 ? 1 : -1) : (numerator.IsZero() ? 0 : 1);
  } else {
    numerator.ShiftLeft(1);
    aboveHalf = Compare(numerator, denominator);
  }
  if (aboveHalf > 0 || (aboveHalf == 0 && digits % 2 == 1)) ++digits;
  if (digits == kTenTo18) {
    digits = kTenTo17;
    ++exponent;
  }
  return {digits, exponent};
}

}  // namespace grafolin
