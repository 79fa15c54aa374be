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

std::string FaultBoxText(std::string_view message) {
  // Bytes compared unsigned: a UTF-8 character's last byte sorts after ".", as the character does.
  const bool ended = !message.empty() && static_cast<unsigned char>(message.back()) <= '.';
  return ended ? std::string(message) : std::string(message) + '.';
}

}  // namespace grafolin
