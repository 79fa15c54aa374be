// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

#include "platform/extended/wide_integer.h"

namespace grafolin {

// The 80-bit extended format of the x87 unit, and its arithmetic in integers: rounded to
// nearest, ties to even, at 64 bits of precision over the full exponent range, with gradual
// underflow into denormals, overflow to infinity and signed zeros, as the x87 unit computes
// with its precision control at 64 bits. An invalid operation gives the x87's default NaN;
// the caller decides which outcomes are faults.
//
// The common case, two normal operands and a normal result, is inline; everything else
// (zeros, denormals, infinities, NaNs, results outside the normal range) is out of line.
struct Float80 {
  std::uint16_t signAndExponent = 0;
  std::uint64_t significand = 0;  // with the explicit integer bit on top

  static constexpr int kExponentBias = 16383;
  static constexpr int kMaxExponentField = 0x7FFF;
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr int ExponentField() const { return signAndExponent & kMaxExponentField; }
  constexpr std::uint16_t Sign() const { return signAndExponent & kSignBit; }

  static constexpr Float80 Infinity(std::uint16_t sign) {
    return {static_cast<std::uint16_t>(sign | kMaxExponentField), kIntegerBit};
  }
  // What the x87 unit delivers for an invalid operation with the fault masked.
  static constexpr Float80 DefaultNaN() { return {0xFFFF, 0xC000000000000000}; }

