// SPDX-License-Identifier: MIT
// Reads arbitrary texts as whole numbers and compares every answer with a second reading
// built on std::from_chars, which shares no code with the reader.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/number_text/whole_number_text.h"

namespace {

using grafolin::fuzz::Require;

// Parses the digits alone, with no sign, space or prefix, which is what from_chars accepts
// for unsigned types.
template <typename Unsigned>
std::optional<Unsigned> WholeDigits(std::string_view digits, int base) {
  Unsigned value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // from_chars stops at the first character that is no digit and still reports success, so "12a"
  // is caught only by comparing the end. Empty digits and overflow come back as an error.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ReferenceReading(std::string_view text) {
  // Only leading spaces are skipped; a trailing one stays in the text and fails the digit checks
  // below.
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  bool hexadecimal = false;
  // The prefix comes after the sign, so "-$10" reads as -16. A lone sign or prefix leaves nothing
  // and is rejected below.
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    hexadecimal = true;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    hexadecimal = true;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;

  if (hexadecimal) {
    // Eight significant digits at most; leading zeros are free.
    const std::size_t significant = text.find_first_not_of('0');
    // An all-zero text such as "$000" keeps its last zero, because from_chars needs at least one
    // digit.
    const std::string_view digits = significant == std::string_view::npos
                                        ? text.substr(text.size() - 1)
                                        : text.substr(significant);
    if (digits.size() > 8 ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
      return std::nullopt;
    const std::optional<std::uint32_t> pattern = WholeDigits<std::uint32_t>(digits, 16);
    if (!pattern) return std::nullopt;
    // The digits are a 32-bit pattern and negation wraps modulo 2^32: "$FFFFFFFF" is -1,
    // "-$FFFFFFFF" is 1, and "$80000000" is INT32_MIN with or without a minus.
    return static_cast<std::int32_t>(negative ? 0u - *pattern : *pattern);
  }

  if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const std::size_t significant = text.find_first_not_of('0');
  if (significant == std::string_view::npos) return 0;
  const std::string_view digits = text.substr(significant);
  // Ten digits are enough for 2147483648, the largest magnitude allowed, and at most 9999999999,
  // which fits std::int64_t, so the cast and negation below cannot overflow.
  if (digits.size() > 10) return std::nullopt;
  const std::optional<std::uint64_t> magnitude = WholeDigits<std::uint64_t>(digits, 10);
  if (!magnitude) return std::nullopt;
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
  // Checked after the sign is applied, since the range is lopsided: "-2147483648" is accepted and
  // "2147483648" is not.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = grafolin::fuzz::Bytes(data, size);
  const std::optional<std::int32_t> read = grafolin::ReadWholeNumber(text);
  // Comparing the optionals also catches a text that one reading accepts and the other rejects.
  Require(read == ReferenceReading(text), "whole number reading agrees with from_chars");
  return 0;
}
