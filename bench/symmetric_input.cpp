// SPDX-License-Identifier: MIT
#include "symmetric_input.h"

#include <string>
#include <variant>

namespace grafolin {

GraphInput SymmetricInput(const char* n, const char* a, const char* Xmax) {
  // Prefixing the minus turns Xmax "3" into Xmin "-3"; a rejected text makes std::get throw
  // std::bad_variant_access.
  return std::get<GraphInput>(ReadGraphInput(n, a, std::string("-") + Xmax, Xmax));
}

}  // namespace grafolin
