// SPDX-License-Identifier: MIT
#pragma once

// One operation on either extended engine, and whether the software engine's outcome is the
// one the x87 unit gives: shared by the engines' test and their fuzz target.

#include <cinttypes>
#include <compare>
#include <cstdio>
#include <string>

#include "float80_operands.h"
#include "platform/extended/soft_extended.h"
#include "platform/extended/x87_extended.h"

namespace grafolin::testing_float80 {

enum class Operation { Add, Subtract, Multiply, Divide, Compare, Round, Trunc };
constexpr Operation kOperations[] = {Operation::Add,    Operation::Subtract, Operation::Multiply,
                                     Operation::Divide, Operation::Compare,  Operation::Round,
                                     Operation::Trunc};

inline const char* Name(Operation operation) {
  switch (operation) {
    case Operation::Add:
      return "+";
    case Operation::Subtract:
      return "-";
    case Operation::Multiply:
      return "*";
    case Operation::Divide:
      return "/";
    case Operation::Compare:
      return "<=>";
    case Operation::Round:
      return "Round";
    case Operation::Trunc:
      return "Trunc";
  }
  return "?";
}

// What an operation gave: a fault, or its bits (an integer result in the significand, a
// comparison as -1, 0, 1 or 2 for unordered, with == as a second bit).
struct Outcome {
  bool faulted = false;
  FloatFaultKind fault = FloatFaultKind::Overflow;
  Float80 bits;

  friend bool operator==(Outcome a, Outcome b) {
    if (a.faulted || b.faulted) return a.faulted == b.faulted && a.fault == b.fault;
    return SameBits(a.bits, b.bits);
  }
};

inline std::uint64_t OrderCode(std::partial_ordering order, bool equal) {
  const std::uint64_t code = order == std::partial_ordering::less         ? 0
                             : order == std::partial_ordering::equivalent ? 1
                             : order == std::partial_ordering::greater    ? 2
                                                                          : 3;
  return code | (equal ? 4 : 0);
}

template <typename Engine>
Outcome Run(Operation operation, Float80 x, Float80 y) {
  const Engine a = Engine::FromBits(x), b = Engine::FromBits(y);
  Outcome outcome;
  try {
    switch (operation) {
      case Operation::Add:
        outcome.bits = (a + b).Bits();
        break;
      case Operation::Subtract:
        outcome.bits = (a - b).Bits();
        break;
      case Operation::Multiply:
        outcome.bits = (a * b).Bits();
        break;
      case Operation::Divide:
        outcome.bits = (a / b).Bits();
        break;
      case Operation::Compare:
        outcome.bits.significand = OrderCode(a <=> b, a == b);
        break;
      case Operation::Round:
        outcome.bits.significand = static_cast<std::uint64_t>(Round(a));
        break;
      case Operation::Trunc:
        outcome.bits.significand = static_cast<std::uint64_t>(Trunc(a));
        break;
    }
  } catch (const FloatFault& fault) {
    outcome.faulted = true;
    outcome.fault = fault.Kind();
  }
  return outcome;
}

inline std::string Describe(Float80 x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.signAndExponent, x.significand);
  return text;
}

inline std::string Describe(Outcome outcome) {
  if (outcome.faulted) return std::string("fault ") + FloatFault(outcome.fault).what();
  return Describe(outcome.bits);
}

// Canonical operands must give the x87's outcome exactly. For the encodings no arithmetic
// produces the software engine may instead refuse with an invalid operation, though never
// answer differently otherwise; comparisons with them may also come out unordered.
inline bool Agrees(Operation operation, Float80 a, Float80 b, Outcome x87, Outcome soft) {
  if (x87 == soft) return true;
  const bool canonical = IsCanonical(a) && (IsCanonical(b) || operation == Operation::Round ||
                                            operation == Operation::Trunc);
  if (canonical) return false;
  if (operation == Operation::Compare) return (soft.bits.significand & 3) == 3;
  return soft.faulted && soft.fault == FloatFaultKind::InvalidOperation;
}

}  // namespace grafolin::testing_float80
