// SPDX-License-Identifier: MIT
// Reads arbitrary texts as real numbers. The only fault a text may raise is overflow, the sign
// of the text is the sign of the value, and where the reading is exact (up to 19 significant
// digits scaled by at most 10^27) the value is bit for bit glibc's correctly rounded strtold.

#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/number_text/real_number_text.h"

namespace {

using grafolin::Extended;
using grafolin::FloatFault;
using grafolin::FloatFaultKind;
using grafolin::fuzz::Require;

constexpr std::size_t kExactDigits = 19;
constexpr long kExactScale = 27;

// What an accepted text says about its value, found from its characters alone.
struct AcceptedText {
  bool negative = false;
  bool hasDigits = false;       // strtold needs a digit in the mantissa
  std::size_t significant = 0;  // mantissa digits from the first non-zero one
  long scale = 0;               // the power of ten the digits are scaled by, if small
  bool scaleIsSmall = true;
};

AcceptedText Describe(std::string_view text) {
  AcceptedText described;
  std::size_t i = text.find_first_not_of(' ');
  if (text[i] == '+' || text[i] == '-') described.negative = text[i++] == '-';
  bool afterPoint = false;
  long fractionDigits = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      afterPoint = true;
      continue;
    }
    described.hasDigits = true;
    if (described.significant > 0 || text[i] != '0') ++described.significant;
    if (afterPoint) ++fractionDigits;
  }
  long exponent = 0;
  if (i < text.size()) {
    const std::string_view digits = text.substr(i + 1);
    const bool negativeExponent = digits.front() == '-';
    const std::size_t firstDigit = digits.find_first_not_of("+-0");
    const std::string_view value =
        firstDigit == std::string_view::npos ? std::string_view() : digits.substr(firstDigit);
    if (value.size() > 6) {
      described.scaleIsSmall = false;
      return described;
    }
    exponent = value.empty() ? 0 : std::stol(std::string(value));
    if (negativeExponent) exponent = -exponent;
  }
  described.scale = exponent - fractionDigits;
  return described;
}

long double CorrectlyRounded(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtold_l(text.c_str(), nullptr, cLocale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = grafolin::fuzz::Bytes(data, size);
  std::optional<Extended> read;
  try {
    read = grafolin::ReadRealNumber(text);
  } catch (const FloatFault& fault) {
    Require(fault.Kind() == FloatFaultKind::Overflow, "reading faults only by overflow");
    return 0;
  }
  if (!read) return 0;

  const long double value = read->Value();
  const std::string accepted(text);
  const AcceptedText described = Describe(accepted);
  Require(!std::isnan(value), "a read value is never a NaN");
  Require(std::signbit(value) == described.negative, "the value has the text's sign");
  if (described.hasDigits && described.significant <= kExactDigits && described.scaleIsSmall &&
      std::labs(described.scale) <= kExactScale) {
    const long double expected = CorrectlyRounded(accepted);
    Require(value == expected && std::signbit(value) == std::signbit(expected),
            "a short text reads as its correctly rounded value");
  }
  return 0;
}
