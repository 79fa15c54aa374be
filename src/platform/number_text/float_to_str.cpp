// SPDX-License-Identifier: MIT
#include "platform/number_text/float_to_str.h"

#include <cstdint>

#include "platform/extended/float80.h"
#include "platform/number_text/decimal_digits.h"
#include "platform/number_text/decimal_separator.h"

namespace grafolin {

namespace {

constexpr std::uint64_t kTenTo14 = 100'000'000'000'000u;
constexpr std::uint64_t kTenTo15 = 10 * kTenTo14;
constexpr int kExponentBias = Float80::kExponentBias;
constexpr int kFractionBits = 63;
constexpr int kFixedLowestExponent = -3;
constexpr int kFixedHighestExponent = 15;

struct ShownDigits {
  std::string digits;  // 1 to 15 digits, no trailing zero
  int exponent;        // the value is 0.digits × 10^exponent
};

// The 18 exact digits are rounded once more, half up on the 16th, to the 15 digits shown; a
// carry out of the top raises the exponent.
ShownDigits RoundToShownDigits(DecimalDigits exact) {
  std::uint64_t digits = exact.digits / 1000;
  int exponent = exact.exponent;
  if (exact.digits / 100 % 10 >= 5 && ++digits == kTenTo15) {
    digits = kTenTo14;
    ++exponent;
  }
  while (digits % 10 == 0) digits /= 10;
  return {std::to_string(digits), exponent};
}

std::string Format(const ShownDigits& shown, std::string_view separator) {
  const std::string& digits = shown.digits;
  const int exponent = shown.exponent;
  const auto count = static_cast<int>(digits.size());
  std::string text;
  if (exponent >= kFixedLowestExponent && exponent <= kFixedHighestExponent) {
    if (exponent <= 0) {
      text.append("0").append(separator).append(-exponent, '0').append(digits);
    } else if (count <= exponent) {
      text.append(digits).append(exponent - count, '0');
    } else {
      text.append(digits, 0, exponent).append(separator).append(digits, exponent);
    }
    return text;
  }
  text.append(digits, 0, 1);
  if (count > 1) text.append(separator).append(digits, 1);
  return text.append("E").append(std::to_string(exponent - 1));
}

}  // namespace

// The class comes from the 80-bit pattern rather than from the C library, which has no names
// for the pseudo-denormals, pseudo-infinities and unnormals that the format can still hold.
std::string FloatToStr(Extended value, std::string_view decimalSeparator) {
  const Float80 bits = value.Bits();
  const bool negative = bits.Sign() != 0;
  switch (Classify(bits)) {
    case Float80Class::Zero:
    case Float80Class::Denormal:
      return "0";
    case Float80Class::Infinity:
      return negative ? "-INF" : "INF";
    case Float80Class::NaN:
    case Float80Class::Unsupported:
      return "NAN";
    case Float80Class::Normal:
      break;
  }
  const DecimalDigits exact =
      RoundToDecimalDigits(bits.significand, bits.ExponentField() - kExponentBias - kFractionBits);
  const std::string text = Format(RoundToShownDigits(exact), decimalSeparator);
  return negative ? "-" + text : text;
}

// The separator is asked for only when the text has one: a digit, "-", "E" or a letter of INF
// and NAN is never ".".
std::string FloatToStr(Extended value) {
  std::string text = FloatToStr(value, ".");
  if (const std::size_t point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, DecimalSeparator());
  return text;
}

}  // namespace grafolin
