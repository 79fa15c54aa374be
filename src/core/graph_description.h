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

// A graph's numbers as its summary writes them, taken as it is drawn: n and a as read, the x
// range as typed, the y range's ends as its labels write them, with the decimal separator of
// that moment. A session keeps them, and words them only when its description or caption is
// asked for.
struct GraphNumbers {
  std::string n, a, xmin, xmax, ymin, ymax;
};
GraphNumbers NumbersOf(const GraphDrawn& graph);

// UTF-8, in the catalogue's language at the time of asking.
std::string DescribeGraph(const GraphNumbers& graph);
// What DescribeGraph says of the graph, without naming it the last: "y = a·x^n, n = 2, ...".
std::string GraphSummary(const GraphNumbers& graph);
// One line of a printed picture's caption: the graph's number among those drawn since the last
// Clear, from 1, and its summary: "Graf 1: y = a·x^n, n = 2, ...".
std::string CaptionLine(std::size_t number, const GraphNumbers& graph);

}  // namespace grafolin
