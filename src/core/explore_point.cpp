// SPDX-License-Identifier: MIT
#include "core/explore_point.h"

#include <algorithm>
#include <cstdint>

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

// The nearest tick column that way, whatever order the ticks come in.
int TickColumnBeside(const GraphInput& g, int width, int column, int direction) {
  int beside = column;
  const auto nearer = [&](int at) {
    if (direction < 0) return at < column && (beside == column || at > beside);
    return at > column && (beside == column || at < beside);
  };
  try {
    ForEachTickOffset(g.Xmin, g.Xmax, g.Xmax - g.Xmin, width - 1, [&](std::int64_t t) {
      const std::int64_t at = width / 2 + t;
      if (at >= 0 && at < width && nearer(static_cast<int>(at))) beside = static_cast<int>(at);
    });
  } catch (const FloatFault&) {
    // A range too wide for its ticks has none to step to, as it has none drawn.
    return column;
  }
  return beside;
}

}  // namespace grafolin
