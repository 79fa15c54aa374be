// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>

// Products and quotients of 64-bit words that need 128 bits in between. Compilers for 64-bit
// processors have unsigned __int128; WebAssembly's does not, so the same results also come
// from 32-bit halves. Both versions are always compiled so that the tests can hold them
// against each other; GRAFOLIN_PORTABLE_WIDE_INTEGER makes the program use the halves.
#if defined(__SIZEOF_INT128__) && !defined(GRAFOLIN_PORTABLE_WIDE_INTEGER)
#define GRAFOLIN_NATIVE_INT128 1
#endif

namespace grafolin {

struct WideWord {
  std::uint64_t high;
  std::uint64_t low;

  friend constexpr bool operator==(WideWord, WideWord) = default;
};

struct WordQuotient {
  std::uint64_t quotient;
  std::uint64_t remainder;

  friend constexpr bool operator==(WordQuotient, WordQuotient) = default;
};

constexpr WideWord MultiplyWordsPortable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highHigh = aHigh * bHigh;
  // The middle column holds at most three 32-bit parts, which cannot overflow 64 bits.
  const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFF) + (lowHigh & 0xFFFFFFFF);
  return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & 0xFFFFFFFF)};
}

// (high:low) / divisor for high < divisor, so that the quotient fits a word: schoolbook
// division by 32-bit digits after the divisor is normalised, each estimated digit corrected
// at most twice.
constexpr WordQuotient DivideWidePortable(std::uint64_t high, std::uint64_t low,
                                          std::uint64_t divisor) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const int shift = std::countl_zero(divisor);
  divisor <<= shift;
  if (shift != 0) {
    high = (high << shift) | (low >> (64 - shift));
    low <<= shift;
  }
  const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & 0xFFFFFFFF;
  const std::uint64_t lowHigh = low >> 32, lowLow = low & 0xFFFFFFFF;

  auto digit = [&](std::uint64_t numeratorHigh, std::uint64_t nextDigit) {
    std::uint64_t estimate = numeratorHigh / divisorHigh;
    std::uint64_t rest = numeratorHigh - estimate * divisorHigh;
    while (estimate >= kBase || estimate * divisorLow > (rest << 32 | nextDigit)) {
      --estimate;
      rest += divisorHigh;
      if (rest >= kBase) break;
    }
    return estimate;
  };
  const std::uint64_t quotientHigh = digit(high, lowHigh);
  const std::uint64_t middle = (high << 32 | lowHigh) - quotientHigh * divisor;
  const std::uint64_t quotientLow = digit(middle, lowLow);
  const std::uint64_t remainder = (middle << 32 | lowLow) - quotientLow * divisor;
  return {quotientHigh << 32 | quotientLow, remainder >> shift};
}

inline WideWord MultiplyWords(std::uint64_t a, std::uint64_t b) {
#ifdef GRAFOLIN_NATIVE_INT128
  __extension__ const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  return MultiplyWordsPortable(a, b);
#endif
}

inline WordQuotient DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#ifdef GRAFOLIN_NATIVE_INT128
  __extension__ const unsigned __int128 numerator =
      static_cast<unsigned __int128>(high) << 64 | low;
  const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
  // One division: the remainder is below the divisor, so the low word alone gives it.
  return {quotient, low - quotient * divisor};
#else
  return DivideWidePortable(high, low, divisor);
#endif
}

}  // namespace grafolin
