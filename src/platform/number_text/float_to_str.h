// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "platform/extended/extended.h"

namespace grafolin {

// The general number format with 15 significant digits: fixed notation from 0.0001 up to
// below 10^15, otherwise scientific ("1,5E-7", "1E20"); "0" for zero and denormals, "INF",
// "-INF" and "NAN" for the rest. No digit grouping.
std::string FloatToStr(Extended value, std::string_view decimalSeparator);
// As above with the process-wide DecimalSeparator().
std::string FloatToStr(Extended value);

}  // namespace grafolin
