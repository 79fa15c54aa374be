// SPDX-License-Identifier: MIT
#include "platform/extended/float_fault.h"

namespace grafolin {

// Maps each fault kind to a fixed message and gives the arithmetic one place to throw from; the
// messages are string literals, so the pointer outlives the exception.
const char* FloatFault::what() const noexcept {
  switch (kind_) {
    case FloatFaultKind::Overflow:
      return "Floating point overflow";
    case FloatFaultKind::InvalidOperation:
      return "Invalid floating point operation";
    case FloatFaultKind::DivisionByZero:
      return "Floating point division by zero";
  }
  return "Invalid floating point operation";
}

void RaiseFloatFault(FloatFaultKind kind) {
  throw FloatFault(kind);
}

}  // namespace grafolin
