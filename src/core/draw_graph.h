// SPDX-License-Identifier: MIT
#pragma once

#include "core/graph_input.h"
#include "platform/raster/picture.h"

namespace grafolin {

// Draws y = a*x^n for checked input over what the picture already holds: the range labels,
// both axes, the curve with a 3-pixel pen and a tick at every whole number on each axis,
// mapping the x range onto columns 0 to W - 1 and [-Ymax, Ymax] onto rows H + 1 to 0.
// An arithmetic fault ends the drawing where it arises and leaves what was drawn before it.
void DrawGraph(const GraphInput& g, int W, int H, Picture& picture);

// The top of the graph's vertical range, |a| * Xmax^n: DrawGraph's first step, where an
// overflow ends a Draw before anything is drawn.
Extended GraphYmax(const GraphInput& g);

// The raster row DrawGraph's curve passes through at `column` of the picture, with the same
// arithmetic, so that a mark put there sits on the curve. Faults where the curve would.
int CurveRowAtColumn(const GraphInput& g, Picture& picture, int column);

}  // namespace grafolin
