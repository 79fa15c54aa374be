// SPDX-License-Identifier: MIT
#include "platform/raster/readable_text_color.h"

#include <algorithm>

namespace grafolin {

namespace {

// x^2.4 for x in (0, 1], as x^2 times the fifth root of x^2. The root is found by Newton's
// steps from 1, which only fall towards it, until they stop falling: the web page's core would
// otherwise carry the C library's pow and its tables, 7 KB for this one use.
double PowerTwoPointFour(double x) {
  const double square = x * x;
  double root = 1.0;
  for (;;) {
    const double fourth = root * root * root * root;
    const double next = (4.0 * root + square / fourth) / 5.0;
    if (!(next < root)) break;
    root = next;
  }
  return square * root;
}

// sRGB channels are gamma-encoded; luminance adds up their linear light.
double LinearChannel(Color color, int shift) {
  const double encoded = static_cast<double>(color >> shift & 0xFF) / 255.0;
  return encoded <= 0.04045 ? encoded / 12.92 : PowerTwoPointFour((encoded + 0.055) / 1.055);
}

double RelativeLuminance(Color color) {
  return 0.2126 * LinearChannel(color, 16) + 0.7152 * LinearChannel(color, 8) +
         0.0722 * LinearChannel(color, 0);
}

constexpr double kReadableContrast = 4.5;

}  // namespace

double ContrastRatio(Color first, Color second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool ReadsOn(Color color, Color background) {
  return ContrastRatio(color, background) >= kReadableContrast;
}

Color ReadableOnWhite(Color color) {
  return ReadsOn(color, kWhite) ? color : kBlack;
}

}  // namespace grafolin
