// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <locale.h>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "platform/number_text/powers_of_ten.h"
#include "platform/number_text/real_number_text.h"

namespace grafolin {
namespace {

using namespace std::string_view_literals;

constexpr long double kInf = std::numeric_limits<long double>::infinity();

// strtold in the C locale, whatever the test runner's locale is: glibc rounds correctly. Where
// long double is IEEE quad, SameValue rounds the quad once more, to the 80-bit format; that
// differs from rounding once only where the quad lands exactly halfway between two 80-bit
// values, which none of these texts does.
long double ReferenceValue(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtold_l(text.c_str(), nullptr, cLocale);
}

// Equal including the sign of zero, with the expected value through Extended, which rounds it
// to the 80-bit format where long double is wider.
testing::AssertionResult SameValue(long double actual, long double expected) {
  expected = Extended(expected).Value();
  if (actual == expected && std::signbit(actual) == std::signbit(expected))
    return testing::AssertionSuccess();
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "read %La, expected %La", actual, expected);
  return testing::AssertionFailure() << buffer;
}

std::optional<FloatFaultKind> FaultWhileReading(std::string_view text) {
  try {
    ReadRealNumber(text);
  } catch (const FloatFault& fault) {
    return fault.Kind();
  }
  return std::nullopt;
}

TEST(ReadRealNumberTest, ReadsExactValues) {
  const struct {
    std::string_view text;
    long double expected;
  } cases[] = {
      {"0", 0.0L},
      {"0.0", 0.0L},
      {"-0", -0.0L},
      {"5", 5.0L},
      {" 5", 5.0L},
      {"   -5", -5.0L},
      {"+5", 5.0L},
      {"5.", 5.0L},
      {".5", 0.5L},
      {"-.5", -0.5L},
      {"007.250", 7.25L},
      {"3.0000001", 3.0000001L},
      {"0.1", 0.1L},
      {"1E3", 1000.0L},
      {"1e+3", 1000.0L},
      {"1e-3", 0.001L},
      {"123.456e-2", 1.23456L},
      {"1e0000000000000000000000027", 1e27L},
      {"1e-27", 1e-27L},
      {"18446744073709551615", 18446744073709551615.0L},
      // A mantissa without digits reads as 0, with its sign.
      {".", 0.0L},
      {"+.", 0.0L},
      {"-.", -0.0L},
      {"e5", 0.0L},
      {"-e5", -0.0L},
      {".E-7", 0.0L},
      // From a decimal exponent of 5120 on, the coarsest power of ten is infinite.
      {"1e5120", kInf},
      {"-1e5120", -kInf},
      {"1e5151", kInf},
      {"1e-5120", 0.0L},
      {"-1e-5120", -0.0L},
      {"1e99999999999999999999999999", kInf},
      {"1e-99999999999999999999999999", 0.0L},
      {"1e-5000", 0.0L},
      // Zero stays zero under any exponent, even the infinite factor.
      {"0e5120", 0.0L},
      {"-0e5120", -0.0L},
      {"0.000e99999999999", 0.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const std::optional<Extended> value = ReadRealNumber(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(SameValue(value->Value(), c.expected));
  }
}

TEST(ReadRealNumberTest, LargeExponentsComeOutWithinFewUnitsOfTheTrueValue) {
  for (const char* text : {"1e4932", "1.18e4932", "1e4000", "7.5e-300", "1e-4000", "1e-4931"}) {
    SCOPED_TRACE(text);
    const std::optional<Extended> value = ReadRealNumber(text);
    ASSERT_TRUE(value.has_value());
    const long double reference = ReferenceValue(text);
    EXPECT_LE(std::fabs(value->Value() - reference), std::fabs(reference) * 0x1p-61L);
  }
  // Below the smallest normal value the result is a denormal, without a fault.
  const std::optional<Extended> denormal = ReadRealNumber("1e-4945");
  ASSERT_TRUE(denormal.has_value());
  EXPECT_EQ(std::fpclassify(denormal->Value()), FP_SUBNORMAL);
}

TEST(ReadRealNumberTest, RejectsMalformedTexts) {
  const std::string_view cases[] = {
      "",
      " ",
      "+",
      "-",
      "- 5",
      "+-5",
      "E",
      "e",
      "1e",
      "1e+",
      "1e-",
      ".e",
      "1E+-5",
      "1e5.0",
      "1e5e5",
      "1.2.3",
      "1,5",
      "5 ",
      "1 e5",
      "\t5",
      "abc",
      "0x10",
      "$10",
      "inf",
      "nan",
      "\uFF15",
      "5\0"sv,
      "\u00A05",
      // A bad character anywhere rejects the text before any arithmetic could fault.
      "1e5000x",
      "1e5000 ",
  };
  for (std::string_view text : cases) {
    SCOPED_TRACE(std::string(text));
    EXPECT_EQ(ReadRealNumber(text), std::nullopt);
  }
}

TEST(ReadRealNumberTest, ValuesBeyondTheRangeRaiseOverflow) {
  const std::string fiveThousandNines(5000, '9');
  const std::string cases[] = {
      "1e5000",
      "-1e5000",
      "1.2e4932",
      "1e4933",
      // The mantissa is accumulated before any scaling, so it overflows on its own.
      fiveThousandNines,
      fiveThousandNines + "e-5000",
      "0." + fiveThousandNines,
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 20));
    EXPECT_EQ(FaultWhileReading(text), FloatFaultKind::Overflow);
  }
  EXPECT_EQ(ReadRealNumber(fiveThousandNines + ','), std::nullopt);
}

TEST(ReadRealNumberTest, MegabyteTextsTakeOnePass) {
  const std::string zeros(1'000'000, '0');
  EXPECT_EQ(FaultWhileReading(std::string(1'000'000, '1')), FloatFaultKind::Overflow);
  const std::optional<Extended> zero = ReadRealNumber(zeros);
  ASSERT_TRUE(zero.has_value());
  EXPECT_TRUE(SameValue(zero->Value(), 0.0L));
  // A million digits after the point, offset by the exponent, leave 10^-1.
  const std::optional<Extended> tenth = ReadRealNumber("0." + zeros + "1e1000000");
  ASSERT_TRUE(tenth.has_value());
  EXPECT_TRUE(SameValue(tenth->Value(), 0.1L));
  const std::optional<Extended> vanished = ReadRealNumber("0." + zeros + "1");
  ASSERT_TRUE(vanished.has_value());
  EXPECT_TRUE(SameValue(vanished->Value(), 0.0L));
}

TEST(ReadRealNumberTest, PowerOfTenTablesAreCorrectlyRounded) {
  const auto check = [](const auto& table, int step) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      const std::string text = "1e" + std::to_string(step * i);
      SCOPED_TRACE(text);
      EXPECT_TRUE(SameValue(Extended::FromBits(table[i]).Value(), ReferenceValue(text)));
    }
  };
  check(kPowersOfTen, 1);
  check(kPowersOfTenBy32, 32);
  check(kPowersOfTenBy512, 512);
  EXPECT_EQ(ReferenceValue("1e5120"), kInf);
}

