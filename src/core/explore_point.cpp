// SPDX-License-Identifier: MIT
#include "core/explore_point.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/axis_ticks.h"
#include "core/draw_graph.h"
#include "core/graph_values.h"
#include "platform/extended/float_fault.h"

namespace grafolin {

ExplorePoint ExplorePointAt(const GraphInput& g, Picture& picture, int column) {
  ExplorePoint point{{}, (picture.Height() + 2) / 2};
  try {
    point.readout = PointReadout(PointAtColumn(g, picture.Width(), column));
    point.row = CurveRowAtColumn(g, picture, column);
  } catch (const FloatFault& fault) {
    point.readout = FaultBoxText(fault.what());
  }
  point.row = std::clamp(point.row, 0, picture.Height() - 1);
  return point;
}

namespace {

std::vector<int> TickColumns(const GraphInput& g, int width) {
  std::vector<int> columns;
  try {
    ForEachTickOffset(g.Xmin, g.Xmax, g.Xmax - g.Xmin, width - 1, [&](std::int64_t t) {
      const std::int64_t column = width / 2 + t;
      if (column >= 0 && column < width) columns.push_back(static_cast<int>(column));
    });
  } catch (const FloatFault&) {
    // A range too wide for its ticks has none to step to, as it has none drawn.
    columns.clear();
  }
  std::sort(columns.begin(), columns.end());
  return columns;
}

}  // namespace

int TickColumnBeside(const GraphInput& g, int width, int column, int direction) {
  const std::vector<int> ticks = TickColumns(g, width);
  if (direction < 0) {
    const auto before = std::lower_bound(ticks.begin(), ticks.end(), column);
    return before == ticks.begin() ? column : *(before - 1);
  }
  const auto after = std::upper_bound(ticks.begin(), ticks.end(), column);
  return after == ticks.end() ? column : *after;
}

}  // namespace grafolin
