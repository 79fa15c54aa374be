// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "render/png_reading.h"

namespace grafolin {

// How wide a picture's strokes came out on a page rasterised at a printer's resolution, in dots of
// black: across each axis, where no tick, label or curve comes near it, and the curve's vertical
// run at its lowest point, where it lies flat across the horizontal axis (a curve such as
// y = x^2 or y = x^3 through the axes' crossing). Nothing when the page shows no two axes.
struct PrintedStrokes {
  double verticalAxis;
  double horizontalAxis;
  double curve;
};
std::optional<PrintedStrokes> MeasurePrintedStrokes(const PngPicture& page);

}  // namespace grafolin