// Up to 19 significant digits and a decimal scale of at most 27, the digits and the power
// of ten are both exact, so the one rounding gives the correctly rounded value.
TEST(ReadRealNumberTest, ShortTextsAgreeWithCorrectRounding) {
  std::mt19937_64 random(20240611);
  auto below = [&](int bound) { return static_cast<int>(random() % bound); };
  for (int run = 0; run < 5000; ++run) {
    std::string text(below(3), ' ');
    if (below(2) == 1) text += below(2) == 1 ? '-' : '+';
    const int significant = 1 + below(19);
    std::string digits(below(3), '0');
    for (int i = 0; i < significant; ++i) digits += static_cast<char>('0' + below(10));
    const int pointAt = below(static_cast<int>(digits.size()) + 1);
    const int fractionDigits = static_cast<int>(digits.size()) - pointAt;
    const int k = below(55) - 27;
    text += digits.substr(0, pointAt) + '.' + digits.substr(pointAt);
    if (k != -fractionDigits || below(2) == 1) text += "e" + std::to_string(k + fractionDigits);
    SCOPED_TRACE(text);
    const std::optional<Extended> value = ReadRealNumber(text);
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(SameValue(value->Value(), ReferenceValue(text)));
  }
}

}  // namespace
}  // namespace grafolin
