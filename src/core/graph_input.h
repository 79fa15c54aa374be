// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/extended/extended.h"

namespace grafolin {

// The four input fields of the main window.
enum class InputField { N, A, Xmin, Xmax };

// The checked inputs of one Draw: n >= 0, a != 0 and Xmin = -Xmax < Xmax, with the range
// texts kept as typed because the axis is labelled with them.
struct GraphInput {
  std::int32_t n = 0;
  Extended a;
  Extended Xmin;
  Extended Xmax;
  std::string XminText;  // UTF-8, as typed
  std::string XmaxText;
};

// Why the input cannot be drawn: the message to show and the field to put the focus in.
struct InputRejection {
  std::string message;  // UTF-8
  InputField focus;

  friend bool operator==(const InputRejection&, const InputRejection&) = default;
};

using GraphInputOrRejection = std::variant<GraphInput, InputRejection>;

}  // namespace grafolin
