// SPDX-License-Identifier: MIT
#include "platform/number_text/big_uint.h"

#include <bit>
#include <cassert>

namespace grafolin {

namespace {

// The largest power of five that fits a word, so powers of five take few word products.
constexpr int kFiveExponentPerWord = 27;
constexpr std::uint64_t kFivePowerPerWord = 7450580596923828125u;  // 5^27

}  // namespace

// Zero is held as no limbs at all. Limbs from size_ upwards are never initialised, so code must
// not read them before writing them.
BigUint::BigUint(std::uint64_t value) {
  limbs_[0] = value;
  size_ = value != 0 ? 1 : 0;
}

void BigUint::MultiplyByWord(std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < size_; ++i) {
    // limb × factor + carry is at most (2^64 - 1)^2 + 2^64 - 1 < 2^128.
    const WideWord product = MultiplyWords(limbs_[i], factor);
    limbs_[i] = product.low + carry;
    // A sum smaller than the carry just added has wrapped past 2^64, so one more goes to the next
    // limb.
    carry = product.high + (limbs_[i] < carry ? 1 : 0);
  }
  if (carry != 0) {
    assert(size_ < kCapacity);
    limbs_[size_++] = carry;
  }
  // Every limb is now zero, and dropping them keeps the rule of no zero limb at the top.
  if (factor == 0) size_ = 0;
}

void BigUint::MultiplyByPowerOfFive(int exponent) {
  for (; exponent >= kFiveExponentPerWord; exponent -= kFiveExponentPerWord) {
    MultiplyByWord(kFivePowerPerWord);
  }
  // At most 5^26 remains, which fits a word: an exponent of 30 multiplies by 5^27, then by 125.
  std::uint64_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplyByWord(rest);
}

void BigUint::ShiftLeft(int bits) {
  if (size_ == 0 || bits == 0) return;
  const int limbShift = bits / 64;
  const int bitShift = bits % 64;
  const int newSize = size_ + limbShift + 1;
  assert(newSize <= kCapacity);
  // The loop ORs into this limb before anything else is stored there, so it has to start at zero.
  limbs_[newSize - 1] = 0;
  // Going from the top down reads each limb before it is overwritten. Shifting by 70 moves limb 0
  // into limb 1, shifted by 6, and its top 6 bits into limb 2.
  for (int i = size_ - 1; i >= 0; --i) {
    if (bitShift != 0) limbs_[i + limbShift + 1] |= limbs_[i] >> (64 - bitShift);
    limbs_[i + limbShift] = limbs_[i] << bitShift;
  }
  for (int i = 0; i < limbShift; ++i) limbs_[i] = 0;
  size_ = newSize;
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

void BigUint::Subtract(const BigUint& subtrahend) {
  assert(Compare(*this, subtrahend) >= 0);
  std::uint64_t borrow = 0;
  for (int i = 0; i < size_; ++i) {
    const std::uint64_t other = i < subtrahend.size_ ? subtrahend.limbs_[i] : 0;
    const std::uint64_t difference = limbs_[i] - other - borrow;
    // With a borrow pending, equal limbs wrap too: 5 - 5 - 1 borrows again.
    borrow = (limbs_[i] < other || (limbs_[i] == other && borrow != 0)) ? 1 : 0;
    limbs_[i] = difference;
  }
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

int BigUint::BitLength() const {
  if (size_ == 0) return 0;
  return (size_ - 1) * 64 + std::bit_width(limbs_[size_ - 1]);
}

WideWord BigUint::BitsFrom(int shift) const {
  const int limbShift = shift / 64;
  const int bitShift = shift % 64;
  // Limbs past the top read as zero, so a window may reach beyond the value.
  auto limb = [&](int i) -> std::uint64_t { return i < size_ ? limbs_[i] : 0; };
  const std::uint64_t low = limb(limbShift), middle = limb(limbShift + 1);
  // Returning here avoids a shift by 64, which is undefined.
  if (bitShift == 0) return {middle, low};
  return {middle >> bitShift | limb(limbShift + 2) << (64 - bitShift),
          low >> bitShift | middle << (64 - bitShift)};
}

int Compare(const BigUint& a, const BigUint& b) {
  // With no zero limb at the top, more limbs means a larger value.
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (int i = a.size_ - 1; i >= 0; --i) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace grafolin
