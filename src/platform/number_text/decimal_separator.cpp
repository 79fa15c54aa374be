// SPDX-License-Identifier: MIT
#include "platform/number_text/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <optional>

#include "platform/utf8_decoder.h"

namespace grafolin {

namespace {

struct SeparatorState {
  std::optional<std::string> separator;  // none until set or looked up
  DecimalSeparatorLookup lookup = LocaleDecimalSeparator;
};

SeparatorState& State() {
  static SeparatorState state;
  return state;
}

}  // namespace

const std::string& DecimalSeparator() {
  SeparatorState& state = State();
  if (!state.separator) state.separator = FirstCharacter(state.lookup());
  return *state.separator;
}

void SetDecimalSeparator(std::string_view separator) {
  State().separator = FirstCharacter(separator);
}

void LookUpDecimalSeparatorWith(DecimalSeparatorLookup lookup) {
  State() = {std::nullopt, lookup};
}

std::string FirstCharacter(std::string_view text) {
  if (text.empty()) return ".";
  std::size_t end = 0;
  NextCodePoint(text, end);
  return std::string(text.substr(0, end));
}

// A locale object of its own, so that the process's global locale (and with it every C
// library number conversion) stays "C".
std::string LocaleDecimalSeparator() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return ".";
  const std::string separator = FirstCharacter(nl_langinfo_l(RADIXCHAR, locale));
  freelocale(locale);
  return separator;
}

}  // namespace grafolin
