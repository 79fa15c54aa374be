// SPDX-License-Identifier: MIT
#include "font_licence.h"

#include <stdexcept>

namespace grafolin::font_generator {

FontLicence LicenceOfFamily(const std::string& family) {
  // DejaVu's changes to Bitstream Vera are in the public domain, so Vera's licence is the whole.
  if (family.starts_with("DejaVu Sans"))
    return {"Bitstream-Vera", "data/fonts/DejaVuSans-LICENSE.txt"};
  throw std::runtime_error("the licence of the font family \"" + family +
                           "\" is not known: add it to tools/font_generator/font_licence.cpp "
                           "with its text under data/fonts/");
}

}  // namespace grafolin::font_generator
