// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace grafolin::font_generator {

// The characters the picture's labels need, ascending: printable ASCII, Latin-1, the Czech
// letters beyond it and the decimal separators that locales use.
std::vector<char32_t> TableCharacters();

}  // namespace grafolin::font_generator
