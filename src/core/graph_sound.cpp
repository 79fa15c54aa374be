// SPDX-License-Identifier: MIT
#include "core/graph_sound.h"

#include <algorithm>
#include <cstddef>

#include "core/Fce.h"
#include "core/draw_graph.h"
#include "core/sound_synthesis.h"

namespace grafolin {
namespace {

// The curve's values are computed here only, a few hundred times, every 5 ms at normal speed;
// everything per sample is integer arithmetic on them.
constexpr std::int64_t kControlSegments = 600;
constexpr std::int64_t kPointToneFrames = kSoundRate / 10;
constexpr std::int64_t kSilenceFrames = kSoundRate / 2;
// Ticks closer than 25 ms would buzz rather than click: a range with that many whole numbers
// plays without them, as a long axis is read without counting.
constexpr std::int64_t kClosestClicks = kSoundRate / 40;

// The picture's vertical range [-Ymax, Ymax] spans the pitch's two octaves, so that the pitch
// is the height on the picture. Where Ymax is 0 (Xmax^n too small for the extended range)
// every y is 0 too: the x axis's pitch throughout, where the picture has no height to map.
int PitchStepOf(Extended y, Extended ymax) {
  if (ymax == Extended(0)) return kPitchSteps / 2;
  const Extended ymin = -ymax;
  const std::int64_t step = Round((y - ymin) / (ymax - ymin) * Extended(kPitchSteps));
  return static_cast<int>(std::clamp<std::int64_t>(step, 0, kPitchSteps));
}

// x's share of the range as a count of `steps`, 0 at Xmin; outside the range, its nearer end.
std::int64_t ShareOfRange(const GraphInput& g, Extended x, std::int64_t steps) {
  if (!(x > g.Xmin)) return 0;
  if (!(x < g.Xmax)) return steps;
  return std::clamp<std::int64_t>(Round((x - g.Xmin) / (g.Xmax - g.Xmin) * Extended(steps)), 0,
                                  steps);
}

std::vector<std::int64_t> ClickFrames(const GraphInput& g, std::int64_t length) {
  std::vector<std::int64_t> clicks;
  if (g.Xmax > Extended(length / (2 * kClosestClicks))) return clicks;
  const std::int64_t last = Trunc(g.Xmax);
  for (std::int64_t k = -last; k <= last; ++k) {
    // The click at Xmax itself ends with the sound rather than after it.
    clicks.push_back(std::min(ShareOfRange(g, Extended(k), length), length - kClickFrames));
  }
  return clicks;
}

ToneTrack GraphTrack(const GraphInput& g, SoundSpeed speed) {
  ToneTrack track;
  track.length = WholeGraphFrames(speed);
  track.panStart = 0;
  track.panEnd = kPanSteps;
  const Extended ymax = GraphYmax(g);
  const Extended span = g.Xmax - g.Xmin;
  for (std::int64_t k = 0; k <= kControlSegments; ++k) {
    // The curve's own mapping, with the control points in place of the picture's columns.
    const Extended x = (Extended(k) * span) / Extended(kControlSegments) + g.Xmin;
    const Extended y = IntegerPower(g.n, x) * g.a;
    track.pitch.push_back(PitchStepOf(y, ymax));
    track.rough.push_back(y < Extended(0));
  }
  track.clicks = ClickFrames(g, track.length);
  return track;
}

}  // namespace

std::int64_t WholeGraphFrames(SoundSpeed speed) {
  switch (speed) {
    case SoundSpeed::kHalf:
      return 6 * kSoundRate;
    case SoundSpeed::kDouble:
      return 3 * kSoundRate / 2;
    case SoundSpeed::kNormal:
      break;
  }
  return 3 * kSoundRate;
}

SoundOrFault GraphSound(const GraphInput& g, SoundSpeed speed, std::optional<Extended> from) {
  try {
    const ToneTrack track = GraphTrack(g, speed);
    const std::int64_t first =
        from ? std::min(ShareOfRange(g, *from, track.length), track.length - kPointToneFrames) : 0;
    return SynthesizeTrack(track, first);
  } catch (const FloatFault& fault) {
    return SoundStopped{fault};
  }
}

SoundOrFault PointTone(const GraphInput& g, const GraphPoint& point) {
  try {
    const int pitch = PitchStepOf(point.y, GraphYmax(g));
    const int pan = static_cast<int>(ShareOfRange(g, point.x, kPanSteps));
    ToneTrack track;
    track.length = kPointToneFrames;
    track.pitch = {pitch, pitch};
    track.rough = {point.y < Extended(0), point.y < Extended(0)};
    track.panStart = pan;
    track.panEnd = pan;
    return SynthesizeTrack(track, 0);
  } catch (const FloatFault& fault) {
    return SoundStopped{fault};
  }
}

SoundOrFault GraphsSound(std::span<const GraphInput> graphs, SoundSpeed speed) {
  SoundSamples all;
  for (const GraphInput& g : graphs) {
    SoundOrFault one = GraphSound(g, speed);
    if (std::holds_alternative<SoundStopped>(one)) return one;
    if (!all.empty()) all.resize(all.size() + 2 * kSilenceFrames, 0);
    const SoundSamples& samples = std::get<SoundSamples>(one);
    all.insert(all.end(), samples.begin(), samples.end());
  }
  return all;
}

}  // namespace grafolin
