// SPDX-License-Identifier: MIT
#include "platform/widgets/readable_text_color.h"

#include <algorithm>
#include <cmath>

namespace grafolin {

namespace {

// sRGB channels are gamma-encoded; luminance adds up their linear light.
double LinearChannel(double encoded) {
  // Channels run from 0 to 1: the darkest lie on a straight line, the rest on a power curve, where
  // 0.5 gives about 0.214.
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color) {
  const QColor rgb = color.toRgb();
  return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
         0.0722 * LinearChannel(rgb.blueF());
}

constexpr double kReadableContrast = 4.5;

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  // Lighter over darker makes the argument order irrelevant, and 0.05 keeps black from dividing by
  // zero: 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& color, const QColor& background, const QColor& fallback) {
  // Grey 128 on white reaches only about 3.95, so it gives way to the fallback.
  return ContrastRatio(color, background) >= kReadableContrast ? color : fallback;
}

QColor ReadableOnWhite(const QColor& color) {
  return ReadableOn(color, Qt::white, Qt::black);
}

}  // namespace grafolin
