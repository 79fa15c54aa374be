// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

#include "platform/raster/canvas.h"

namespace grafolin {

// Writes the canvas's raster to out as a PNG: palette-indexed at the smallest bit depth that
// holds its colours when it has at most 256 of them (a graph has two or three), 8-bit RGB
// otherwise. False when out fails.
bool WritePng(const Canvas& canvas, std::ostream& out);

}  // namespace grafolin
