// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "core/graph_sound.h"

namespace grafolin {

// Pitch is counted in steps of 1/4096 octave above 220 Hz, up to two octaves (880 Hz): fine
// enough that a glide of whole steps is heard as smooth.
inline constexpr int kPitchStepsPerOctave = 4096;
inline constexpr int kPitchSteps = 2 * kPitchStepsPerOctave;
// Pan from 0 (fully left) to kPanSteps (fully right).
inline constexpr int kPanSteps = 1 << 16;
// A tick's click lasts 4 ms from the frame it starts at.
inline constexpr std::int64_t kClickFrames = kSoundRate * 4 / 1000;

// What a stretch of sound is made of, all in integers, so that every processor and compiler
// computes the same samples. The control points lie evenly over `length` frames, the first at
// frame 0 and the last at frame `length`; pitch glides straight between them.
struct ToneTrack {
  std::int64_t length = 0;
  std::vector<int> pitch;   // 0 to kPitchSteps, at each control point
  std::vector<bool> rough;  // the sound turns rough from each control point to the next
  int panStart = 0;         // at frame 0, gliding to panEnd at frame `length`
  int panEnd = 0;
  std::vector<std::int64_t> clicks;  // the frames the ticks' clicks start at, ascending
};

// Frames [first, length) of the track, interleaved left and right, faded in at `first` and out
// at the end.
std::vector<std::int16_t> SynthesizeTrack(const ToneTrack& track, std::int64_t first);

}  // namespace grafolin
