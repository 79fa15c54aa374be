// SPDX-License-Identifier: MIT
#include "core/sound_synthesis.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/graph_sound.h"
#include "core/sound_tables.h"

namespace grafolin {
namespace {

// Levels out of 32767: the tone leaves room for its rough harmonics and a click on top of it,
// and the click stays well below the tone.
constexpr std::int64_t kToneLevel = 13000;
constexpr std::int64_t kClickLevel = 5000;
// The rough sound adds the odd harmonics of a square wave; it comes and goes over 10 ms so that
// the change of sign is not itself a click.
constexpr std::int64_t kRoughFull = 1 << 15;
constexpr std::int64_t kRoughRamp = kSoundRate / 100;
// 10 ms fades at the start and the end.
constexpr std::int64_t kFadeFrames = kSoundRate / 100;
// A tick is 5 kHz under a half-sine swell, high above every tone's harmonics.
constexpr std::int64_t kClickHz = 5000;
// Slopes per frame carry 32 fraction bits; a product rather than a shift, as they may be
// negative.
constexpr std::int64_t kSlopeUnit = std::int64_t{1} << 32;

int RoughHarmonics(std::uint32_t phase) {
  return SineOfPhase(3 * phase) / 3 + SineOfPhase(5 * phase) / 5 + SineOfPhase(7 * phase) / 7;
}

int ClickAt(std::int64_t frame) {
  const std::uint32_t swell =
      static_cast<std::uint32_t>((std::int64_t{1} << 31) * frame / kClickFrames);
  const std::uint32_t tone = static_cast<std::uint32_t>((kClickHz << 32) / kSoundRate * frame);
  return static_cast<int>(std::int64_t{SineOfPhase(swell)} * SineOfPhase(tone) * kClickLevel /
                          (std::int64_t{32767} * 32767));
}

std::int16_t Clamped(std::int64_t sample) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(sample, -32767, 32767));
}

}  // namespace

std::vector<std::int16_t> SynthesizeTrack(const ToneTrack& track, std::int64_t first) {
  const std::int64_t length = track.length;
  first = std::clamp<std::int64_t>(first, 0, length);
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(2 * (length - first)));
  const std::int64_t segments = static_cast<std::int64_t>(track.pitch.size()) - 1;
  // Where each frame lies between its control points, kept as a running remainder: a division
  // a frame would cost most of the time budget.
  std::size_t segment = static_cast<std::size_t>(first * segments / length);
  std::int64_t within = first * segments % length;
  const std::int64_t panSlope = std::int64_t{track.panEnd - track.panStart} * kSlopeUnit / length;
  auto nextClick =
      std::lower_bound(track.clicks.begin(), track.clicks.end(), first - kClickFrames + 1);
  std::uint32_t phase = 0;
  std::int64_t rough = -1;  // not yet known
  int from = 0;
  std::int64_t slope = 0;
  std::size_t sloped = track.pitch.size();  // the segment `from` and `slope` are of
  for (std::int64_t frame = first; frame < length; ++frame, within += segments) {
    while (within >= length) {
      within -= length;
      ++segment;
    }
    if (segment != sloped) {
      const int to = track.pitch[std::min(segment + 1, track.pitch.size() - 1)];
      from = track.pitch[segment];
      slope = std::int64_t{to - from} * kSlopeUnit / length;
      sloped = segment;
    }
    const std::int64_t pitch = from + ((slope * within) >> 32);
    phase += PhaseIncrementOfPitch(static_cast<int>(pitch));

    const std::int64_t roughTarget = track.rough[segment] ? kRoughFull : 0;
    if (rough < 0) rough = roughTarget;
    if (rough < roughTarget) rough = std::min(roughTarget, rough + kRoughFull / kRoughRamp);
    if (rough > roughTarget) rough = std::max(roughTarget, rough - kRoughFull / kRoughRamp);

    const std::int64_t fade =
        std::min({kFadeFrames, frame - first + 1, length - frame}) * 32767 / kFadeFrames;
    std::int64_t voice = SineOfPhase(phase);
    // Most of a graph is not rough: its harmonics are not worked out there for nothing.
    if (rough != 0) voice += (RoughHarmonics(phase) * rough) >> 15;
    voice = voice * kToneLevel / 32767 * fade / 32767;

    while (nextClick != track.clicks.end() && *nextClick + kClickFrames <= frame) ++nextClick;
    if (nextClick != track.clicks.end() && *nextClick <= frame)
      voice += ClickAt(frame - *nextClick);

    const std::int64_t pan = track.panStart + ((panSlope * frame) >> 32);
    // Equal power: the gains are the cosine and sine of a quarter turn's share.
    const std::uint32_t panPhase = static_cast<std::uint32_t>(pan << 14);
    const std::int64_t right = SineOfPhase(panPhase);
    const std::int64_t left = SineOfPhase(panPhase + (std::uint32_t{1} << 30));
    samples.push_back(Clamped(voice * left / 32767));
    samples.push_back(Clamped(voice * right / 32767));
  }
  return samples;
}

}  // namespace grafolin
