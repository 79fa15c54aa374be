// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <random>

#include "platform/extended/float80.h"

namespace grafolin::testing_float80 {

constexpr int kBias = Float80::kExponentBias;
constexpr int kMaxExponent = Float80::kMaxExponentField;
constexpr std::uint64_t kIntegerBit = Float80::kIntegerBit;
// The exponent of a denormal's last bit: the smallest denormal is 2^kLowestBitExponent.
constexpr int kLowestBitExponent = 1 - kBias - 63;

constexpr bool IsCanonical(Float80 x) {
  const int exponent = x.ExponentField();
  const bool integerBit = (x.significand & kIntegerBit) != 0;
  return exponent == 0 ? !integerBit : integerBit;
}

// Operands that find the faults of an extended arithmetic: random patterns, the edges of each
// range (zeros, denormals, the normal/denormal boundary, the largest numbers, infinities), and
// pairs whose exact result lies halfway between two neighbours, or cancels, or just overflows.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Word() { return random_(); }
  std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }
  bool Coin() { return (random_() & 1) != 0; }

  // A canonical pattern of any class, weighted towards the edges.
  Float80 Operand() {
    const std::uint16_t sign = Coin() ? Float80::kSignBit : 0;
    switch (Below(8)) {
      case 0:
        return WithSign(sign, EdgeValue());
      case 1:  // denormal, with few or many bits
        return {sign, Significand() >> (1 + Below(63))};
      case 2:  // near the normal/denormal boundary
        return Normal(sign, 1 + static_cast<int>(Below(70)));
      case 3:  // near overflow
        return Normal(sign, kMaxExponent - 1 - static_cast<int>(Below(70)));
      case 4:  // near 1
        return Normal(sign, kBias - 70 + static_cast<int>(Below(140)));
      default:
        return Normal(sign, 1 + static_cast<int>(Below(kMaxExponent - 1)));
    }
  }

  // Any 80-bit pattern at all, the unsupported encodings included.
  Float80 AnyPattern() {
    return {static_cast<std::uint16_t>(Word()), Significand() >> Below(2) << Below(2)};
  }

  // A second operand made for the first, or an independent one.
  Float80 Partner(Float80 a) {
    if (IsCanonical(a) && a.ExponentField() != 0 && a.ExponentField() != kMaxExponent) {
      switch (Below(6)) {
        case 0: {  // same exponent or a few apart, nearly the same significand: cancellation
          const int exponent = Clamp(a.ExponentField() + static_cast<int>(Below(5)) - 2);
          const std::uint64_t nearby = a.significand + Below(16) - 8;
          return {static_cast<std::uint16_t>((Coin() ? Float80::kSignBit : 0) | exponent),
                  nearby | kIntegerBit};
        }
        case 1: {  // up to 130 places below: its top bits fall on the rounding position
          const int exponent = a.ExponentField() - static_cast<int>(Below(131));
          const std::uint16_t sign = Coin() ? Float80::kSignBit : 0;
          if (exponent >= 1) return Normal(sign, exponent);
          return {sign, 0};
        }
        default:
          break;
      }
    }
    return Operand();
  }

  // An operand pair whose exact product or quotient lies halfway between two neighbouring
  // results: odd integers whose product needs exactly one bit more than the result keeps,
  // placed in the normal range or on the denormals' last bit.
  struct Pair {
    Float80 a;
    Float80 b;
  };

  Pair HalfwayProduct() {
    const int bitsA = 2 + static_cast<int>(Below(62));
    const std::uint64_t x = OddOfBits(bitsA);
    const bool denormal = Coin();
    // Normal results keep 64 bits, so the product needs 65; a denormal result keeps fewer.
    const int productBits = denormal ? 2 + static_cast<int>(Below(62)) : 65;
    if (productBits <= bitsA) return {Integer(x, 0), Integer(1, 0)};
    const std::uint64_t y = OddOfBits(productBits - bitsA + static_cast<int>(Below(2)));
    const std::uint16_t sign = Coin() ? Float80::kSignBit : 0;
    // x × y × 2^(ex + ey): on the denormals' half bit, or anywhere in the normal range.
    const int total =
        denormal ? kLowestBitExponent - 1 : static_cast<int>(Below(2 * kBias)) - kBias + 1;
    const int exponentX = total / 2;
    Pair pair{WithSign(sign, Integer(x, exponentX)), Integer(y, total - exponentX)};
    // Or a last bit more, which leaves the product a trace above halfway.
    if (Coin() && pair.a.significand != ~std::uint64_t{0}) ++pair.a.significand;
    return pair;
  }

  // A sum or difference whose exact value lies halfway between two neighbours: the smaller
  // operand's lowest set bit falls just below the larger one's last bit.
  Pair HalfwaySum() {
    const int exponent = 66 + static_cast<int>(Below(kMaxExponent - 67));
    const int distance = 1 + static_cast<int>(Below(64));
    const std::uint64_t lowest = std::uint64_t{1} << (distance - 1);
    const std::uint64_t smaller = ((Word() | kIntegerBit) & ~(lowest - 1)) | lowest;
    return {Normal(Coin() ? Float80::kSignBit : 0, exponent),
            {static_cast<std::uint16_t>((Coin() ? Float80::kSignBit : 0) | (exponent - distance)),
             smaller}};
  }

  Pair HalfwayQuotient() {
    // (x × y) / y = x, with x odd and on the denormals' half bit: a quotient can lie halfway
    // only where fewer than 64 bits are kept.
    const int bitsX = 2 + static_cast<int>(Below(40));
    const std::uint64_t x = OddOfBits(bitsX);
    const std::uint64_t y = OddOfBits(1 + static_cast<int>(Below(64 - bitsX)));
    // Positive exponents keep y × 2^exponentY in range and x × y on whole denormal bits.
    const int exponentY = 1 + static_cast<int>(Below(kBias));
    return {WithSign(Coin() ? Float80::kSignBit : 0,
                     Integer(x * y, kLowestBitExponent - 1 + exponentY)),
            Integer(y, exponentY)};
  }

  // x × 2^exponent as a pattern, for a non-zero integer x and a value that the format holds.
  static Float80 Integer(std::uint64_t x, int exponent) {
    const int shift = std::countl_zero(x);
    const int field = exponent + 63 - shift + kBias;
    if (field >= 1) return {static_cast<std::uint16_t>(field), x << shift};
    return {0, (x << shift) >> (1 - field)};
  }

 private:
  static Float80 WithSign(std::uint16_t sign, Float80 x) {
    return {static_cast<std::uint16_t>(x.signAndExponent | sign), x.significand};
  }
  static int Clamp(int exponent) {
    return exponent < 1 ? 1 : exponent > kMaxExponent - 1 ? kMaxExponent - 1 : exponent;
  }

  std::uint64_t OddOfBits(int bits) {
    const std::uint64_t top = std::uint64_t{1} << (bits - 1);
    return top | (Word() & (top - 1)) | 1;
  }

  // Random bits, or runs of ones and zeros that carry and borrow through the whole word.
  std::uint64_t Significand() {
    switch (Below(4)) {
      case 0:
        return ~std::uint64_t{0} << Below(64);
      case 1:
        return kIntegerBit | (Word() & ((std::uint64_t{1} << Below(64)) - 1));
      case 2:
        return kIntegerBit | std::uint64_t{1} << Below(63) | (Coin() ? 1 : 0);
      default:
        return Word();
    }
  }

  Float80 Normal(std::uint16_t sign, int exponent) {
    return {static_cast<std::uint16_t>(sign | exponent), Significand() | kIntegerBit};
  }

  Float80 EdgeValue() {
    static constexpr Float80 kEdges[] = {
        {0, 0},                                 // zero
        {0, 1},                                 // smallest denormal
        {0, kIntegerBit - 1},                   // largest denormal
        {1, kIntegerBit},                       // smallest normal
        {1, ~std::uint64_t{0}},                 //
        {kBias, kIntegerBit},                   // one
        {kBias, ~std::uint64_t{0}},             // just below two
        {kMaxExponent - 1, ~std::uint64_t{0}},  // largest
        {kMaxExponent - 1, kIntegerBit},        //
        {kMaxExponent, kIntegerBit},            // infinity
        {kBias + 63, kIntegerBit},              // 2^63
        {kBias + 62, ~std::uint64_t{0}},        // 2^63 - 1/2
        {kBias - 1, kIntegerBit},               // one half
    };
    return kEdges[Below(std::size(kEdges))];
  }

  std::mt19937_64 random_;
};

}  // namespace grafolin::testing_float80
