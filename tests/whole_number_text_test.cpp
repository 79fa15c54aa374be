// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/number_text/whole_number_text.h"

namespace grafolin {
namespace {

using namespace std::string_view_literals;

struct WholeNumberCase {
  std::string_view text;
  std::optional<std::int32_t> expected;
};

TEST(ReadWholeNumberTest, ReadsValidTextsAndRejectsTheRest) {
  const WholeNumberCase cases[] = {
      // Decimal: spaces before the sign only, leading zeros free, the full 32-bit range.
      {"0", 0},
      {"-0", 0},
      {"+5", 5},
      {"   5", 5},
      {"  -5", -5},
      {"007", 7},
      {"-0000000000000000000000000000012", -12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999999999", std::nullopt},
      // Hexadecimal: four prefixes, also after a sign; the 32-bit pattern is signed.
      {"$A", 10},
      {"xff", 255},
      {"X1F", 31},
      {"0x10", 16},
      {"0XaB", 171},
      {"-$10", -16},
      {"+0x7FFFFFFF", 2147483647},
      {"$80000000", -2147483647 - 1},
      {"-$80000000", -2147483647 - 1},
      {"$FFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
      {"$0000000000FFFFFFFF", -1},
      {"$100000000", std::nullopt},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"-x", std::nullopt},
      {"$G", std::nullopt},
      {"$ 1", std::nullopt},
      {"00x5", std::nullopt},
      {"0x0x5", std::nullopt},
      // Nothing may stand around the number but spaces in front.
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"- 5", std::nullopt},
      {"5 ", std::nullopt},
      {"5-", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"\t5", std::nullopt},
      {"5\0"sv, std::nullopt},
      {"\u00A05", std::nullopt},
      {"\uFF15", std::nullopt},
      {"5\xED\xA0\x80", std::nullopt},  // a lone surrogate, not valid UTF-8
  };
  for (const WholeNumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(ReadWholeNumber(c.text), c.expected);
  }
}

TEST(ReadWholeNumberTest, LongTextsAreReadInOnePass) {
  const std::string zeros(1'000'000, '0');
  EXPECT_EQ(ReadWholeNumber(zeros + "42"), 42);
  EXPECT_EQ(ReadWholeNumber("$" + zeros + "FFFFFFFF"), -1);
  EXPECT_EQ(ReadWholeNumber(std::string(1'000'000, '9')), std::nullopt);
}

}  // namespace
}  // namespace grafolin
