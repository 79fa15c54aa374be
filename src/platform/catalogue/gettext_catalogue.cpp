// SPDX-License-Identifier: MIT
#include "platform/catalogue/gettext_catalogue.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/catalogue/catalogue.h"

namespace grafolin {

namespace {

constexpr const char* kDomain = "grafolin";

const char* LookUp(const char* text) {
  // gettext answers the empty text with the catalogue's header.
  return *text ? dgettext(kDomain, text) : text;
}

bool HasCatalogue(const std::filesystem::path& directory, const std::string& language) {
  std::error_code ignored;
  return std::filesystem::exists(
      directory / language / "LC_MESSAGES" / (std::string(kDomain) + ".mo"), ignored);
}

// "en_US.UTF-8@euro" is looked for as en_US, then en.
std::vector<std::string> Candidates(std::string_view entry) {
  const std::string_view name = entry.substr(0, entry.find_first_of(".@"));
  std::vector<std::string> candidates{std::string(name)};
  if (const auto territory = name.find('_'); territory != std::string_view::npos)
    candidates.emplace_back(name.substr(0, territory));
  return candidates;
}

bool& CatalogueOpened() {
  static bool opened = false;
  return opened;
}

const char* OpenThenLookUp(const char* text) {
  OpenGettextCatalogueIfNotOpen();
  return LookUp(text);
}

}  // namespace

std::filesystem::path CatalogueDirectory() {
  std::error_code failed;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (!failed) {
    // The build tree's programs and tests one folder below it, then an installed program.
    for (const char* relative : {"locale", "../locale", "../share/locale"}) {
      const std::filesystem::path directory = program.parent_path() / relative;
      if (HasCatalogue(directory, kDesignLanguage)) return directory.lexically_normal();
    }
  }
  return "/usr/share/locale";
}

std::string GettextLanguage(const std::filesystem::path& directory) {
  const char* current = std::setlocale(LC_MESSAGES, nullptr);
  const std::string_view locale = current ? current : "C";
  // gettext leaves the texts untranslated there, whatever LANGUAGE says.
  if (locale == "C" || locale == "POSIX") return kDesignLanguage;
  const char* preferred = std::getenv("LANGUAGE");
  const std::string_view list = preferred && *preferred ? preferred : locale;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    for (const std::string& candidate : Candidates(list.substr(start, end - start))) {
      if (!candidate.empty() && HasCatalogue(directory, candidate)) return candidate;
    }
    start = end + 1;
  }
  return kDesignLanguage;
}

std::string OpenGettextCatalogue() {
  std::setlocale(LC_MESSAGES, "");
  // The character set of the user's locale, as Qt takes it for the window too; the numeric
  // category is left alone, as the program reads and writes its numbers itself.
  std::setlocale(LC_CTYPE, "");
  const std::filesystem::path directory = CatalogueDirectory();
  bindtextdomain(kDomain, directory.c_str());
  // The texts are UTF-8 whatever the locale's character set, as the faces take them, and so are
  // the C library's own messages written beside them (strerror's), whose letters it would
  // otherwise turn into question marks where the character set lacks them.
  bind_textdomain_codeset(kDomain, "UTF-8");
  bind_textdomain_codeset("libc", "UTF-8");
  SetTranslator(LookUp);
  CatalogueOpened() = true;
  return GettextLanguage(directory);
}

void OpenGettextCatalogueWhenFirstNeeded() {
  SetTranslator(OpenThenLookUp);
}

void OpenGettextCatalogueIfNotOpen() {
  if (!CatalogueOpened()) OpenGettextCatalogue();
}

}  // namespace grafolin
