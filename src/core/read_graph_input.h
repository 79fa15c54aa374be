// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "core/graph_input.h"

namespace grafolin {

// Reads the four field texts in the order n, a, Xmin, Xmax and stops at the first unusable
// one. A real text beyond the extended range raises the overflow fault; nothing else faults.
GraphInputOrRejection ReadGraphInput(std::string_view nText, std::string_view aText,
                                     std::string_view XminText, std::string_view XmaxText);

}  // namespace grafolin
