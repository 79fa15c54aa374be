// SPDX-License-Identifier: MIT
#include "platform/extended/float80.h"

#include <limits>

namespace grafolin {

namespace float80_internal {

namespace {

// A finite non-zero value as sign, exponent and significand with the integer bit set; a
// denormal's exponent goes below 1 as its significand is shifted up.
struct Unpacked {
  std::uint16_t sign;
  std::int32_t exponent;
  std::uint64_t significand;
};

Unpacked Normalise(Float80 x) {
  const int shift = std::countl_zero(x.significand);
  const std::int32_t exponent = x.ExponentField() == 0 ? 1 : x.ExponentField();
  return {x.Sign(), exponent - shift, x.significand << shift};
}

// A NaN operand comes back quiet, as the x87 passes it on; of two, the one with the larger
// significand. An unsupported encoding gives the default NaN.
Float80 PropagateNaN(Float80 a, Float80 b) {
  const Float80Class classA = Classify(a), classB = Classify(b);
  if (classA == Float80Class::Unsupported || classB == Float80Class::Unsupported)
    return Float80::DefaultNaN();
  constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
  Float80 nan = b;
  if (classA == Float80Class::NaN &&
      (classB != Float80Class::NaN || (a.significand | kQuietBit) >= (b.significand | kQuietBit)))
    nan = a;
  nan.significand |= kQuietBit;
  return nan;
}

bool EitherIsNaN(Float80Class a, Float80Class b) {
  return a == Float80Class::NaN || a == Float80Class::Unsupported || b == Float80Class::NaN ||
         b == Float80Class::Unsupported;
}

// A pseudo-denormal as the normal number it stands for.
Float80 Canonical(Float80 x) {
  if (x.ExponentField() == 0 && (x.significand & Float80::kIntegerBit) != 0) x.signAndExponent |= 1;
  return x;
}

Float80 Zero(std::uint16_t sign) {
  return {sign, 0};
}

}  // namespace

Float80 RoundAndPackOutsideNormalRange(std::uint16_t sign, std::int32_t exponent,
                                       std::uint64_t high, std::uint64_t low) {
  if (exponent > 0) return Float80::Infinity(sign);
  // Below the normal range the value is denormalised to the fixed scale of exponent field 0
  // first and rounded there, once, at the denormals' precision.
  const std::int32_t shift = 1 - exponent;
  // Below half the smallest denormal (high has its top bit set) everything rounds to zero.
  if (shift > 64) return Zero(sign);
  if (shift == 64) {
    low = high | (low != 0 ? 1 : 0);
    high = 0;
  } else {
    const bool dropped = (low << (64 - shift)) != 0;
    low = (low >> shift) | (high << (64 - shift)) | (dropped ? 1 : 0);
    high >>= shift;
  }
  if (RoundsUp(high, low)) ++high;
  // Rounding up out of the denormals gives the smallest normal number.
  return {static_cast<std::uint16_t>(sign | (high >> 63)), high};
}

Float80 AddOutOfLine(Float80 a, Float80 b) {
  const Float80Class classA = Classify(a), classB = Classify(b);
  if (EitherIsNaN(classA, classB)) return PropagateNaN(a, b);
  if (classA == Float80Class::Infinity) {
    if (classB == Float80Class::Infinity && a.Sign() != b.Sign()) return Float80::DefaultNaN();
    return a;
  }
  if (classB == Float80Class::Infinity) return b;
  if (classA == Float80Class::Zero) {
    // -0 + -0 is -0; any other sum of zeros is +0.
    if (classB == Float80Class::Zero) return Zero(a.Sign() & b.Sign());
    return Canonical(b);
  }
  if (classB == Float80Class::Zero) return Canonical(a);
  a = Canonical(a);
  b = Canonical(b);
  const std::int32_t exponentA = a.ExponentField() == 0 ? 1 : a.ExponentField();
  const std::int32_t exponentB = b.ExponentField() == 0 ? 1 : b.ExponentField();
  if (exponentA > exponentB || (exponentA == exponentB && a.significand >= b.significand))
    return AddOrdered(a.Sign(), exponentA, a.significand, b.Sign(), exponentB, b.significand);
  return AddOrdered(b.Sign(), exponentB, b.significand, a.Sign(), exponentA, a.significand);
}

Float80 MultiplyOutOfLine(Float80 a, Float80 b) {
  const Float80Class classA = Classify(a), classB = Classify(b);
  if (EitherIsNaN(classA, classB)) return PropagateNaN(a, b);
  const std::uint16_t sign = (a.signAndExponent ^ b.signAndExponent) & Float80::kSignBit;
  const bool zero = classA == Float80Class::Zero || classB == Float80Class::Zero;
  if (classA == Float80Class::Infinity || classB == Float80Class::Infinity)
    return zero ? Float80::DefaultNaN() : Float80::Infinity(sign);
  if (zero) return Zero(sign);
  const Unpacked x = Normalise(a), y = Normalise(b);
  return MultiplyNormalised(sign, x.exponent, x.significand, y.exponent, y.significand);
}

Float80 DivideOutOfLine(Float80 a, Float80 b) {
  const Float80Class classA = Classify(a), classB = Classify(b);
  if (EitherIsNaN(classA, classB)) return PropagateNaN(a, b);
  const std::uint16_t sign = (a.signAndExponent ^ b.signAndExponent) & Float80::kSignBit;
  if (classA == Float80Class::Infinity) {
    return classB == Float80Class::Infinity ? Float80::DefaultNaN() : Float80::Infinity(sign);
  }
  if (classB == Float80Class::Infinity) return Zero(sign);
  if (classB == Float80Class::Zero) {
    return classA == Float80Class::Zero ? Float80::DefaultNaN() : Float80::Infinity(sign);
  }
  if (classA == Float80Class::Zero) return Zero(sign);
  const Unpacked x = Normalise(a), y = Normalise(b);
  return DivideNormalised(sign, x.exponent, x.significand, y.exponent, y.significand);
}

std::partial_ordering CompareOutOfLine(Float80 a, Float80 b) {
  const Float80Class classA = Classify(a), classB = Classify(b);
  if (EitherIsNaN(classA, classB)) return std::partial_ordering::unordered;
  if (classA == Float80Class::Zero && classB == Float80Class::Zero)
    return std::partial_ordering::equivalent;
  if (a.Sign() != b.Sign())
    return a.Sign() != 0 ? std::partial_ordering::less : std::partial_ordering::greater;
  a = Canonical(a);
  b = Canonical(b);
  const auto magnitudeOrder = a.ExponentField() != b.ExponentField()
                                  ? a.ExponentField() <=> b.ExponentField()
                                  : a.significand <=> b.significand;
  return a.Sign() != 0 ? 0 <=> magnitudeOrder : magnitudeOrder;
}

}  // namespace float80_internal

namespace {

// The magnitude's integer part and whether the dropped fraction is zero, below, at or above
// one half, for a finite value; fits is false where the integer part exceeds 2^64 - 1.
struct IntegerPart {
  bool fits;
  std::uint64_t whole;
  std::uint64_t fraction;  // the dropped bits, as float80_internal::RoundsUp reads them
};

IntegerPart SplitInteger(Float80 x) {
  if (x.ExponentField() == 0) return {true, 0, x.significand != 0 ? 1u : 0u};
  const std::int32_t fractionBits = Float80::kExponentBias + 63 - x.ExponentField();
  if (fractionBits < 0) return {false, 0, 0};
  if (fractionBits == 0) return {true, x.significand, 0};
  if (fractionBits < 64)
    return {true, x.significand >> fractionBits, x.significand << (64 - fractionBits)};
  if (fractionBits == 64) return {true, 0, x.significand};
  return {true, 0, 1};  // below one half, and not zero
}

Float80Integer WithSign(Float80 x, bool fits, std::uint64_t magnitude) {
  const bool negative = x.Sign() != 0;
  // The negative range reaches one further than the positive.
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!fits || magnitude > (negative ? kMax + 1 : kMax)) return {false, 0};
  return {true, negative ? static_cast<std::int64_t>(0 - magnitude)
                         : static_cast<std::int64_t>(magnitude)};
}

}  // namespace

