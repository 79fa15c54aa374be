// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>

namespace grafolin {

// The most 16-bit samples a WAV file holds: its sizes are 32-bit counts of bytes.
inline constexpr std::uint64_t kLargestWavSamples = (0xFFFFFFFFu - 36) / 2;

// Writes interleaved stereo samples at the sound's rate as a plain RIFF WAV file of 16-bit PCM,
// which every player reads. False when out fails or there are more than kLargestWavSamples.
bool WriteWav(std::span<const std::int16_t> samples, std::ostream& out);

}  // namespace grafolin
