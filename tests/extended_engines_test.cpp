// SPDX-License-Identifier: MIT
// The software engine against the x87 unit: every operation on the same operands must give the
// same bits and the same fault. GRAFOLIN_ENGINE_OPERATIONS sets how many operand pairs each
// operation gets (`make test-engines` runs 10^8); they are shared out over all processors.

#include <cfloat>

#if LDBL_MANT_DIG == 64

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "extended_engine_outcomes.h"
#include "float80_operands.h"

namespace grafolin {
namespace {

using testing_float80::Agrees;
using testing_float80::Describe;
using testing_float80::kOperations;
using testing_float80::Name;
using testing_float80::OperandSource;
using testing_float80::Operation;
using testing_float80::Outcome;
using testing_float80::Run;

struct Mismatch {
  Operation operation;
  Float80 a, b;
  Outcome x87, soft;
};

class Comparison {
 public:
  void Check(Operation operation, Float80 a, Float80 b) {
    const Outcome x87 = Run<X87Extended>(operation, a, b);
    const Outcome soft = Run<SoftExtended>(operation, a, b);
    if (!Agrees(operation, a, b, x87, soft) && mismatches_.size() < kKeptMismatches)
      mismatches_.push_back({operation, a, b, x87, soft});
  }
  void CheckAll(Float80 a, Float80 b) {
    for (Operation operation : kOperations) Check(operation, a, b);
  }
  const std::vector<Mismatch>& Mismatches() const { return mismatches_; }

 private:
  static constexpr std::size_t kKeptMismatches = 20;
  std::vector<Mismatch> mismatches_;
};

void Report(const std::vector<Mismatch>& mismatches) {
  for (const Mismatch& m : mismatches) {
    ADD_FAILURE() << Describe(m.a) << " " << Name(m.operation) << " " << Describe(m.b) << ": x87 "
                  << Describe(m.x87) << ", soft " << Describe(m.soft);
  }
}

std::uint64_t OperationsPerOperation() {
  const char* setting = std::getenv("GRAFOLIN_ENGINE_OPERATIONS");
  return setting != nullptr ? std::strtoull(setting, nullptr, 10) : 300'000;
}

// One worker's share: a mix of random pairs made for each other, halfway sums, products and
// quotients, and now and then any patterns at all.
std::vector<Mismatch> RunShare(std::uint64_t seed, std::uint64_t pairs) {
  OperandSource source(seed);
  Comparison comparison;
  for (std::uint64_t i = 0; i < pairs; ++i) {
    Float80 a, b;
    switch (source.Below(16)) {
      case 0: {
        const OperandSource::Pair pair = source.HalfwayProduct();
        a = pair.a;
        b = pair.b;
        break;
      }
      case 1: {
        const OperandSource::Pair pair = source.HalfwayQuotient();
        a = pair.a;
        b = pair.b;
        break;
      }
      case 2: {
        const OperandSource::Pair pair = source.HalfwaySum();
        a = pair.a;
        b = pair.b;
        break;
      }
      case 3:
        a = source.AnyPattern();
        b = source.Coin() ? source.AnyPattern() : source.Operand();
        break;
      default:
        a = source.Operand();
        b = source.Partner(a);
        break;
    }
    if (source.Coin()) std::swap(a, b);
    comparison.CheckAll(a, b);
  }
  return comparison.Mismatches();
}

TEST(ExtendedEnginesTest, AgreeOnRandomAndCraftedOperands) {
  const std::uint64_t pairs = OperationsPerOperation();
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::vector<Mismatch>> found(workers);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    const std::uint64_t share = pairs / workers + (w < pairs % workers ? 1 : 0);
    threads.emplace_back([&found, w, share] { found[w] = RunShare(20261215 + w, share); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::vector<Mismatch>& mismatches : found) Report(mismatches);
}

// Every pair of a small set of edge values, each operation both ways round.
TEST(ExtendedEnginesTest, AgreeOnEveryPairOfEdgeValues) {
  using testing_float80::kBias;
  using testing_float80::kIntegerBit;
  using testing_float80::kMaxExponent;
  std::vector<Float80> edges;
  const Float80 magnitudes[] = {
      {0, 0},
      {0, 1},
      {0, kIntegerBit - 1},
      {0, kIntegerBit >> 1},
      {1, kIntegerBit},
      {1, kIntegerBit | 1},
      {2, kIntegerBit},
      {kBias, kIntegerBit},
      {kBias, kIntegerBit | 1},
      {kBias, ~std::uint64_t{0}},
      {kBias - 1, kIntegerBit},
      {kBias + 1, kIntegerBit | (kIntegerBit >> 1)},
      {kBias + 62, ~std::uint64_t{0}},
      {kBias + 63, kIntegerBit},
      {kBias + 63, ~std::uint64_t{0}},
      {kBias + 64, kIntegerBit},
      {kBias - 64, kIntegerBit},
      {kBias - 65, ~std::uint64_t{0}},
      {kBias - 65, kIntegerBit | 1},  // one minus this is a tie but for the lowest bit
      {kBias - 66, kIntegerBit | 1},
      {kMaxExponent - 1, ~std::uint64_t{0}},
      {kMaxExponent - 1, kIntegerBit},
      {kMaxExponent - 2, ~std::uint64_t{0}},
      {kMaxExponent, kIntegerBit},
      {kMaxExponent, kIntegerBit | (kIntegerBit >> 1)},  // a quiet NaN
      {kMaxExponent, kIntegerBit | 1},                   // a signalling one
  };
  for (Float80 m : magnitudes) {
    edges.push_back(m);
    edges.push_back(
        {static_cast<std::uint16_t>(m.signAndExponent | Float80::kSignBit), m.significand});
  }
  Comparison comparison;
  for (Float80 a : edges) {
    for (Float80 b : edges) comparison.CheckAll(a, b);
  }
  Report(comparison.Mismatches());
}

}  // namespace
}  // namespace grafolin

#endif
