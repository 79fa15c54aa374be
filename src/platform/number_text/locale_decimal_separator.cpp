// SPDX-License-Identifier: MIT
// The separator of the environment's locale, the window's and the renderer's; the page asks its
// browser instead and so never carries the C library's locales.
#include <langinfo.h>
#include <locale.h>

#include "platform/number_text/decimal_separator.h"

namespace grafolin {

// A locale object of its own, so that the process's global locale (and with it every C
// library number conversion) stays "C".
std::string LocaleDecimalSeparator() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return ".";
  const std::string separator = FirstCharacter(nl_langinfo_l(RADIXCHAR, locale));
  freelocale(locale);
  return separator;
}

std::string DefaultDecimalSeparator() {
  return LocaleDecimalSeparator();
}

}  // namespace grafolin
