// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>

#include "platform/extended/wide_integer.h"

namespace grafolin {
namespace {

// Pits the portable 64-bit multiply and divide against the compiler's 128-bit arithmetic, where it
// exists, on random words. A second test pins edge cases by hand-worked constants, so it also
// covers compilers without 128-bit integers.
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// The 32-bit-halves versions, which WebAssembly builds use, against the compiler's 128-bit
// integers: they must agree on every word, the carries through all-ones words included.
#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Native128;

WideWord NativeProduct(std::uint64_t a, std::uint64_t b) {
  const Native128 product = static_cast<Native128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

WordQuotient NativeQuotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  const Native128 numerator = static_cast<Native128>(high) << 64 | low;
  return {static_cast<std::uint64_t>(numerator / divisor),
          static_cast<std::uint64_t>(numerator % divisor)};
}

// Mixes runs of ones from either end, single bits, numbers of random length and plain random
// words, since uniform words alone would hardly ever reach the long carries.
std::uint64_t Interesting(std::mt19937_64& random) {
  switch (random() % 5) {
    case 0:
      return kAllOnes >> (random() % 64);
    case 1:
      return kAllOnes << (random() % 64);
    case 2:
      return std::uint64_t{1} << (random() % 64);
    case 3:
      return random() >> (random() % 64);
    default:
      return random();
  }
}

TEST(WideIntegerTest, PortableProductsAndQuotientsAreTheNativeOnes) {
  // The fixed seed gives the same words on each run, so a failure can be repeated.
  std::mt19937_64 random(128);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t a = Interesting(random), b = Interesting(random);
    ASSERT_EQ(MultiplyWordsPortable(a, b), NativeProduct(a, b)) << a << " * " << b;
    ASSERT_EQ(MultiplyWords(a, b), NativeProduct(a, b));

    // Zero can come up in b and cannot divide, so 1 stands in.
    const std::uint64_t divisor = b != 0 ? b : 1;
    // Keeping high below the divisor makes the quotient fit in 64 bits; otherwise the native
    // result would be cut by its cast.
    const std::uint64_t high = a % divisor, low = Interesting(random);
    ASSERT_EQ(DivideWidePortable(high, low, divisor), NativeQuotient(high, low, divisor))
        << high << ":" << low << " / " << divisor;
    ASSERT_EQ(DivideWide(high, low, divisor), NativeQuotient(high, low, divisor));
  }
}
#endif

// Checked by the compiler, so on every processor the build is for.
TEST(WideIntegerTest, PortableEdgeCases) {
  static_assert(MultiplyWordsPortable(kAllOnes, kAllOnes) == WideWord{kAllOnes - 1, 1});
  static_assert(MultiplyWordsPortable(0, kAllOnes) == WideWord{0, 0});
  static_assert(DivideWidePortable(kAllOnes - 1, kAllOnes, kAllOnes) ==
                WordQuotient{kAllOnes, kAllOnes - 1});
  static_assert(DivideWidePortable(0, kAllOnes, 1) == WordQuotient{kAllOnes, 0});
  static_assert(DivideWidePortable(2, 0, 3) == WordQuotient{0xAAAAAAAAAAAAAAAA, 2});
  // 2^96 / (2^32 + 1) is 2^64 - 2^32, remainder 2^32: a divisor just over one half-word, with the
  // largest remainder it can leave.
  static_assert(DivideWidePortable(0x100000000, 0, 0x100000001) ==
                WordQuotient{0xFFFFFFFF00000000, 0x100000000});
  SUCCEED();
}

}  // namespace
}  // namespace grafolin
