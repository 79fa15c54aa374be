// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace grafolin {

// Reads a 32-bit whole number: leading spaces, one optional sign, then decimal digits or
// hexadecimal ones after "$", "x", "X", "0x" or "0X". Hexadecimal digits give the 32-bit
// pattern, so $FFFFFFFF is -1. Returns nullopt for anything else, trailing spaces included.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);

}  // namespace grafolin
