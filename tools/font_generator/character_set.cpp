// SPDX-License-Identifier: MIT
#include "character_set.h"

#include <algorithm>

namespace grafolin::font_generator {

std::vector<char32_t> TableCharacters() {
  std::vector<char32_t> characters;
  for (char32_t c = 0x20; c <= 0x7E; ++c) characters.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) characters.push_back(c);
  // Č č Ď ď Ě ě Ň ň Ř ř Š š Ť ť Ů ů Ž ž; the other Czech letters are in Latin-1.
  for (char32_t c : {0x10C, 0x10D, 0x10E, 0x10F, 0x11A, 0x11B, 0x147, 0x148, 0x158, 0x159, 0x160,
                     0x161, 0x164, 0x165, 0x16E, 0x16F, 0x17D, 0x17E})
    characters.push_back(c);
  // Decimal separators beyond "." "," and the middle dot: the Arabic decimal separator, the
  // dot above and the decimal separator key symbol.
  for (char32_t c : {0x66B, 0x2D9, 0x2396}) characters.push_back(c);
  std::sort(characters.begin(), characters.end());
  return characters;
}

}  // namespace grafolin::font_generator
