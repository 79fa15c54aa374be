/*
 * Parses UTF-16 text in one left-to-right pass: ReadWholeNumber consumes spaces, sign and prefix,
 * then hands the remaining digits and the sign to the hexadecimal or the decimal reader. Either
 * reader rejects the whole text at the first character that is not its digit. Decimal values are
 * checked against the signed range, while hexadecimal ones wrap as bit patterns.
 */
#include "platform/whole_number_text.h"

namespace grafolin {

namespace {

constexpr std::uint64_t kMostNegativeMagnitude = 2147483648u;
constexpr int kMaxSignificantHexDigits = 8;

std::optional<std::uint32_t> HexDigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return std::nullopt;
}

std::optional<std::int32_t> ReadHexDigits(QStringView digits, bool negative) {
  std::uint32_t pattern = 0;
  int significant = 0;
  for (QChar c : digits) {
    const std::optional<std::uint32_t> digit = HexDigitValue(c.unicode());
    if (!digit) return std::nullopt;
    // Leading zeros are not counted, so $0000000001 reads as 1 but $100000000 fails at its ninth
    // digit, before the shift could drop high bits.
    if (significant > 0 || *digit != 0) ++significant;
    if (significant > kMaxSignificantHexDigits) return std::nullopt;
    pattern = pattern << 4 | *digit;
  }
  // The pattern is a two's complement value; a minus sign negates it modulo 2^32, which is
  // why -$FFFFFFFF is 1 and -$80000000 stays the most negative number.
  if (negative) pattern = 0u - pattern;
  return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ReadDecimalDigits(QStringView digits, bool negative) {
  // The magnitude stops growing once it is out of range, so any number of digits is safe.
  std::uint64_t magnitude = 0;
  for (QChar c : digits) {
    const char16_t code = c.unicode();
    if (code < u'0' || code > u'9') return std::nullopt;
    // The last step taken gives at most 21474836489, which fits 64 bits; later digits are still
    // validated.
    if (magnitude <= kMostNegativeMagnitude) magnitude = magnitude * 10 + (code - u'0');
  }
  // -2147483648 is accepted, 2147483648 is not.
  const std::uint64_t limit = negative ? kMostNegativeMagnitude : kMostNegativeMagnitude - 1;
  if (magnitude > limit) return std::nullopt;
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> ReadWholeNumber(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].unicode() == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i].unicode() == u'+' || text[i].unicode() == u'-')) {
    negative = text[i].unicode() == u'-';
    ++i;
  }
  // Reads past the end as NUL, so a lone "0" goes to the decimal reader.
  auto at = [&](qsizetype index) { return index < text.size() ? text[index].unicode() : u'\0'; };
  qsizetype prefixLength = 0;
  if (at(i) == u'$' || at(i) == u'x' || at(i) == u'X') {
    prefixLength = 1;
  } else if (at(i) == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'X')) {
    prefixLength = 2;
  }
  const QStringView digits = text.sliced(i + prefixLength);
  // Without this, "-" or "0x" would read as 0.
  if (digits.isEmpty()) return std::nullopt;
  return prefixLength > 0 ? ReadHexDigits(digits, negative) : ReadDecimalDigits(digits, negative);
}

}  // namespace grafolin
