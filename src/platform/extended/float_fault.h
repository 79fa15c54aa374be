// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace grafolin {

// The three floating-point faults the extended arithmetic raises. The other two conditions
// (underflow with denormals, and inexact results) pass silently.
enum class FloatFaultKind { Overflow, InvalidOperation, DivisionByZero };

// Thrown where an operation overflows, is invalid or divides by zero. No program code catches
// it: it ends the command it arose in and the application reports what() in its error box.
class FloatFault : public std::exception {
 public:
  explicit FloatFault(FloatFaultKind kind) : kind_(kind) {}
  FloatFaultKind Kind() const { return kind_; }
  const char* what() const noexcept override;

 private:
  FloatFaultKind kind_;
};

[[noreturn]] void RaiseFloatFault(FloatFaultKind kind);

// A fault's message as every face's error box words it: "." is added unless the message already
// ends in "." or in a character that sorts before it.
std::string FaultBoxText(std::string_view message);

}  // namespace grafolin