Float80Integer RoundToInt64(Float80 x) {
  if (!IsFinite(x)) return {false, 0};
  const IntegerPart part = SplitInteger(float80_internal::Canonical(x));
  // A fraction only comes with a whole part below 2^63, so the step up cannot wrap.
  std::uint64_t whole = part.whole;
  if (float80_internal::RoundsUp(whole, part.fraction)) ++whole;
  return WithSign(x, part.fits, whole);
}

Float80Integer TruncateToInt64(Float80 x) {
  if (!IsFinite(x)) return {false, 0};
  const IntegerPart part = SplitInteger(float80_internal::Canonical(x));
  return WithSign(x, part.fits, part.whole);
}

// binary128 has the same exponent bias and range as the 80-bit format, and 112 fraction bits
// against 63: normal numbers keep their exponent field and round their fraction; the quad's
// denormals share the 80-bit denormals' scale and round the same way.
Float80 Float80FromQuad(QuadBits quad) {
  const auto sign = static_cast<std::uint16_t>(quad.high >> 48 & Float80::kSignBit);
  const int exponent = static_cast<int>(quad.high >> 48 & Float80::kMaxExponentField);
  const std::uint64_t fractionHigh = quad.high & ((std::uint64_t{1} << 48) - 1);
  // The 112 fraction bits as 63 on top of the integer bit's place and 49 below.
  std::uint64_t high = fractionHigh << 15 | quad.low >> 49;
  const std::uint64_t low = quad.low << 15;
  if (exponent == Float80::kMaxExponentField) {
    if (high == 0 && low == 0) return Float80::Infinity(sign);
    // A NaN keeps the top of its payload and stays a NaN even where that is all zero.
    return {static_cast<std::uint16_t>(sign | exponent),
            Float80::kIntegerBit | std::uint64_t{1} << 62 | high};
  }
  if (exponent != 0) {
    return float80_internal::RoundAndPack(sign, exponent, Float80::kIntegerBit | high, low);
  }
  if (high == 0 && low == 0) return {sign, 0};
  if (float80_internal::RoundsUp(high, low)) ++high;
  return {static_cast<std::uint16_t>(sign | (high >> 63)), high};
}

QuadBits QuadFromFloat80(Float80 x) {
  const std::uint64_t sign = static_cast<std::uint64_t>(x.Sign()) << 48;
  std::uint64_t exponent = x.ExponentField();
  switch (Classify(x)) {
    case Float80Class::Zero:
      return {sign, 0};
    case Float80Class::Denormal:
      // A pseudo-denormal carries its integer bit into the quad's exponent field.
      exponent = x.significand >> 63;
      break;
    case Float80Class::Normal:
    case Float80Class::Infinity:
    case Float80Class::NaN:
      break;
    case Float80Class::Unsupported:
      x = Float80::DefaultNaN();
      exponent = Float80::kMaxExponentField;
      break;
  }
  const std::uint64_t fraction = x.significand & ~Float80::kIntegerBit;
  return {sign | exponent << 48 | fraction >> 15, fraction << 49};
}

}  // namespace grafolin
