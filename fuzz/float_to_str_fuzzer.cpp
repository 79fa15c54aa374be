// SPDX-License-Identifier: MIT
// Writes every 80-bit pattern with both decimal separators and compares the text with one made
// from glibc's exact conversion. The first ten input bytes are the pattern, least significant
// byte first, as the value lies in memory; a shorter input is padded with zeros.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/number_text/float_to_str.h"
#include "reference_float_text.h"

namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr int kMaxExponentField = 0x7FFF;

// The encodings no arithmetic produces are classed as the x87 treats them as operands: the
// pseudo-denormals as the denormals they resemble, and the unnormals, the pseudo-infinities
// and the pseudo-NaNs as invalid, like every NaN. The canonical ones go to the reference.
std::string ExpectedText(const unsigned char* pattern, long double value, char separator) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, pattern, sizeof significand);
  std::memcpy(&signAndExponent, pattern + sizeof significand, sizeof signAndExponent);
  const int exponentField = signAndExponent & kMaxExponentField;
  if (exponentField == 0) return "0";
  if (exponentField == kMaxExponentField) {
    if (significand != kIntegerBit) return "NAN";
    return signAndExponent & 0x8000 ? "-INF" : "INF";
  }
  if ((significand & kIntegerBit) == 0) return "NAN";
  return grafolin::ReferenceFloatText(value, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kPatternBytes = 10;
  unsigned char pattern[sizeof(long double)] = {};
  std::memcpy(pattern, data, std::min(size, kPatternBytes));
  long double value;
  std::memcpy(&value, pattern, sizeof value);

  for (const char separator : {'.', ','}) {
    const std::string text = grafolin::FloatToStr(grafolin::Extended(value), {&separator, 1});
    grafolin::fuzz::RequireEqual(text, ExpectedText(pattern, value, separator),
                                 "FloatToStr writes the exactly converted value");
  }
  return 0;
}
