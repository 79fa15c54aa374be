#include <gtest/gtest.h>

#include <QString>
#include <string_view>

#include "platform/whole_number_text.h"

namespace grafolin {
namespace {

using namespace std::string_view_literals;

struct WholeNumberCase {
  std::u16string_view text;
  std::optional<std::int32_t> expected;
};

TEST(ReadWholeNumberTest, ReadsValidTextsAndRejectsTheRest) {
  const WholeNumberCase cases[] = {
      // Decimal: spaces before the sign only, leading zeros free, the full 32-bit range.
      {u"0", 0},
      {u"-0", 0},
      {u"+5", 5},
      {u"   5", 5},
      {u"  -5", -5},
      {u"007", 7},
      {u"-0000000000000000000000000000012", -12},
      {u"2147483647", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"2147483648", std::nullopt},
      {u"-2147483649", std::nullopt},
      {u"99999999999999999999999999999", std::nullopt},
      // Hexadecimal: four prefixes, also after a sign; the 32-bit pattern is signed.
      {u"$A", 10},
      {u"xff", 255},
      {u"X1F", 31},
      {u"0x10", 16},
      {u"0XaB", 171},
      {u"-$10", -16},
      {u"+0x7FFFFFFF", 2147483647},
      {u"$80000000", -2147483647 - 1},
      {u"-$80000000", -2147483647 - 1},
      {u"$FFFFFFFF", -1},
      {u"-$FFFFFFFF", 1},
      {u"$0000000000FFFFFFFF", -1},
      {u"$100000000", std::nullopt},
      {u"0x", std::nullopt},
      {u"$", std::nullopt},
      {u"-x", std::nullopt},
      {u"$G", std::nullopt},
      {u"$ 1", std::nullopt},
      {u"00x5", std::nullopt},
      {u"0x0x5", std::nullopt},
      // Nothing may stand around the number but spaces in front.
      {u"", std::nullopt},
      {u"   ", std::nullopt},
      {u"-", std::nullopt},
      {u"+-5", std::nullopt},
      {u"--5", std::nullopt},
      {u"- 5", std::nullopt},
      {u"5 ", std::nullopt},
      {u"5-", std::nullopt},
      {u"1.0", std::nullopt},
      {u"1e3", std::nullopt},
      {u"\t5", std::nullopt},
      {u"5\0"sv, std::nullopt},
      {u"\u00A05", std::nullopt},
      {u"\uFF15", std::nullopt},
      {u"5\xD800", std::nullopt},
  };
  for (const WholeNumberCase& c : cases) {
    const QStringView text(c.text.data(), static_cast<qsizetype>(c.text.size()));
    SCOPED_TRACE(text.toString().toStdString());
    EXPECT_EQ(ReadWholeNumber(text), c.expected);
  }
}

TEST(ReadWholeNumberTest, LongTextsAreReadInOnePass) {
  const QString zeros(1'000'000, u'0');
  EXPECT_EQ(ReadWholeNumber(zeros + "42"), 42);
  EXPECT_EQ(ReadWholeNumber(u'$' + zeros + "FFFFFFFF"), -1);
  EXPECT_EQ(ReadWholeNumber(QString(1'000'000, u'9')), std::nullopt);
}

}  // namespace
}  // namespace grafolin
