// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace grafolin {

// The decimal separator FloatToStr writes by default, one character in UTF-8: the locale's
// until set otherwise. It is shared by the whole process.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string_view separator);

// Where the separator comes from until one is set: asked the first time a number is written
// with a separator, not before, as asking can be slow (a browser loads its locale data for it).
// The default is DefaultDecimalSeparator. Forgets the separator in force, so that the next
// number with one asks again.
using DecimalSeparatorLookup = std::string (*)();
void LookUpDecimalSeparatorWith(DecimalSeparatorLookup lookup);

// The program's own lookup, defined once in each: LocaleDecimalSeparator for the window and the
// renderer (locale_decimal_separator.cpp), the browser's for the page.
std::string DefaultDecimalSeparator();

// The first character of the C library's decimal point for the locale the environment names
// (LC_ALL, LC_NUMERIC, LANG), or "." when that locale is missing or gives none.
std::string LocaleDecimalSeparator();

// The first UTF-8 character of text (its first maximal bad subpart when it is not valid UTF-8),
// or "." when text is empty.
std::string FirstCharacter(std::string_view text);

}  // namespace grafolin
