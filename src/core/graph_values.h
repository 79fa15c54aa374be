// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "core/graph_input.h"
#include "core/graph_session.h"
#include "platform/extended/float_fault.h"

namespace grafolin {

// A point of a graph's curve, computed as the curve is: y = IntegerPower(n, x) * a.
struct GraphPoint {
  Extended x;
  Extended y;
};

// What picture column `column` (0 to width - 1) of a picture `width` pixels wide reads: the x
// the curve is drawn at there, or, where the ticks stand at least two columns apart, the whole
// number itself at its tick's column, as a pupil reads a tick. Faults where the curve would.
GraphPoint PointAtColumn(const GraphInput& g, int width, int column);

// "x = 3; y = 9": both numbers as the labels print them, with the current decimal separator.
std::string PointReadout(const GraphPoint& point);

// The rows of the graph's table of values: for a range from 2 to 20 wide on each side its whole
// numbers, between its ends where they are not whole; otherwise 41 evenly spaced points from
// Xmin to Xmax. Faults where a row's arithmetic does.
std::vector<GraphPoint> ValueTable(const GraphInput& g);

// One graph's table, numbered as its caption line is, from 1.
struct GraphValueTable {
  std::size_t number;
  std::vector<GraphPoint> rows;
};

// A fault ended the tables in graph `number`'s: the tables are not shown at all, so that no
// graph's rows are missing unseen.
struct ValueTablesStopped {
  std::size_t number;
  FloatFault fault;
};

using ValueTablesOrFault = std::variant<std::vector<GraphValueTable>, ValueTablesStopped>;

// The tables of every graph the session shows, in the order they were drawn.
ValueTablesOrFault SessionValueTables(const GraphSession& session);

}  // namespace grafolin
