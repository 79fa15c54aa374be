// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/extended/float_fault.h"

namespace grafolin {

// Whether operation raises exactly the fault expected, or none when none is expected. A
// failure names both by their messages, as the program reports them.
template <typename Operation>
testing::AssertionResult RaisesFault(std::optional<FloatFaultKind> expected,
                                     Operation&& operation) {
  std::optional<FloatFaultKind> raised;
  try {
    operation();
  } catch (const FloatFault& fault) {
    raised = fault.Kind();
  }
  if (raised == expected) return testing::AssertionSuccess();
  const auto name = [](std::optional<FloatFaultKind> kind) {
    return kind ? FloatFault(*kind).what() : "no fault";
  };
  return testing::AssertionFailure()
         << "raised " << name(raised) << ", expected " << name(expected);
}

}  // namespace grafolin
