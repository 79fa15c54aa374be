// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace grafolin {

// The general 15-digit number text made from glibc's exact decimal conversion instead of our
// own: printf's 18 correctly rounded digits, rounded again half up on the 16th, then written
// in fixed notation for 0.0001 <= |value| < 10^15 and in scientific notation otherwise.
inline std::string ReferenceFloatText(long double value, char separator) {
  if (value == 0 || std::fpclassify(value) == FP_SUBNORMAL) return "0";
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  // "d.ddddddddddddddddde±x": 18 digits, one before the point.
  char printed[48];
  std::snprintf(printed, sizeof printed, "%.17Le", std::fabs(value));
  std::string digits = printed[0] + std::string(printed + 2, 17);
  int exponent = std::atoi(printed + 20) + 1;  // the value is 0.digits × 10^exponent
  const bool roundUp = digits[15] >= '5';
  digits.resize(15);
  if (roundUp) {
    int i = 14;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits = "1";
      ++exponent;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  const std::string sign = value < 0 ? "-" : "";
  const int length = static_cast<int>(digits.size());
  if (exponent >= -3 && exponent <= 15) {
    if (exponent <= 0) return sign + "0" + separator + std::string(-exponent, '0') + digits;
    if (length <= exponent) return sign + digits + std::string(exponent - length, '0');
    return sign + digits.substr(0, exponent) + separator + digits.substr(exponent);
  }
  std::string text = sign + digits[0];
  if (length > 1) text += separator + digits.substr(1);
  return text + "E" + std::to_string(exponent - 1);
}

}  // namespace grafolin
