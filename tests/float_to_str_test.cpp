// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "platform/number_text/decimal_digits.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/number_text/float_to_str.h"
#include "reference_float_text.h"

namespace grafolin {
namespace {

constexpr int kExponentBias = 16383;
constexpr int kFractionBits = 63;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// Any 80-bit pattern, including those no arithmetic produces.
Extended FromFields(bool negative, int exponentField, std::uint64_t significand) {
  return Extended::FromBits(
      {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponentField), significand});
}

struct FloatToStrCase {
  long double value;
  const char* expected;
};

void ExpectTexts(std::initializer_list<FloatToStrCase> cases) {
  for (const FloatToStrCase& c : cases) {
    char trace[64];
    std::snprintf(trace, sizeof trace, "%.21Lg", c.value);
    SCOPED_TRACE(trace);
    EXPECT_EQ(FloatToStr(Extended(c.value), ","), c.expected);
  }
}

TEST(FloatToStrTest, WritesFifteenDigitsFixedOrScientific) {
  ExpectTexts({
      {9.0L, "9"},
      {-9.0L, "-9"},
      {13.5L, "13,5"},
      {1.0L / 3.0L, "0,333333333333333"},
      {2.0L / 3.0L, "0,666666666666667"},
      {100.0L, "100"},
      {0.0001L, "0,0001"},
      {0.00001L, "1E-5"},
      {1.5e-7L, "1,5E-7"},
      {-1.5e-7L, "-1,5E-7"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {1e20L, "1E20"},
      {123456789012345678.0L, "1,23456789012346E17"},
      {0.001L, "0,001"},
      {1e14L, "100000000000000"},
      {123456789012345.6L, "123456789012346"},
      {1e100L, "1E100"},
      {-2.5e-100L, "-2,5E-100"},
      {9223372036854775808.0L, "9,22337203685478E18"},
  });
}

TEST(FloatToStrTest, RoundsHalfUpOnTheSixteenthDigitWithCarry) {
  ExpectTexts({
      // The 16th digit alone decides, and a 5 rounds up even to an odd digit.
      {123456789012344500.0L, "1,23456789012345E17"},
      {123456789012344499.0L, "1,23456789012344E17"},
      {999999999999999.4L, "999999999999999"},
      // A carry out of the first digit moves the value to the next decade and notation.
      {999999999999999.5L, "1E15"},
      {99999.99999999999L, "100000"},
      {0.00009999999999999999L, "0,0001"},
      {0.0000999999999999999L, "9,99999999999999E-5"},
  });
}

TEST(FloatToStrTest, EighteenDigitTiesGoToEven) {
  // Exact 19-digit integers: the 18-digit rounding is a tie that ties-to-even settles, and
  // that decides whether the 16th digit becomes a 5.
  ExpectTexts({
      {1234567890123454995.0L, "1,23456789012346E18"},
      {1234567890123454985.0L, "1,23456789012345E18"},
  });
  const struct {
    std::uint64_t integer;
    DecimalDigits expected;
  } ties[] = {
      {1234567890123454995u, {123456789012345500u, 19}},
      {1234567890123454985u, {123456789012345498u, 19}},
      {9999999999999999995u, {100000000000000000u, 20}},
      // Twenty digits: one more than the estimate from the binary exponent allows for.
      {10000000000000000150u, {100000000000000002u, 20}},
      {10000000000000000050u, {100000000000000000u, 20}},
      {10000000000000000051u, {100000000000000001u, 20}},
  };
  for (const auto& tie : ties) {
    SCOPED_TRACE(tie.integer);
    EXPECT_EQ(RoundToDecimalDigits(tie.integer, 0), tie.expected);
  }
}

TEST(FloatToStrTest, ExtremesOfTheRange) {
  // The largest 80-bit value; where long double is IEEE quad its own maximum is larger.
  const long double kMax = FromFields(false, 0x7FFE, ~std::uint64_t{0}).Value();
  constexpr long double kMinNormal = std::numeric_limits<long double>::min();
  ExpectTexts({
      {kMax, "1,18973149535723E4932"},
      {-kMax, "-1,18973149535723E4932"},
      {kMinNormal, "3,36210314311209E-4932"},
      {std::numeric_limits<long double>::denorm_min(), "0"},
      {-kMinNormal / 2, "0"},
      {0.0L, "0"},
      {-0.0L, "0"},
  });
}

TEST(FloatToStrTest, ClassifiesEveryBitPattern) {
  const std::uint64_t fraction = 0x123456789ABCDEFu;
  const struct {
    Extended value;
    const char* expected;
  } cases[] = {
      {FromFields(false, 0x7FFF, kIntegerBit), "INF"},
      {FromFields(true, 0x7FFF, kIntegerBit), "-INF"},
      {FromFields(false, 0x7FFF, kIntegerBit | fraction), "NAN"},  // quiet or signalling NaN
      {FromFields(true, 0x7FFF, kIntegerBit | kIntegerBit >> 1), "NAN"},
      {FromFields(false, 0x7FFF, 0), "NAN"},                          // pseudo-infinity
      {FromFields(false, 0x7FFF, fraction), "NAN"},                   // pseudo-NaN
      {FromFields(false, 1, fraction), "NAN"},                        // unnormal
      {FromFields(true, 0x7FFE, 0), "NAN"},                           // unnormal zero
      {FromFields(false, 0, kIntegerBit), "0"},                       // pseudo-denormal
      {FromFields(true, 0, fraction), "0"},                           // denormal
      {FromFields(false, 1, kIntegerBit), "3,36210314311209E-4932"},  // smallest normal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FloatToStr(c.value, ","), c.expected);
  }
}

TEST(FloatToStrTest, WithoutSeparatorUsesTheCurrentOne) {
  const std::string saved = DecimalSeparator();
  SetDecimalSeparator(",");
  EXPECT_EQ(FloatToStr(Extended(13.5L)), "13,5");
  SetDecimalSeparator(".");
  EXPECT_EQ(FloatToStr(Extended(1.5e-7L)), "1.5E-7");
  // A separator of several bytes, as some locales have, is written whole.
  SetDecimalSeparator("\u066B");
  EXPECT_EQ(FloatToStr(Extended(13.5L)), "13\u066B5");
  SetDecimalSeparator(saved);
}

// The separator is looked up only when a text first has one, and then kept until set or
// forgotten: a browser loads its locale's data for the lookup, which a page whose first graph
// has no fraction need not wait for.
TEST(FloatToStrTest, SeparatorIsLookedUpOnlyWhenATextHasOne) {
  static int lookups;
  lookups = 0;
  LookUpDecimalSeparatorWith([] {
    ++lookups;
    return std::string("\u066B");
  });
  EXPECT_EQ(FloatToStr(Extended(-9)), "-9");
  EXPECT_EQ(FloatToStr(Extended(1e20L)), "1E20");
  EXPECT_EQ(lookups, 0);
  EXPECT_EQ(FloatToStr(Extended(13.5L)), "13\u066B5");
  EXPECT_EQ(FloatToStr(Extended(1.5e-7L)), "1\u066B5E-7");
  EXPECT_EQ(lookups, 1);
  SetDecimalSeparator(",");
  EXPECT_EQ(FloatToStr(Extended(13.5L)), "13,5");
  LookUpDecimalSeparatorWith(LocaleDecimalSeparator);
  EXPECT_EQ(DecimalSeparator(), LocaleDecimalSeparator());
  EXPECT_EQ(lookups, 1);
}

// glibc's printf converts exactly, so its 18 digits are the reference across the whole range,
// denormals included.
TEST(FloatToStrTest, EighteenDigitsAgreeWithExactConversion) {
  std::mt19937_64 random(19790502);
  for (int run = 0; run < 4000; ++run) {
    const int exponentField = static_cast<int>(random() % 0x7FFF);
    const std::uint64_t significand =
        exponentField == 0 ? random() >> 1 | 1 : random() | kIntegerBit;
    const long double value = FromFields(false, exponentField, significand).Value();
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", value);
    std::string digits;
    const char* c = text;
    for (; *c != 'e'; ++c) {
      if (*c >= '0' && *c <= '9') digits += *c;
    }
    const DecimalDigits expected{std::stoull(digits), std::atoi(c + 1) + 1};
    const int binaryExponent =
        (exponentField == 0 ? 1 : exponentField) - kExponentBias - kFractionBits;
    SCOPED_TRACE(text);
    EXPECT_EQ(RoundToDecimalDigits(significand, binaryExponent), expected);
  }
}

// The whole text against one made from glibc's exact conversion: the 18 digits, the 15 shown,
// the notation and the sign, over random values of both signs across the whole range, half of
// them near 1, where fixed notation and its leading or trailing zeros are written.
TEST(FloatToStrTest, TextsAgreeWithTheExactConversion) {
  std::mt19937_64 random(20250114);
  for (int run = 0; run < 4000; ++run) {
    const int exponentField = run % 2 == 0 ? static_cast<int>(random() % 0x7FFF)
                                           : kExponentBias - 20 + static_cast<int>(random() % 80);
    // Dropping low bits gives values with short decimal expansions too, such as 13.5.
    const int droppedBits = static_cast<int>(random() % 64);
    const std::uint64_t bits = random() >> droppedBits << droppedBits;
    const std::uint64_t significand = exponentField == 0 ? bits >> 1 : bits | kIntegerBit;
    const long double value = FromFields(random() % 2 == 1, exponentField, significand).Value();
    const char separator = run % 3 == 0 ? '.' : ',';
    char trace[64];
    std::snprintf(trace, sizeof trace, "%.21Lg", value);
    SCOPED_TRACE(trace);
    EXPECT_EQ(FloatToStr(Extended(value), std::string(1, separator)),
              ReferenceFloatText(value, separator));
  }
}

}  // namespace
}  // namespace grafolin
