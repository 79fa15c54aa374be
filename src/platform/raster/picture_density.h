// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>

namespace grafolin {

// The design's pixels, 96 to the inch: density 1, at which every face's picture, label, offset
// and pen is designed. A denser display or device has that many more pixels a designed pixel.
inline constexpr int kDesignedDotsPerInch = 96;

// The picture's size in the window as it was designed: what the window, the page and the
// renderer draw at unless a denser display or the user says otherwise.
inline constexpr int kDesignedPictureWidth = 657;
inline constexpr int kDesignedPictureHeight = 441;

// The labels' pixel size at density 1, the window's 10 points at 96 dots per inch, rounded.
inline constexpr int kDesignedLabelPixels = 13;

// The densest picture the built-in font has labels for (39 pixels, 13 times 3): --scale's top,
// and the density of the page's print (288 dots per inch).
inline constexpr int kLargestDensity = 3;

// Pixels a designed pixel takes on a device of this resolution.
constexpr double DensityAt(double dotsPerInch) {
  return dotsPerInch / kDesignedDotsPerInch;
}

// A designed length in whole pixels at a density, rounded to the nearest, halves up: the one
// rule by which the faces size their rasters from a display's ratio, and the core its offsets
// and paper's pens. (--scale, a decimal, rounds its exact product by the same rule.)
inline int PixelsAt(int designed, double density) {
  return static_cast<int>(std::lround(designed * density));
}

// How many points a pixel column a curve is computed at for a device of dotsPerInch drawing a
// picture of this density: a point at least every device dot, so that no step shows there; 1
// where the device is no finer than the raster, and for a device of 0 dots per inch, the
// raster's own.
inline int CurvePointsPerPixel(double dotsPerInch, double density) {
  return std::max(1, static_cast<int>(std::ceil(dotsPerInch / (kDesignedDotsPerInch * density))));
}

}  // namespace grafolin
