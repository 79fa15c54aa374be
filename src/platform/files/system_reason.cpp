// SPDX-License-Identifier: MIT
#include "platform/files/system_reason.h"

#include <libintl.h>
#include <locale.h>

#include <cstring>
#include <string_view>

namespace grafolin {

namespace {

// glibc's own catalogue, which strerror translates through.
constexpr char kSystemDomain[] = "libc";

// A null second argument makes setlocale report the current locale without changing it. The prefix
// test takes in names such as "C.UTF-8", while "cs_CZ.UTF-8" gives false.
bool TextsLeftUntranslated() {
  const char* current = setlocale(LC_MESSAGES, nullptr);
  const std::string_view locale = current ? current : "C";
  return locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
}

}  // namespace

std::string SystemReason(int error, const char* untranslatedTextsLocale) {
  bind_textdomain_codeset(kSystemDomain, "UTF-8");
  if (untranslatedTextsLocale && TextsLeftUntranslated()) {
    // newlocale gives a null handle where the system lacks the named locale, and strerror below
    // then answers instead.
    if (const locale_t language = newlocale(LC_MESSAGES_MASK, untranslatedTextsLocale, nullptr)) {
      // Copied before freelocale, since the text strerror_l points to may not outlive the locale
      // object.
      std::string words = strerror_l(error, language);
      freelocale(language);
      return words;
    }
  }
  return std::strerror(error);
}

}  // namespace grafolin
