// SPDX-License-Identifier: MIT
#include "platform/catalogue/catalogue.h"

#include <cstring>
#include <vector>

namespace grafolin {

namespace {

// Looks texts up through one process-wide translator, null until SetTranslator stores one, and
// fills values into numbered patterns.
Translator& CurrentTranslator() {
  static Translator translator = nullptr;
  return translator;
}

}  // namespace

void SetTranslator(Translator translator) {
  CurrentTranslator() = translator;
}

const char* Tr(const char* text) {
  const char* translated = CurrentTranslator() ? CurrentTranslator()(text) : text;
  // An untranslated text is its key, whose context is not for the user.
  if (translated != text) return translated;
  // Equal pointers mean no translation, as gettext hands back its argument; NC_'s context ends at
  // \004.
  const char* context_end = std::strchr(text, '\004');
  return context_end ? context_end + 1 : text;
}

std::string Tr(std::string_view text) {
  // The copy supplies the terminating null a view may lack, and outlives the building of the
  // result, which may read from it.
  return Tr(std::string(text).c_str());
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> numbered(values);
  std::string filled;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    // With two values, %3 stays as written; inserted values are not scanned again, so a %1 inside
    // one survives.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < numbered.size()) {
      filled += numbered[index];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

}  // namespace grafolin