  friend constexpr bool SameBits(Float80 a, Float80 b) {
    return a.signAndExponent == b.signAndExponent && a.significand == b.significand;
  }
};

// The classes the x87 unit tells apart. Unsupported covers the encodings it refuses as
// operands: unnormals, pseudo-infinities and pseudo-NaNs. A pseudo-denormal (exponent field 0
// with the integer bit set) is a Denormal here and is read, like the x87 reads it, as the
// value it would have with exponent field 1.
enum class Float80Class { Zero, Denormal, Normal, Infinity, NaN, Unsupported };

constexpr Float80Class Classify(Float80 x) {
  const int exponent = x.ExponentField();
  const bool integerBit = (x.significand & Float80::kIntegerBit) != 0;
  if (exponent == 0) return x.significand == 0 ? Float80Class::Zero : Float80Class::Denormal;
  if (!integerBit) return Float80Class::Unsupported;
  if (exponent != Float80::kMaxExponentField) return Float80Class::Normal;
  return x.significand == Float80::kIntegerBit ? Float80Class::Infinity : Float80Class::NaN;
}

constexpr bool IsNaN(Float80 x) {
  const Float80Class c = Classify(x);
  return c == Float80Class::NaN || c == Float80Class::Unsupported;
}

constexpr bool IsFinite(Float80 x) {
  const Float80Class c = Classify(x);
  return c == Float80Class::Zero || c == Float80Class::Denormal || c == Float80Class::Normal;
}

constexpr Float80 Negate(Float80 x) {
  return {static_cast<std::uint16_t>(x.signAndExponent ^ Float80::kSignBit), x.significand};
}

constexpr Float80 AbsoluteValue(Float80 x) {
  return {static_cast<std::uint16_t>(x.signAndExponent & ~Float80::kSignBit), x.significand};
}

namespace float80_internal {

// One half in a word of dropped bits, as RoundsUp reads them.
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// Round to nearest, ties to even: whether the kept bits step up by one in their last place.
// dropped holds the bits below that place with one half at kHalf, and its lowest bit set if
// anything further down was lost, so that nothing below a half reads as exactly a half.
constexpr bool RoundsUp(std::uint64_t kept, std::uint64_t dropped) {
  return dropped > kHalf || (dropped == kHalf && (kept & 1) != 0);
}

// A normal operand: exponent field 1 to 0x7FFE with the integer bit set.
inline bool BothNormal(Float80 a, Float80 b) {
  const unsigned exponentA = a.ExponentField() - 1u, exponentB = b.ExponentField() - 1u;
  return exponentA < Float80::kMaxExponentField - 1u &&
         exponentB < Float80::kMaxExponentField - 1u &&
         (a.significand & b.significand & Float80::kIntegerBit) != 0;
}

// The value (high + low / 2^64) × 2^(exponent - bias - 63), with the integer bit of high set,
// rounded to the format; low holds the bits below the last one kept, the lowest of them set if
// anything further down was dropped. Exponents beyond the normal range overflow or
// denormalise out of line.
Float80 RoundAndPackOutsideNormalRange(std::uint16_t sign, std::int32_t exponent,
                                       std::uint64_t high, std::uint64_t low);

inline Float80 RoundAndPack(std::uint16_t sign, std::int32_t exponent, std::uint64_t high,
                            std::uint64_t low) {
  if (static_cast<std::uint32_t>(exponent - 1) >= Float80::kMaxExponentField - 1u) [[unlikely]]
    return RoundAndPackOutsideNormalRange(sign, exponent, high, low);
  if (RoundsUp(high, low)) {
    if (++high == 0) {
      high = Float80::kIntegerBit;
      if (++exponent == Float80::kMaxExponentField) return Float80::Infinity(sign);
    }
  }
  return {static_cast<std::uint16_t>(sign | exponent), high};
}

Float80 AddOutOfLine(Float80 a, Float80 b);
Float80 MultiplyOutOfLine(Float80 a, Float80 b);
Float80 DivideOutOfLine(Float80 a, Float80 b);
std::partial_ordering CompareOutOfLine(Float80 a, Float80 b);

// The sum of two finite values given as sign, exponent (the field's meaning, 1 for
// denormals) and significand, the first no smaller in magnitude than the second. The smaller is
// shifted into a 128-bit window below the larger, and whatever falls out of the window only
// sets the window's lowest bit.
inline Float80 AddOrdered(std::uint16_t signA, std::int32_t exponentA, std::uint64_t a,
                          std::uint16_t signB, std::int32_t exponentB, std::uint64_t b) {
  const std::int32_t distance = exponentA - exponentB;
  std::uint64_t high = b, low = 0;
  if (distance >= 128) {
    high = 0;
    low = b != 0 ? 1 : 0;
  } else if (distance >= 64) {
    low = high >> (distance - 64);
    if (distance > 64 && (high << (128 - distance)) != 0) low |= 1;
    high = 0;
  } else if (distance > 0) {
    low = high << (64 - distance);
    high >>= distance;
  }
  if (signA == signB) {
    std::uint64_t sumHigh = a + high;
    if (sumHigh < high) {
      // Carry out of the top: one bit right, the bit pushed out kept as a sticky bit.
      low = (low >> 1) | (low & 1) | (sumHigh << 63);
      sumHigh = (sumHigh >> 1) | Float80::kIntegerBit;
      ++exponentA;
    }
    high = sumHigh;
  } else {
    high = a - high - (low != 0 ? 1 : 0);
    low = 0 - low;
    if (high == 0 && low == 0) return {};  // x - x is +0 when rounding to nearest
  }
  // Cancellation, or denormal operands: shift up to the integer bit. The shifted-in bits are
  // exact, since more than one bit cancels only when nothing was shifted out.
  if ((high & Float80::kIntegerBit) == 0) {
    const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
    if (shift >= 64) {
      high = low << (shift - 64);
      low = 0;
    } else {
      high = (high << shift) | (low >> (64 - shift));
      low <<= shift;
    }
    exponentA -= shift;
  }
  return RoundAndPack(signA, exponentA, high, low);
}

// The product of two finite non-zero values given as exponent and significand with the
// integer bit set (a denormal's exponent can be below 1 once its significand is shifted up).
inline Float80 MultiplyNormalised(std::uint16_t sign, std::int32_t exponentA, std::uint64_t a,
                                  std::int32_t exponentB, std::uint64_t b) {
  std::int32_t exponent = exponentA + exponentB - Float80::kExponentBias;
  // Two significands of [2^63, 2^64) make a product of [2^126, 2^128).
  WideWord product = MultiplyWords(a, b);
  if ((product.high & Float80::kIntegerBit) != 0) {
    ++exponent;
  } else {
    product.high = (product.high << 1) | (product.low >> 63);
    product.low <<= 1;
  }
  return RoundAndPack(sign, exponent, product.high, product.low);
}

// The quotient of two finite non-zero values given as for MultiplyNormalised.
inline Float80 DivideNormalised(std::uint16_t sign, std::int32_t exponentA, std::uint64_t a,
                                std::int32_t exponentB, std::uint64_t b) {
  std::int32_t exponent = exponentA - exponentB + Float80::kExponentBias;
  // The dividend is placed so that the quotient has exactly 64 bits.
  WordQuotient division;
  if (a >= b) {
    division = DivideWide(a >> 1, a << 63, b);
  } else {
    division = DivideWide(a, 0, b);
    --exponent;
  }
  // The remainder against half the divisor decides the rounding, as a low word below or above
  // one half, non-zero whenever the remainder is. It is never exactly half: that would make
  // 2a × 2^63 = (2q + 1) × b, an odd multiple of b's odd part, which has the factor 2 itself.
  const std::uint64_t r = division.remainder;
  const std::uint64_t low = r == 0 ? 0 : r < b - r ? 1 : kHalf | 1;
  return RoundAndPack(sign, exponent, division.quotient, low);
}

}  // namespace float80_internal

inline Float80 Add(Float80 a, Float80 b) {
  using namespace float80_internal;
  if (!BothNormal(a, b)) [[unlikely]]
    return AddOutOfLine(a, b);
  const int exponentA = a.ExponentField(), exponentB = b.ExponentField();
  if (exponentA > exponentB || (exponentA == exponentB && a.significand >= b.significand))
    return AddOrdered(a.Sign(), exponentA, a.significand, b.Sign(), exponentB, b.significand);
  return AddOrdered(b.Sign(), exponentB, b.significand, a.Sign(), exponentA, a.significand);
}

inline Float80 Subtract(Float80 a, Float80 b) {
  return Add(a, Negate(b));
}

inline Float80 Multiply(Float80 a, Float80 b) {
  using namespace float80_internal;
  if (!BothNormal(a, b)) [[unlikely]]
    return MultiplyOutOfLine(a, b);
  return MultiplyNormalised((a.signAndExponent ^ b.signAndExponent) & Float80::kSignBit,
                            a.ExponentField(), a.significand, b.ExponentField(), b.significand);
}

inline Float80 Divide(Float80 a, Float80 b) {
  using namespace float80_internal;
  if (!BothNormal(a, b)) [[unlikely]]
    return DivideOutOfLine(a, b);
  return DivideNormalised((a.signAndExponent ^ b.signAndExponent) & Float80::kSignBit,
                          a.ExponentField(), a.significand, b.ExponentField(), b.significand);
}

// The IEEE comparison: -0 equals +0, and a NaN (or an unsupported encoding) is unordered.
// For zeros, denormals, normal numbers and infinities the magnitudes order as their exponent
// fields and then their significands, so only NaNs and the odd encodings go out of line.
inline std::partial_ordering Compare(Float80 a, Float80 b) {
  using namespace float80_internal;
  const auto ordinary = [](Float80 x) {
    const int exponent = x.ExponentField();
    return ((x.significand & Float80::kIntegerBit) != 0) == (exponent != 0) &&
           (exponent != Float80::kMaxExponentField || x.significand == Float80::kIntegerBit);
  };
  if (!ordinary(a) || !ordinary(b)) [[unlikely]]
    return CompareOutOfLine(a, b);
  const int exponentA = a.ExponentField(), exponentB = b.ExponentField();
  if ((exponentA | exponentB) == 0 && (a.significand | b.significand) == 0)
    return std::partial_ordering::equivalent;
  if (a.Sign() != b.Sign())
    return a.Sign() != 0 ? std::partial_ordering::less : std::partial_ordering::greater;
  const std::strong_ordering magnitude =
      exponentA != exponentB ? exponentA <=> exponentB : a.significand <=> b.significand;
  return a.Sign() != 0 ? 0 <=> magnitude : magnitude;
}

// The nearest integer, ties to even, and the integer toward zero, for values whose result lies
// in the signed 64-bit range; not valid for anything else, NaNs and infinities included.
struct Float80Integer {
  bool valid;
  std::int64_t value;
};
Float80Integer RoundToInt64(Float80 x);
Float80Integer TruncateToInt64(Float80 x);

// Exact: a 64-bit integer has at most 64 significant bits.
constexpr Float80 Float80FromUint64(std::uint64_t value) {
  if (value == 0) return {};
  const int shift = std::countl_zero(value);
  return {static_cast<std::uint16_t>(Float80::kExponentBias + 63 - shift), value << shift};
}

constexpr Float80 Float80FromInt64(std::int64_t value) {
  if (value >= 0) return Float80FromUint64(static_cast<std::uint64_t>(value));
  return Negate(Float80FromUint64(0 - static_cast<std::uint64_t>(value)));
}

// The IEEE binary128 format (long double on 64-bit ARM and in WebAssembly), as its two 64-bit
// halves: to the 80-bit format rounded to nearest, ties to even, and back exactly.
struct QuadBits {
  std::uint64_t high;  // sign, 15-bit exponent, top 48 bits of the fraction
  std::uint64_t low;   // the other 64 bits of the fraction
};
Float80 Float80FromQuad(QuadBits quad);
QuadBits QuadFromFloat80(Float80 x);

}  // namespace grafolin
