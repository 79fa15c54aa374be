// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/extended/extended.h"
#include "raises_fault.h"

namespace grafolin {
namespace {

// The largest 80-bit value; where long double is IEEE quad its own maximum is larger.
const long double kMax = Extended::FromBits({0x7FFE, ~std::uint64_t{0}}).Value();
constexpr long double kInf = std::numeric_limits<long double>::infinity();
// min() is the smallest positive normal value, not the most negative one. Squaring it underflows,
// dividing it by 8 leaves a denormal, and dividing the maximum by it overflows.
constexpr long double kMinNormal = std::numeric_limits<long double>::min();

// An empty fault marks an operation that must finish without raising one. The lambdas capture the
// test's locals by reference, so they must run before that test returns.
struct FaultCase {
  const char* name;
  std::function<Extended()> operation;
  std::optional<FloatFaultKind> fault;
};

TEST(ExtendedTest, RaisesExactlyTheUnmaskedFaults) {
  const Extended max(kMax), inf(kInf), zero(0.0L), one(1.0L), tiny(kMinNormal);
  // The kind depends on both operands: a finite non-zero value over zero is a division by zero, 0
  // / 0 is invalid, and infinity over zero raises nothing.
  const FaultCase cases[] = {
      {"max * 2 overflows", [&] { return max * Extended(2.0L); }, FloatFaultKind::Overflow},
      {"max + max overflows", [&] { return max + max; }, FloatFaultKind::Overflow},
      {"-max - max overflows", [&] { return -max - max; }, FloatFaultKind::Overflow},
      {"max / tiny overflows", [&] { return max / tiny; }, FloatFaultKind::Overflow},
      {"0 * inf is invalid", [&] { return zero * inf; }, FloatFaultKind::InvalidOperation},
      {"inf - inf is invalid", [&] { return inf - inf; }, FloatFaultKind::InvalidOperation},
      {"0 / 0 is invalid", [&] { return zero / zero; }, FloatFaultKind::InvalidOperation},
      {"inf / inf is invalid", [&] { return inf / inf; }, FloatFaultKind::InvalidOperation},
      {"1 / 0 divides by zero", [&] { return one / zero; }, FloatFaultKind::DivisionByZero},
      {"-1 / -0 divides by zero", [&] { return -one / -zero; }, FloatFaultKind::DivisionByZero},
      {"inf / 0 is infinite", [&] { return inf / zero; }, std::nullopt},
      {"inf * 2 is infinite", [&] { return inf * Extended(2.0L); }, std::nullopt},
      {"1 / inf is zero", [&] { return one / inf; }, std::nullopt},
      {"underflow is silent", [&] { return tiny * tiny; }, std::nullopt},
      {"denormal results are silent", [&] { return tiny / Extended(8.0L); }, std::nullopt},
  };
  for (const FaultCase& c : cases) {
    EXPECT_TRUE(RaisesFault(c.fault, c.operation)) << c.name;
  }
}

TEST(ExtendedTest, FaultMessagesAreThePlatformTexts) {
  EXPECT_STREQ(FloatFault(FloatFaultKind::Overflow).what(), "Floating point overflow");
  EXPECT_STREQ(FloatFault(FloatFaultKind::InvalidOperation).what(),
               "Invalid floating point operation");
  EXPECT_STREQ(FloatFault(FloatFaultKind::DivisionByZero).what(),
               "Floating point division by zero");
}

// Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. The value just under one half
// catches rounding done by adding 0.5 and truncating: in 64 bits that sum is itself a tie and goes
// up to 1, where 0 is right. 2^62 + 0.5 needs all 64 significand bits, so its half is still there
// when Round decides.
TEST(ExtendedTest, RoundGoesToEvenAndTruncTowardZero) {
  const struct {
    long double value;
    std::int64_t rounded;
    std::int64_t truncated;
  } cases[] = {
      {2.5L, 2, 2},
      {3.5L, 4, 3},
      {-2.5L, -2, -2},
      {-2.7L, -3, -2},
      {0.49999999999999999997L, 0, 0},
      {-0.5L, 0, 0},
      {0x1p62L + 0.5L, INT64_C(1) << 62, INT64_C(1) << 62},
      {-0x1p63L, INT64_MIN, INT64_MIN},
      {0x1p63L - 1, INT64_MAX, INT64_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(Round(Extended(c.value)), c.rounded);
    EXPECT_EQ(Trunc(Extended(c.value)), c.truncated);
  }
}

// 2^63 is the first integer above the range and -2^63 - 1 the first below it; both fit in 64
// significand bits, so they reach the conversion unrounded. Infinities and NaN have no integer
// value at all.
TEST(ExtendedTest, RoundAndTruncOutsideSixtyFourBitsAreInvalid) {
  for (long double value :
       {0x1p63L, -0x1p63L - 1, 1e30L, kInf, -kInf, std::numeric_limits<long double>::quiet_NaN()}) {
    SCOPED_TRACE(static_cast<double>(value));
    EXPECT_TRUE(RaisesFault(FloatFaultKind::InvalidOperation, [&] { Trunc(Extended(value)); }));
    EXPECT_TRUE(RaisesFault(FloatFaultKind::InvalidOperation, [&] { Round(Extended(value)); }));
  }
  // 2^63 - 0.5 is held exactly and rounds up to the even 2^63, one past the range.
  EXPECT_TRUE(
      RaisesFault(FloatFaultKind::InvalidOperation, [] { Round(Extended(0x1p63L - 0.5L)); }));
  // Truncation drops the half and leaves 2^63 - 1, so the operand that Round must refuse is still
  // in range here.
  EXPECT_EQ(Trunc(Extended(0x1p63L - 0.5L)), INT64_MAX);
}

}  // namespace
}  // namespace grafolin
