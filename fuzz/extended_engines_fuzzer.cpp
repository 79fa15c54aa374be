// SPDX-License-Identifier: MIT
// Any 80-bit patterns and operations to both extended engines, which must agree: the same bits
// and the same fault for canonical operands, and for the encodings no arithmetic produces the
// x87's outcome or an invalid operation. The input is a run of 21-byte records: an operation
// code, then the two patterns, each significand first and least significant byte first.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "extended_engine_outcomes.h"
#include "fuzz_support.h"

namespace {

using namespace grafolin;
using namespace grafolin::testing_float80;

constexpr std::size_t kPatternBytes = 10;
constexpr std::size_t kRecordBytes = 1 + 2 * kPatternBytes;

Float80 Pattern(const std::uint8_t* bytes) {
  Float80 x;
  std::memcpy(&x.significand, bytes, sizeof x.significand);
  std::memcpy(&x.signAndExponent, bytes + sizeof x.significand, sizeof x.signAndExponent);
  return x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at < size; at += kRecordBytes) {
    std::uint8_t record[kRecordBytes] = {};
    std::memcpy(record, data + at, std::min(kRecordBytes, size - at));
    const Operation operation = kOperations[record[0] % std::size(kOperations)];
    const Float80 a = Pattern(record + 1), b = Pattern(record + 1 + kPatternBytes);
    const Outcome x87 = Run<X87Extended>(operation, a, b);
    const Outcome soft = Run<SoftExtended>(operation, a, b);
    if (!Agrees(operation, a, b, x87, soft)) {
      std::fprintf(stderr, "%s %s %s: x87 %s, soft %s\n", Describe(a).c_str(), Name(operation),
                   Describe(b).c_str(), Describe(x87).c_str(), Describe(soft).c_str());
      fuzz::Require(false, "both engines give the same outcome");
    }
  }
  return 0;
}
