// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/graph_input.h"
#include "platform/raster/picture.h"

namespace grafolin {

// What explore mode shows of a graph at a picture column, on every face alike: the readout and
// the raster row its marker sits at, on the curve. A column without a point, where a fault cut
// the graph short, reads the fault as the Draw reported it, on the horizontal axis.
struct ExplorePoint {
  std::string readout;
  int row;
};

ExplorePoint ExplorePointAt(const GraphInput& g, Picture& picture, int column);

// The column of the graph's nearest tick left of `column` (direction < 0) or right of it, within
// a picture `width` pixels wide, which explore mode steps to; `column` itself where there is
// none that way, as on a range too wide to have ticks drawn.
int TickColumnBeside(const GraphInput& g, int width, int column, int direction);

}  // namespace grafolin
