// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "platform/extended/wide_integer.h"

namespace grafolin {

// A non-negative integer of up to 12288 bits, enough for an extended value's significand
// scaled by any power of two and five its exact decimal conversion needs. Fixed storage keeps
// the conversion free of allocation.
class BigUint {
 public:
  explicit BigUint(std::uint64_t value);

  void MultiplyByWord(std::uint64_t factor);
  void MultiplyByPowerOfFive(int exponent);
  void ShiftLeft(int bits);
  // Requires subtrahend <= *this.
  void Subtract(const BigUint& subtrahend);

  int BitLength() const;
  bool IsZero() const { return size_ == 0; }
  // The 128 bits of the value starting at bit `shift`.
  WideWord BitsFrom(int shift) const;

  friend int Compare(const BigUint& a, const BigUint& b);

 private:
  static constexpr int kCapacity = 192;

  std::array<std::uint64_t, kCapacity> limbs_;  // least significant first
  int size_ = 0;                                // no zero limb at the top
};

}  // namespace grafolin
