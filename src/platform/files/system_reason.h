// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace grafolin {

// The system's own words for an errno value (strerror's), in UTF-8 whatever the locale's
// character set, in the language of the messages' locale. Where that locale is C or POSIX, which
// leaves a face's texts as their sources write them, a face whose sources are not English names
// the locale of their language (such as "cs_CZ.UTF-8"), and gets the words in it where the
// system has that locale.
std::string SystemReason(int error, const char* untranslatedTextsLocale = nullptr);

}  // namespace grafolin
