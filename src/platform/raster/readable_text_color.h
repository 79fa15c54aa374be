// SPDX-License-Identifier: MIT
#pragma once

#include "platform/raster/color.h"

namespace grafolin {

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 (the
// same luminance) to 21 (black on white).
double ContrastRatio(Color first, Color second);

// Whether text in the colour reads on the background: a contrast ratio of at least 4.5, as
// body text needs.
bool ReadsOn(Color color, Color background);

// The colour itself when text in it reads on white, black otherwise: a dark desktop's
// near-white window text would vanish on the white picture. The window and the web page both
// give the picture's first labels this colour of their text.
Color ReadableOnWhite(Color color);

}  // namespace grafolin
