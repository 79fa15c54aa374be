// SPDX-License-Identifier: MIT
#include "platform/number_text/real_number_text.h"

#include <cstdint>

#include "platform/number_text/powers_of_ten.h"

namespace grafolin {

namespace {

// Exponents this large already read as infinity or 0; capping them keeps the arithmetic on
// the exponent and the digit count far from overflow for any text length.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

struct RealNumberSyntax {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  std::int64_t exponent = 0;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<RealNumberSyntax> ParseRealNumber(std::string_view text) {
  RealNumberSyntax syntax;
  const std::size_t end = text.size();
  std::size_t i = 0;
  auto at = [&](std::size_t index) { return index < end ? text[index] : '\0'; };
  auto skipDigits = [&] {
    const std::size_t start = i;
    while (i < end && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
  };

  while (at(i) == ' ') ++i;
  if (at(i) == '+' || at(i) == '-') {
    syntax.negative = at(i) == '-';
    ++i;
  }
  const std::size_t numberStart = i;
  syntax.integerDigits = skipDigits();
  if (at(i) == '.') {
    ++i;
    syntax.fractionDigits = skipDigits();
  }
  if (at(i) == 'E' || at(i) == 'e') {
    ++i;
    bool negativeExponent = false;
    if (at(i) == '+' || at(i) == '-') {
      negativeExponent = at(i) == '-';
      ++i;
    }
    const std::string_view exponentDigits = skipDigits();
    if (exponentDigits.empty()) return std::nullopt;
    for (char c : exponentDigits) {
      if (syntax.exponent < kExponentCap) syntax.exponent = syntax.exponent * 10 + (c - '0');
    }
    if (syntax.exponent > kExponentCap) syntax.exponent = kExponentCap;
    if (negativeExponent) syntax.exponent = -syntax.exponent;
  }
  // A sign alone, or nothing at all, is not a number; anything left over is a bad character.
  if (i == numberStart || i != end) return std::nullopt;
  return syntax;
}

Extended Accumulate(Extended acc, std::string_view digits) {
  const Extended ten(10);
  for (char c : digits) acc = acc * ten + Extended(c - '0');
  return acc;
}

// Scales by 10^k in up to three steps, each by a correctly rounded power of ten, so that short
// texts come out correctly rounded while huge exponents stay cheap.
Extended ScaleByPowerOfTen(Extended acc, std::int64_t k) {
  const std::uint64_t magnitude = k < 0 ? 0 - static_cast<std::uint64_t>(k) : k;
  const std::uint64_t coarse = magnitude / 512;
  const Float80 factors[] = {
      kPowersOfTen[magnitude % 32],
      kPowersOfTenBy32[magnitude / 32 % 16],
      coarse < kPowersOfTenBy512.size() ? kPowersOfTenBy512[coarse] : Float80::Infinity(0),
  };
  for (const Float80 pattern : factors) {
    const Extended factor = Extended::FromBits(pattern);
    if (factor == Extended(1)) continue;
    acc = k > 0 ? acc * factor : acc / factor;
  }
  return acc;
}

}  // namespace

std::optional<Extended> ReadRealNumber(std::string_view text) {
  const std::optional<RealNumberSyntax> syntax = ParseRealNumber(text);
  if (!syntax) return std::nullopt;
  Extended acc = Accumulate(Extended(0), syntax->integerDigits);
  acc = Accumulate(acc, syntax->fractionDigits);
  // Zero skips the scaling: 0 times an infinite factor would be an invalid operation, and a
  // zero mantissa should read as 0 whatever its exponent.
  if (acc != Extended(0))
    acc = ScaleByPowerOfTen(
        acc, syntax->exponent - static_cast<std::int64_t>(syntax->fractionDigits.size()));
  return syntax->negative ? -acc : acc;
}

}  // namespace grafolin
