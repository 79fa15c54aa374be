// SPDX-License-Identifier: MIT
#include "platform/extended/float_fault.h"

#include "platform/catalogue/catalogue.h"

namespace grafolin {

const char* FloatFault::what() const noexcept {
  switch (kind_) {
    case FloatFaultKind::Overflow:
      return Tr("Floating point overflow");
    case FloatFaultKind::InvalidOperation:
      return Tr("Invalid floating point operation");
    case FloatFaultKind::DivisionByZero:
      return Tr("Floating point division by zero");
  }
  return Tr("Invalid floating point operation");
}

void RaiseFloatFault(FloatFaultKind kind) {
  throw FloatFault(kind);
}

}  // namespace grafolin
