// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

#include "platform/raster/canvas.h"

namespace grafolin {

// Writes the canvas's raster to out as a binary PPM (P6, 8 bits a channel). False when out
// fails.
bool WritePpm(const Canvas& canvas, std::ostream& out);

}  // namespace grafolin
