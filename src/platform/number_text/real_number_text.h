// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "platform/extended/extended.h"

namespace grafolin {

// Reads a real number: leading spaces, one optional sign, digits with an optional "." part
// (a mantissa without digits is 0), and an optional exponent "E"/"e" with its own sign and at
// least one digit. Returns nullopt for anything else. The digits are accumulated and then
// scaled in checked extended arithmetic, so a value beyond the extended range throws the
// overflow FloatFault; a decimal exponent of 5120 or more reads as infinity and one of -5120
// or less as 0.
std::optional<Extended> ReadRealNumber(std::string_view text);

}  // namespace grafolin
