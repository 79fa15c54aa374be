/*
 * Holds one decimal separator for the whole process. The first access, even one that sets it,
 * reads the environment's locale; later reads return what was set last. Both sources pass through
 * FirstCharacter, so the separator is one character and never empty.
 */
#include "platform/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace grafolin {

namespace {

std::string& CurrentSeparator() {
  static std::string separator = LocaleDecimalSeparator();
  return separator;
}

// A lead of 0xE2 gives 3; a byte that cannot start a sequence, such as 0x80 or 0xC0, counts as 1.
int Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

const std::string& DecimalSeparator() {
  return CurrentSeparator();
}

void SetDecimalSeparator(std::string_view separator) {
  CurrentSeparator() = FirstCharacter(separator);
}

std::string FirstCharacter(std::string_view text) {
  if (text.empty()) return ".";
  const auto length = static_cast<std::size_t>(Utf8SequenceLength(text.front()));
  if (length > text.size()) return std::string(text.substr(0, 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return std::string(text.substr(0, 1));
  }
  return std::string(text.substr(0, length));
}

// A locale object of its own, so that the process's global locale (and with it every C
// library number conversion) stays "C".
std::string LocaleDecimalSeparator() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return ".";
  // Copied before freelocale, as the returned pointer may not outlive the locale.
  const std::string separator = FirstCharacter(nl_langinfo_l(RADIXCHAR, locale));
  freelocale(locale);
  return separator;
}

}  // namespace grafolin
