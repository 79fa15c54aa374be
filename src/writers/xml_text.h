// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace grafolin {

// Appends text (UTF-8 from anywhere) to out as XML 1.0 character data that is also safe in a
// quoted attribute: markup characters and tabs and line breaks as references, and every byte
// that is not UTF-8 and every character XML forbids as U+FFFD, so the document stays valid.
void AppendXmlText(std::string& out, std::string_view text);

}  // namespace grafolin
