// SPDX-License-Identifier: MIT
#include "core/sound_tables.h"

#include <array>
#include <cstdint>

#include "core/graph_sound.h"
#include "core/sound_synthesis.h"

namespace grafolin {
namespace {

// Reals as fixed-point integers with 30 fraction bits: wide enough for 16-bit samples and
// narrow enough that a product of two stays within 64 bits.
constexpr int kFractionBits = 30;
constexpr std::int64_t kOne = std::int64_t{1} << kFractionBits;
constexpr std::int64_t kPi = 3373259426;  // pi * 2^30, rounded
constexpr std::int64_t kLn2 = 744261118;  // ln 2 * 2^30, rounded

constexpr std::int64_t Multiply(std::int64_t a, std::int64_t b) {
  return (a * b) >> kFractionBits;
}

// Taylor's series, for 0 <= x <= pi/2, where a dozen terms leave less than the last bit.
constexpr std::int64_t SineSeries(std::int64_t x) {
  std::int64_t term = x;
  std::int64_t sum = x;
  const std::int64_t square = Multiply(x, x);
  for (std::int64_t k = 1; k <= 12; ++k) {
    term = -Multiply(term, square) / ((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}

// For 0 <= t < ln 2.
constexpr std::int64_t ExpSeries(std::int64_t t) {
  std::int64_t term = kOne;
  std::int64_t sum = kOne;
  for (std::int64_t k = 1; k <= 16; ++k) {
    term = Multiply(term, t) / k;
    sum += term;
  }
  return sum;
}

constexpr int kSineTableBits = 12;
constexpr int kSineTableSize = 1 << kSineTableBits;
constexpr int kQuarter = kSineTableSize / 4;
constexpr std::int64_t kFullScale = 32767;

// One extra entry at the end, equal to the first, so that interpolation needs no wrap.
using SineTable = std::array<int, kSineTableSize + 1>;

SineTable MakeSineTable() {
  std::array<int, kQuarter + 1> quarter{};
  for (int j = 0; j <= kQuarter; ++j) {
    const std::int64_t x = kPi * j / (2 * kQuarter);
    const std::int64_t value = (SineSeries(x) * kFullScale + kOne / 2) >> kFractionBits;
    quarter[j] = static_cast<int>(value > kFullScale ? kFullScale : value);
  }
  SineTable table{};
  for (int i = 0; i <= kSineTableSize; ++i) {
    const int j = i % kSineTableSize;
    const int inQuarter = j % kQuarter;
    switch (j / kQuarter) {
      case 0:
        table[i] = quarter[inQuarter];
        break;
      case 1:
        table[i] = quarter[kQuarter - inQuarter];
        break;
      case 2:
        table[i] = -quarter[inQuarter];
        break;
      default:
        table[i] = -quarter[kQuarter - inQuarter];
        break;
    }
  }
  return table;
}

constexpr std::int64_t kLowestHz = 220;

using IncrementTable = std::array<std::uint32_t, kPitchSteps + 1>;

IncrementTable MakeIncrementTable() {
  IncrementTable table{};
  for (int step = 0; step <= kPitchSteps; ++step) {
    const int octaves = step / kPitchStepsPerOctave;
    const std::int64_t t = kLn2 * (step % kPitchStepsPerOctave) / kPitchStepsPerOctave;
    // 220 Hz * 2^(step / steps a octave) of a turn of 2^32 a second, a frame's share of it.
    const std::int64_t hzTimes2To30 = (ExpSeries(t) << octaves) * kLowestHz;
    table[step] = static_cast<std::uint32_t>(((hzTimes2To30 << 2) + kSoundRate / 2) / kSoundRate);
  }
  return table;
}

const SineTable& Sines() {
  static const SineTable table = MakeSineTable();
  return table;
}

const IncrementTable& Increments() {
  static const IncrementTable table = MakeIncrementTable();
  return table;
}

}  // namespace

int SineOfPhase(std::uint32_t phase) {
  constexpr int kFractionShift = 32 - kSineTableBits;
  const SineTable& table = Sines();
  const std::uint32_t index = phase >> kFractionShift;
  // The phase's next 16 bits weigh the step to the next entry.
  const std::int32_t weight = static_cast<std::int32_t>((phase >> (kFractionShift - 16)) & 0xFFFF);
  const int low = table[index];
  return low + (((table[index + 1] - low) * weight) >> 16);
}

std::uint32_t PhaseIncrementOfPitch(int step) {
  return Increments()[static_cast<std::size_t>(step)];
}

}  // namespace grafolin
