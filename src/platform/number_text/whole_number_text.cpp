// SPDX-License-Identifier: MIT
#include "platform/number_text/whole_number_text.h"

#include <algorithm>

namespace grafolin {

namespace {

// Turns text into a signed 32-bit integer, or nullopt when it does not fit the syntax or the
// range. Leading spaces, a sign and a hexadecimal prefix are consumed first, and the prefix
// decides which digit reader gets the rest. That reader must accept every remaining character, so
// a trailing space is rejected.
constexpr std::uint64_t kMostNegativeMagnitude = 2147483648u;
constexpr int kMaxSignificantHexDigits = 8;

std::optional<std::uint32_t> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

std::optional<std::int32_t> ReadHexDigits(std::string_view digits, bool negative) {
  std::uint32_t pattern = 0;
  int significant = 0;
  for (char c : digits) {
    const std::optional<std::uint32_t> digit = HexDigitValue(c);
    if (!digit) return std::nullopt;
    // Leading zeros do not count towards the eight digits: $000000001 reads as 1, while $100000000
    // is refused.
    if (significant > 0 || *digit != 0) ++significant;
    if (significant > kMaxSignificantHexDigits) return std::nullopt;
    pattern = pattern << 4 | *digit;
  }
  // The pattern is a two's complement value; a minus sign negates it modulo 2^32, which is
  // why -$FFFFFFFF is 1 and -$80000000 stays the most negative number.
  if (negative) pattern = 0u - pattern;
  return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ReadDecimalDigits(std::string_view digits, bool negative) {
  // The magnitude stops growing once it is out of range, so any number of digits is safe.
  std::uint64_t magnitude = 0;
  // The loop runs on after the magnitude stops growing, so a bad character late in the text is
  // still found. The largest magnitude reached is 2147483648 * 10 + 9, well within 64 bits.
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    if (magnitude <= kMostNegativeMagnitude) magnitude = magnitude * 10 + (c - '0');
  }
  // The negative side reaches one further: -2147483648 is read, 2147483648 is not.
  const std::uint64_t limit = negative ? kMostNegativeMagnitude : kMostNegativeMagnitude - 1;
  if (magnitude > limit) return std::nullopt;
  // Negating in 64 bits matters for 2147483648, which has no positive 32-bit counterpart.
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  auto at = [&](std::size_t index) { return index < text.size() ? text[index] : '\0'; };
  std::size_t prefixLength = 0;
  if (at(i) == '$' || at(i) == 'x' || at(i) == 'X') {
    prefixLength = 1;
  } else if (at(i) == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X')) {
    prefixLength = 2;
  }
  const std::string_view digits = text.substr(std::min(i + prefixLength, text.size()));
  // A sign or prefix with nothing after it, such as "-" or "0x", is not a number.
  if (digits.empty()) return std::nullopt;
  return prefixLength > 0 ? ReadHexDigits(digits, negative) : ReadDecimalDigits(digits, negative);
}

}  // namespace grafolin
