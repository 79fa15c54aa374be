// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/Fce.h"

namespace grafolin {
namespace {

TEST(IntegerPowerTest, ExactValues) {
  // Every expected value here is exact, so the comparison needs no tolerance. 3^40 =
  // 12157665459056928801 is below 2^64 and so still fits a 64-bit significand. The smallest int32
  // is written as -2147483647 - 1 and has no positive counterpart in that type, yet must count as
  // an even power. 0.5^1000000 lies far below the smallest denormal and gives 0.
  const struct {
    std::int32_t n;
    long double x;
    long double expected;
  } cases[] = {
      {0, 0.0L, 1.0L},
      {0, -5.0L, 1.0L},
      {3, -2.0L, -8.0L},
      {2, -3.0L, 9.0L},
      {-2, 2.0L, 0.25L},
      {10, 3.0L, 59049.0L},
      {-3, -2.0L, -0.125L},
      {63, 2.0L, 0x1p63L},
      {40, 3.0L, 12157665459056928801.0L},
      {1, 0.1L, 0.1L},
      {7, 0.0L, 0.0L},
      {2147483647, 1.0L, 1.0L},
      {2147483647, -1.0L, -1.0L},
      {-2147483647 - 1, -1.0L, 1.0L},
      {1000000, 0.5L, 0.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n=" << c.n << " x=" << static_cast<double>(c.x));
    // The literal through Extended, which rounds it to the 80-bit format where long double is
    // wider.
    EXPECT_EQ(IntegerPower(c.n, Extended(c.x)).Value(), Extended(c.expected).Value());
  }
}

TEST(IntegerPowerTest, UnderflowIsSilentZeroWithTheProductsSign) {
  EXPECT_EQ(IntegerPower(2, Extended(1e-3000L)).Value(), 0.0L);
  EXPECT_EQ(IntegerPower(20000, Extended(-0.5L)).Value(), 0.0L);
  // Squares that reach 0 end the squaring early; an odd power keeps the base's sign.
  EXPECT_TRUE(std::signbit(IntegerPower(2147483647, Extended(-0.5L)).Value()));
  // -0.0 == 0.0 holds, so only signbit can tell that an even power gave a positive zero.
  EXPECT_FALSE(std::signbit(IntegerPower(2147483646, Extended(-0.5L)).Value()));
  try {
    // 0.5^2147483647 underflows to 0 before the reciprocal is taken, so the fault is a division by
    // zero, although the true result would be too large.
    IntegerPower(-2147483647, Extended(0.5L));
    ADD_FAILURE() << "no fault";
  } catch (const FloatFault& fault) {
    EXPECT_EQ(fault.Kind(), FloatFaultKind::DivisionByZero);
  }
}

// The overflows come from either side: 3^20000 is about 10^9542 from a small base, (1e2000)^3 is
// 1e6000 from a small exponent, and both pass the format's limit near 1.19e4932.
TEST(IntegerPowerTest, OverflowAndDivisionByZeroFault) {
  const struct {
    std::int32_t n;
    long double x;
    FloatFaultKind fault;
  } cases[] = {
      {20000, 3.0L, FloatFaultKind::Overflow},
      {3, 1e2000L, FloatFaultKind::Overflow},
      {2147483647, 1.00001L, FloatFaultKind::Overflow},
      {100000, -2.0L, FloatFaultKind::Overflow},
      {-1, 0.0L, FloatFaultKind::DivisionByZero},
      {-100000, 0.0L, FloatFaultKind::DivisionByZero},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n=" << c.n << " x=" << static_cast<double>(c.x));
    try {
      IntegerPower(c.n, Extended(c.x));
      ADD_FAILURE() << "no fault";
    } catch (const FloatFault& fault) {
      EXPECT_EQ(fault.Kind(), c.fault);
    }
  }
}

TEST(IntegerPowerTest, SquaringAgreesWithTheProductToTheLastBits) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> base(-3.0, 3.0);
  std::uniform_int_distribution<std::int32_t> exponent(-2000, 2000);
  for (int trial = 0; trial < 2000; ++trial) {
    const std::int32_t n = exponent(random);
    const Extended x(base(random));
    long double product;
    try {
      product = IntegerPowerByProduct(n, x).Value();
    } catch (const FloatFault&) {
      // Both methods must fault on the same input. The kind is left open, and a fault from
      // squaring alone escapes the loop below and fails the test.
      EXPECT_THROW(IntegerPowerBySquaring(n, x), FloatFault);
      continue;
    }
    const long double squared = IntegerPowerBySquaring(n, x).Value();
    // Each method rounds about |n| times, and both errors grow with |n|; denormal results
    // keep fewer bits, so those are compared in absolute terms.
    const long double tolerance = 4 * (std::abs(n) + 1) * 0x1p-64L;
    // 2^-16382 is the smallest normal value. A product of 0 also lands here, which keeps it out of
    // the division below; scaling first matters because a direct cast to double would turn both
    // numbers into 0.
    if (std::fabs(product) < 0x1p-16382L) {
      EXPECT_NEAR(static_cast<double>(squared / 0x1p-16382L),
                  static_cast<double>(product / 0x1p-16382L), 1e-3);
    } else {
      EXPECT_LE(std::fabs(squared / product - 1), tolerance) << "n=" << n;
    }
  }
}

TEST(IntegerPowerTest, UsesThePlainProductUpToTheLimit) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> base(0.5, 1.5);
  // The cast comes before the minus sign, so the negation is signed whatever type the limit has.
  for (std::int32_t n = -static_cast<std::int32_t>(kPlainProductLimit);
       n <= static_cast<std::int32_t>(kPlainProductLimit); ++n) {
    // The added 2^-60 sets a bit below a double's precision, so the bases use more of the 80-bit
    // significand and the products have to round.
    const Extended x(base(random) + 0x1p-60L);
    EXPECT_EQ(IntegerPower(n, x).Value(), IntegerPowerByProduct(n, x).Value()) << n;
  }
}

}  // namespace
}  // namespace grafolin
