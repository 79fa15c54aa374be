// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/graph_commands.h"
#include "platform/catalogue/catalogue.h"

namespace grafolin {

// The picture's description for screen readers, the same words in the window and on the page:
// what the last Draw added, or that nothing is drawn.
inline constexpr std::string_view kEmptyPictureDescription = N_("Graf je prázdný.");

// UTF-8; the range's ends are written as its labels are, with the current decimal separator.
std::string DescribeGraph(const GraphDrawn& graph);

// What DescribeGraph says of the graph, without naming it the last: "y = a·x^n, n = 2, ...".
std::string GraphSummary(const GraphDrawn& graph);

// One line of a printed picture's caption: the graph's number among those drawn since the last
// Clear, from 1, and its summary: "Graf 1: y = a·x^n, n = 2, ...".
std::string CaptionLine(std::size_t number, const GraphDrawn& graph);

}  // namespace grafolin
