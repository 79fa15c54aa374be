#include "platform/real_number_text.h"

#include <cstdint>
#include <limits>

#include "platform/powers_of_ten.h"

namespace grafolin {

namespace {

// Exponents this large already read as infinity or 0; capping them keeps the arithmetic on
// the exponent and the digit count far from overflow for any text length.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

struct RealNumberSyntax {
  bool negative = false;
  QStringView integerDigits;
  QStringView fractionDigits;
  std::int64_t exponent = 0;
};

bool IsDigit(QChar c) {
  return c.unicode() >= u'0' && c.unicode() <= u'9';
}

std::optional<RealNumberSyntax> ParseRealNumber(QStringView text) {
  RealNumberSyntax syntax;
  const qsizetype end = text.size();
  qsizetype i = 0;
  auto at = [&](qsizetype index) { return index < end ? text[index].unicode() : u'\0'; };
  auto skipDigits = [&] {
    const qsizetype start = i;
    while (i < end && IsDigit(text[i])) ++i;
    return text.sliced(start, i - start);
  };

  while (at(i) == u' ') ++i;
  if (at(i) == u'+' || at(i) == u'-') {
    syntax.negative = at(i) == u'-';
    ++i;
  }
  const qsizetype numberStart = i;
  syntax.integerDigits = skipDigits();
  if (at(i) == u'.') {
    ++i;
    syntax.fractionDigits = skipDigits();
  }
  if (at(i) == u'E' || at(i) == u'e') {
    ++i;
    bool negativeExponent = false;
    if (at(i) == u'+' || at(i) == u'-') {
      negativeExponent = at(i) == u'-';
      ++i;
    }
    const QStringView exponentDigits = skipDigits();
    if (exponentDigits.isEmpty()) return std::nullopt;
    for (QChar c : exponentDigits) {
      if (syntax.exponent < kExponentCap)
        syntax.exponent = syntax.exponent * 10 + (c.unicode() - u'0');
    }
    if (syntax.exponent > kExponentCap) syntax.exponent = kExponentCap;
    if (negativeExponent) syntax.exponent = -syntax.exponent;
  }
  // A sign alone, or nothing at all, is not a number; anything left over is a bad character.
  if (i == numberStart || i != end) return std::nullopt;
  return syntax;
}

Extended Accumulate(Extended acc, QStringView digits) {
  const Extended ten(10);
  for (QChar c : digits) acc = acc * ten + Extended(c.unicode() - u'0');
  return acc;
}

// Scales by 10^k in up to three steps, each by a correctly rounded power of ten, so that short
// texts come out correctly rounded while huge exponents stay cheap.
Extended ScaleByPowerOfTen(Extended acc, std::int64_t k) {
  const std::uint64_t magnitude = k < 0 ? 0 - static_cast<std::uint64_t>(k) : k;
  const std::uint64_t coarse = magnitude / 512;
  const long double factors[] = {
      kPowersOfTen[magnitude % 32],
      kPowersOfTenBy32[magnitude / 32 % 16],
      coarse < kPowersOfTenBy512.size() ? kPowersOfTenBy512[coarse]
                                        : std::numeric_limits<long double>::infinity(),
  };
  for (long double factor : factors) {
    if (factor == 1) continue;
    acc = k > 0 ? acc * Extended(factor) : acc / Extended(factor);
  }
  return acc;
}

}  // namespace

std::optional<Extended> ReadRealNumber(QStringView text) {
  const std::optional<RealNumberSyntax> syntax = ParseRealNumber(text);
  if (!syntax) return std::nullopt;
  Extended acc = Accumulate(Extended(0), syntax->integerDigits);
  acc = Accumulate(acc, syntax->fractionDigits);
  // Zero skips the scaling: 0 times an infinite factor would be an invalid operation, and a
  // zero mantissa should read as 0 whatever its exponent.
  if (acc != Extended(0))
    acc = ScaleByPowerOfTen(acc, syntax->exponent - syntax->fractionDigits.size());
  return syntax->negative ? -acc : acc;
}

}  // namespace grafolin
