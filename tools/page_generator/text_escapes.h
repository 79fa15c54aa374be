// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace grafolin::page {

// UTF-8 text as the content of an element or the value of a double-quoted attribute.
std::string HtmlEscaped(std::string_view text);

// UTF-8 text as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace grafolin::page
