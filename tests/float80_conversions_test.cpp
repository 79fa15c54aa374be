// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <random>

#include "float80_operands.h"
#include "platform/extended/extended.h"

namespace grafolin {
namespace {

using testing_float80::kBias;
using testing_float80::kIntegerBit;
using testing_float80::kMaxExponent;

// Compares patterns rather than values, because as values -0 equals 0 and a NaN does not equal
// itself. A failure prints both patterns in hex.
testing::AssertionResult HasBits(Float80 actual, Float80 expected) {
  if (SameBits(actual, expected)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << std::hex << actual.signAndExponent << ":" << actual.significand << ", expected "
         << expected.signAndExponent << ":" << expected.significand;
}

// The format stores the leading one explicitly, in the significand's top bit. 10 is 1.25 × 2^3,
// hence kBias + 3 and a significand starting with the bits 1010. INT64_MAX is 63 ones, which move
// up one place to reach the top bit and leave the last bit clear.
TEST(Float80ConversionsTest, IntegersAreExact) {
  const struct {
    std::int64_t value;
    Float80 bits;
  } cases[] = {
      {0, {0, 0}},
      {1, {kBias, kIntegerBit}},
      {-1, {0x8000 | kBias, kIntegerBit}},
      {10, {kBias + 3, 0xA000000000000000}},
      {INT64_MAX, {kBias + 62, 0xFFFFFFFFFFFFFFFE}},
      {INT64_MIN, {0x8000 | (kBias + 63), kIntegerBit}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_TRUE(HasBits(Extended(c.value).Bits(), c.bits));
  }
  // 2^64 - 1 fills all 64 significand bits; taken as a signed integer the same word would come out
  // as -1.
  EXPECT_TRUE(HasBits(Extended(~std::uint64_t{0}).Bits(), {kBias + 63, ~std::uint64_t{0}}));
}

TEST(Float80ConversionsTest, BitsRoundTrip) {
  for (const Float80 bits : {Float80{0x8000, 0}, Float80{0, 1}, Float80{kMaxExponent, kIntegerBit},
                             Float80{kMaxExponent - 1, ~std::uint64_t{0}}}) {
    EXPECT_TRUE(HasBits(Extended::FromBits(bits).Bits(), bits));
  }
}

#if LDBL_MANT_DIG == 64 && defined(__SIZEOF_FLOAT128__)
}  // namespace
}  // namespace grafolin

#include "platform/extended/x87_extended.h"

namespace grafolin {
namespace {

// Where long double is IEEE quad the engine converts it in integers; here the compiler's own
// conversions between __float128 and the x87 type, correctly rounded, are the reference.
QuadBits QuadBitsOf(__float128 value) {
  QuadBits quad;
  // The low half comes first in memory, as on the little-endian x86 targets that have the x87
  // type. QuadOf relies on the same order.
  std::memcpy(&quad.low, &value, sizeof quad.low);
  std::memcpy(&quad.high, reinterpret_cast<const unsigned char*>(&value) + sizeof quad.low,
              sizeof quad.high);
  return quad;
}

__float128 QuadOf(QuadBits quad) {
  __float128 value;
  std::memcpy(&value, &quad.low, sizeof quad.low);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof quad.low, &quad.high,
              sizeof quad.high);
  return value;
}

Float80 BitsOf(long double value) {
  return X87Extended(value).Bits();
}

TEST(Float80ConversionsTest, QuadToExtendedRoundsAsTheCompilerDoes) {
  std::mt19937_64 random(113);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t sign = random() & (std::uint64_t{1} << 63);
    std::uint64_t exponent;
    switch (random() % 4) {
      case 0:  // quad denormals and the bottom of the normals
        exponent = random() % 3;
        break;
      case 1:  // the top, where rounding up overflows
        exponent = kMaxExponent - random() % 3;
        break;
      default:
        exponent = random() % (kMaxExponent + 1);
        break;
    }
    // A quad fraction has 112 bits, 48 in the high word and 64 in low. The extended format keeps
    // the first 63, so the top 15 bits of low survive and the other 49 are rounded off; of those,
    // bit 48 set alone is an exact tie.
    std::uint64_t fraction = random() & ((std::uint64_t{1} << 48) - 1), low = random();
    // Halfway between two extended values, or just off it.
    if (random() % 3 == 0) low = (low & ~((std::uint64_t{1} << 49) - 1)) | std::uint64_t{1} << 48;
    // On a tie this sets the last bit, which puts the value just above halfway.
    if (random() % 4 == 0) low ^= 1;
    // With these ones in place, a round-up carries into the exponent if the top 15 bits of low are
    // ones too.
    if (random() % 8 == 0) fraction = (std::uint64_t{1} << 48) - 1;
    const QuadBits quad{sign | exponent << 48 | fraction, low};
    const __float128 value = QuadOf(quad);
    if (value != value) continue;  // NaN payloads are not compared
    ASSERT_TRUE(HasBits(Float80FromQuad(quad), BitsOf(static_cast<long double>(value))))
        << std::hex << quad.high << ":" << quad.low;
  }
}

// Both formats have the same exponent range and quad has the longer fraction, so nothing is
// rounded and the way back must restore x. Operand() gives canonical patterns and no NaNs, so no
// case has to be skipped.
TEST(Float80ConversionsTest, ExtendedToQuadIsExact) {
  testing_float80::OperandSource source(80);
  for (int i = 0; i < 200000; ++i) {
    const Float80 x = source.Operand();
    const QuadBits quad = QuadFromFloat80(x);
    const QuadBits expected = QuadBitsOf(static_cast<__float128>(X87Extended::FromBits(x).Value()));
    ASSERT_EQ(quad.high, expected.high) << std::hex << x.signAndExponent << ":" << x.significand;
    ASSERT_EQ(quad.low, expected.low);
    ASSERT_TRUE(HasBits(Float80FromQuad(quad), x));
  }
}

#endif

}  // namespace
}  // namespace grafolin
