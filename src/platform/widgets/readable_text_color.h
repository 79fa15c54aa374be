// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace grafolin {

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 (the
// same luminance) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The colour itself when text in it reads on white (a contrast ratio of at least 4.5), black
// otherwise: a dark desktop's near-white window text would vanish on the white picture.
QColor ReadableOnWhite(const QColor& color);

// The colour itself when text in it reads on the background, the fallback otherwise.
QColor ReadableOn(const QColor& color, const QColor& background, const QColor& fallback);

}  // namespace grafolin
