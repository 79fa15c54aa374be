// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "core/graph_input.h"
#include "core/graph_values.h"
#include "platform/extended/float_fault.h"

namespace grafolin {

// The graph as sound, for a pupil who cannot see the picture. Time runs with x from Xmin to
// Xmax and pan with it, fully left to fully right; pitch is the height on the picture, from
// 220 Hz at its bottom through 440 Hz on the x axis to 880 Hz at its top; below zero the tone
// turns rough; every whole x clicks. Every processor and face computes the same samples.
inline constexpr int kSoundRate = 44100;  // frames a second; 2 channels of int16

enum class SoundSpeed { kHalf, kNormal, kDouble };  // a whole graph in 6 s, 3 s, 1.5 s

using SoundSamples = std::vector<std::int16_t>;  // left, right, left, right, ...

// A fault while computing the curve's values: no sound at all.
struct SoundStopped {
  FloatFault fault;
};

using SoundOrFault = std::variant<SoundSamples, SoundStopped>;

// The graph played from x = `from` (Xmin when none) to Xmax; Xmin to Xmax lasts the speed's
// whole length. A `from` outside the range starts at its nearer end; from Xmax itself the last
// 100 ms play, so that a step to the end is still heard.
SoundOrFault GraphSound(const GraphInput& g, SoundSpeed speed,
                        std::optional<Extended> from = std::nullopt);

// About 100 ms of the tone at one point of the graph (a marker's step): its y's pitch, its x's
// pan, its sign's timbre.
SoundOrFault PointTone(const GraphInput& g, const GraphPoint& point);

// Every graph in turn, 0.5 s of silence between them (the renderer's WAV). The first fault
// stops it all.
SoundOrFault GraphsSound(std::span<const GraphInput> graphs, SoundSpeed speed);

// How many frames the whole range lasts at the speed.
std::int64_t WholeGraphFrames(SoundSpeed speed);

}  // namespace grafolin
