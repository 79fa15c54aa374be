// SPDX-License-Identifier: MIT
#include "core/Fce.h"

namespace grafolin {

namespace {

// |n| of -2147483648 does not fit in 32 signed bits, but it does unsigned.
std::uint32_t Magnitude(std::int32_t n) {
  return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}

Extended ApplySign(std::int32_t n, Extended product) {
  return n > 0 ? product : Extended(1) / product;
}

// A square below 2^-8223 squares to less than half the smallest denormal, 2^-16446, which
// rounds to 0.
const Extended kSquaresToZeroBelow = Extended::FromBits(
    Float80{static_cast<std::uint16_t>(Float80::kExponentBias - 8223), Float80::kIntegerBit});

}  // namespace

Extended IntegerPowerByProduct(std::int32_t n, Extended x) {
  Extended product(1);
  for (std::uint32_t step = Magnitude(n); step > 0; --step) product = product * x;
  return ApplySign(n, product);
}

Extended IntegerPowerBySquaring(std::int32_t n, Extended x) {
  Extended product(1);
  Extended square = x;
  for (std::uint32_t count = Magnitude(n);;) {
    if (count & 1) product = product * square;
    count >>= 1;
    if (count == 0) return ApplySign(n, product);
    // Squaring only while bits remain keeps every square no larger than the result, so an
    // overflow here means the result itself overflows.
    // Once the square is 0, every later one is too, and a set bit is still ahead, so the
    // product's next factor decides it: a signed zero, with whatever fault 1 / 0 raises for a
    // negative n. Telling it from the operand spares the slow arithmetic of numbers that small.
    if (Abs(square) < kSquaresToZeroBelow) return ApplySign(n, product * Extended(0));
    square = square * square;
    if (square == Extended(0)) return ApplySign(n, product * square);
  }
}

Extended IntegerPower(std::int32_t n, Extended x) {
  return Magnitude(n) <= kPlainProductLimit ? IntegerPowerByProduct(n, x)
                                            : IntegerPowerBySquaring(n, x);
}

}  // namespace grafolin
