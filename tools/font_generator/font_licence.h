// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace grafolin::font_generator {

// The licence the table's glyphs keep, as the font's own licence is what covers them.
struct FontLicence {
  std::string spdxIdentifier;
  std::string textInRepository;  // the licence's text, relative to the repository's root
};

// The licence of a font the repository holds the licence text of, found by its family name;
// throws std::runtime_error for any other font, whose licence must be added here first.
FontLicence LicenceOfFamily(const std::string& family);

}  // namespace grafolin::font_generator
