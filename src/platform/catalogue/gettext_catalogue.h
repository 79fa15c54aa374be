// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace grafolin {

// The language whose texts the sources hold: the design's.
inline constexpr const char* kDesignLanguage = "cs";

// Where the compiled catalogues are: beside the program in the build tree (locale/), or in
// ../share/locale of an installed one.
std::filesystem::path CatalogueDirectory();

// The language gettext picks for the program's texts under its rules: none under the C or
// POSIX locale, otherwise the first entry of LANGUAGE (or else of the messages locale,
// LC_ALL > LC_MESSAGES > LANG) that has a catalogue in the directory, as ll_CC or ll; without
// one, the design's.
std::string GettextLanguage(const std::filesystem::path& directory);

// Reads the messages locale and the character set from the environment, opens the program's
// catalogue in CatalogueDirectory() and makes it the texts' translator; answers the language
// picked.
std::string OpenGettextCatalogue();

// Makes the texts' translator one that opens the catalogue as OpenGettextCatalogue does the
// first time a text is looked up, so that a run that shows no text does without the locale's
// and the catalogue's loading (a tenth of a renderer's run). The C library's reasons
// (SystemReason) follow the messages locale that opening sets: ask for one only after
// OpenGettextCatalogueIfNotOpen().
void OpenGettextCatalogueWhenFirstNeeded();
// Opens it now where it is not open yet.
void OpenGettextCatalogueIfNotOpen();

}  // namespace grafolin
