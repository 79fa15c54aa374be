#include <gtest/gtest.h>

#include <locale.h>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "platform/powers_of_ten.h"
#include "platform/real_number_text.h"

namespace grafolin {
namespace {

using namespace std::string_view_literals;

constexpr long double kInf = std::numeric_limits<long double>::infinity();

QStringView View(std::u16string_view text) {
  return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}

// strtold in the C locale, whatever the test runner's locale is: glibc rounds correctly.
long double ReferenceValue(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtold_l(text.c_str(), nullptr, cLocale);
}

// Equal including the sign of zero.
testing::AssertionResult SameValue(long double actual, long double expected) {
  if (actual == expected && std::signbit(actual) == std::signbit(expected))
    return testing::AssertionSuccess();
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "read %La, expected %La", actual, expected);
  return testing::AssertionFailure() << buffer;
}

std::optional<FloatFaultKind> FaultWhileReading(QStringView text) {
  try {
    ReadRealNumber(text);
  } catch (const FloatFault& fault) {
    return fault.Kind();
  }
  return std::nullopt;
}

TEST(ReadRealNumberTest, ReadsExactValues) {
  const struct {
    std::u16string_view text;
    long double expected;
  } cases[] = {
      {u"0", 0.0L},
      {u"0.0", 0.0L},
      {u"-0", -0.0L},
      {u"5", 5.0L},
      {u" 5", 5.0L},
      {u"   -5", -5.0L},
      {u"+5", 5.0L},
      {u"5.", 5.0L},
      {u".5", 0.5L},
      {u"-.5", -0.5L},
      {u"007.250", 7.25L},
      {u"3.0000001", 3.0000001L},
      {u"0.1", 0.1L},
      {u"1E3", 1000.0L},
      {u"1e+3", 1000.0L},
      {u"1e-3", 0.001L},
      {u"123.456e-2", 1.23456L},
      {u"1e0000000000000000000000027", 1e27L},
      {u"1e-27", 1e-27L},
      {u"18446744073709551615", 18446744073709551615.0L},
      // A mantissa without digits reads as 0, with its sign.
      {u".", 0.0L},
      {u"+.", 0.0L},
      {u"-.", -0.0L},
      {u"e5", 0.0L},
      {u"-e5", -0.0L},
      {u".E-7", 0.0L},
      // From a decimal exponent of 5120 on, the coarsest power of ten is infinite.
      {u"1e5120", kInf},
      {u"-1e5120", -kInf},
      {u"1e5151", kInf},
      {u"1e-5120", 0.0L},
      {u"-1e-5120", -0.0L},
      {u"1e99999999999999999999999999", kInf},
      {u"1e-99999999999999999999999999", 0.0L},
      {u"1e-5000", 0.0L},
      // Zero stays zero under any exponent, even the infinite factor.
      {u"0e5120", 0.0L},
      {u"-0e5120", -0.0L},
      {u"0.000e99999999999", 0.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(View(c.text).toString().toStdString());
    const std::optional<Extended> value = ReadRealNumber(View(c.text));
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(SameValue(value->Value(), c.expected));
  }
}

TEST(ReadRealNumberTest, LargeExponentsComeOutWithinFewUnitsOfTheTrueValue) {
  for (const char* text : {"1e4932", "1.18e4932", "1e4000", "7.5e-300", "1e-4000", "1e-4931"}) {
    SCOPED_TRACE(text);
    const std::optional<Extended> value = ReadRealNumber(QString::fromLatin1(text));
    ASSERT_TRUE(value.has_value());
    const long double reference = ReferenceValue(text);
    EXPECT_LE(std::fabs(value->Value() - reference), std::fabs(reference) * 0x1p-61L);
  }
  // Below the smallest normal value the result is a denormal, without a fault.
  const std::optional<Extended> denormal = ReadRealNumber(u"1e-4945");
  ASSERT_TRUE(denormal.has_value());
  EXPECT_EQ(std::fpclassify(denormal->Value()), FP_SUBNORMAL);
}

TEST(ReadRealNumberTest, RejectsMalformedTexts) {
  const std::u16string_view cases[] = {
      u"",
      u" ",
      u"+",
      u"-",
      u"- 5",
      u"+-5",
      u"E",
      u"e",
      u"1e",
      u"1e+",
      u"1e-",
      u".e",
      u"1E+-5",
      u"1e5.0",
      u"1e5e5",
      u"1.2.3",
      u"1,5",
      u"5 ",
      u"1 e5",
      u"\t5",
      u"abc",
      u"0x10",
      u"$10",
      u"inf",
      u"nan",
      u"\uFF15",
      u"5\0"sv,
      u"\u00A05",
      // A bad character anywhere rejects the text before any arithmetic could fault.
      u"1e5000x",
      u"1e5000 ",
  };
  for (std::u16string_view text : cases) {
    SCOPED_TRACE(View(text).toString().toStdString());
    EXPECT_EQ(ReadRealNumber(View(text)), std::nullopt);
  }
}

TEST(ReadRealNumberTest, ValuesBeyondTheRangeRaiseOverflow) {
  const QString fiveThousandNines(5000, u'9');
  const QString cases[] = {
      QStringLiteral("1e5000"),
      QStringLiteral("-1e5000"),
      QStringLiteral("1.2e4932"),
      QStringLiteral("1e4933"),
      // The mantissa is accumulated before any scaling, so it overflows on its own.
      fiveThousandNines,
      fiveThousandNines + "e-5000",
      "0." + fiveThousandNines,
  };
  for (const QString& text : cases) {
    SCOPED_TRACE(text.left(20).toStdString());
    EXPECT_EQ(FaultWhileReading(text), FloatFaultKind::Overflow);
  }
  EXPECT_EQ(ReadRealNumber(fiveThousandNines + u','), std::nullopt);
}

TEST(ReadRealNumberTest, MegabyteTextsTakeOnePass) {
  const QString zeros(1'000'000, u'0');
  EXPECT_EQ(FaultWhileReading(QString(1'000'000, u'1')), FloatFaultKind::Overflow);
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
      EXPECT_TRUE(SameValue(table[i], ReferenceValue(text)));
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
    const std::optional<Extended> value = ReadRealNumber(QString::fromStdString(text));
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(SameValue(value->Value(), ReferenceValue(text)));
  }
}

}  // namespace
}  // namespace grafolin
