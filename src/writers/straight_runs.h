// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/raster/canvas_recorder.h"

namespace grafolin {

// The points of a polyline that it cannot do without: every point left out lies within
// `tolerance` of the segment that now passes it (Douglas and Peucker's rule), and the first
// and last points are always kept. A curve computed at a printer's dots is mostly straight
// runs at that scale, and each point a PDF holds costs its writer time and the file bytes.
std::vector<FinePoint> WithoutStraightRuns(const std::vector<FinePoint>& points, double tolerance);

}  // namespace grafolin
