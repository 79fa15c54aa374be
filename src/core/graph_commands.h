// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/graph_input.h"
#include "platform/extended/float_fault.h"
#include "platform/raster/picture.h"

namespace grafolin {

// The texts of the four fields as typed (UTF-8), in the order of InputField: n, a, Xmin, Xmax.
using FieldTexts = std::array<std::string, 4>;

// A graph whose drawing began: its checked input and the top of its vertical range.
struct GraphDrawn {
  GraphInput input;
  Extended Ymax;
};

// An arithmetic fault ended the Draw. The picture keeps what was drawn before it; `graph` is
// the graph it cut short, or none when it arose before anything was drawn.
struct DrawStopped {
  FloatFault fault;
  std::optional<GraphDrawn> graph;
};

using DrawOutcome = std::variant<GraphDrawn, InputRejection, DrawStopped>;

// The graph a Draw drew, whole or cut short by a fault; none when nothing was drawn.
const GraphDrawn* GraphOf(const DrawOutcome& outcome);

// The Draw command, the same in every face: the four texts are read and checked, and their
// graph is drawn over what the picture holds, at the picture's size. A rejection leaves the
// picture alone.
DrawOutcome DrawFromFields(const FieldTexts& texts, Picture& picture);

// The Clear command's part in the picture: the whole raster turns white (it is made, if this is
// its first use) and the picture is hidden until the next Draw.
void ClearPicture(Picture& picture);

}  // namespace grafolin
