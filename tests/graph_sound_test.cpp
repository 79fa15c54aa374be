// SPDX-License-Identifier: MIT
#include "core/graph_sound.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/read_graph_input.h"

namespace grafolin {
namespace {

// Checks the sound made of a graph: its exact samples, its length, its pitch and what happens on a
// fault. Field texts are read into a GraphInput, turned into interleaved 16-bit stereo samples,
// and then hashed, counted, measured by zero crossings or compared whole. The two small helpers
// that unwrap variants throw on the wrong alternative, so rejected fields or an unexpected fault
// fail the test at once. The tests share no state and can run in any order.
GraphInput Graph(const char* n, const char* a, const char* xmin, const char* xmax) {
  return std::get<GraphInput>(ReadGraphInput(n, a, xmin, xmax));
}

SoundSamples Samples(SoundOrFault sound) {
  return std::get<SoundSamples>(std::move(sound));
}

// Each sample goes in low byte first by shifting, not by reading memory, so the hash does not
// depend on the processor's byte order. The cast to unsigned keeps a negative sample's bit
// pattern.
std::uint64_t Fnv1a(const SoundSamples samples) {
  std::uint64_t hash = 14695981039346656037u;
  for (const std::int16_t sample : samples) {
    for (const int shift : {0, 8}) {
      hash ^= (static_cast<std::uint16_t>(sample) >> shift) & 0xFF;
      hash *= 1099511628211u;
    }
  }
  return hash;
}

// The tone's frequency from its rising zero crossings over frames [first, last) of the left
// and right channels summed.
double FrequencyBetween(const SoundSamples samples, std::size_t first, std::size_t last) {
  int rising = 0;
  // Starts one frame in because each frame is compared with the one before it; first must be less
  // than last, or the division below has no valid length.
  for (std::size_t frame = first + 1; frame < last; ++frame) {
    const int before = samples[2 * frame - 2] + samples[2 * frame - 1];
    const int now = samples[2 * frame] + samples[2 * frame + 1];
    // Zero counts as already risen, so a run such as -5, 0, 5 is one crossing, not two.
    if (before < 0 && now >= 0) ++rising;
  }
  return rising * double{kSoundRate} / static_cast<double>(last - first);
}

// The samples are pinned so that the x87 unit, the software engine and other processors are
// held to the same bits, as the page and the window play them.
TEST(GraphSoundTest, SamplesAreTheSameOnEveryEngineAndProcessor) {
  struct Case {
    const char* fields[4];
    std::uint64_t hash;
  };
  const Case cases[] = {
      {{"1", "1", "-3", "3"}, 244433337266595626u},
      {{"2", "1", "-3", "3"}, 14996900969229476241u},
      {{"3", "-0.5", "-2.5", "2.5"}, 6354495428372370348u},
      {{"7", "1e-3", "-1.5", "1.5"}, 16625942959146125420u},
  };
  for (const Case& c : cases) {
    const GraphInput g = Graph(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
    EXPECT_EQ(Fnv1a(Samples(GraphSound(g, SoundSpeed::kNormal))), c.hash) << c.fields[0];
  }
  const GraphInput cubic = Graph("3", "1", "-2", "2");
  EXPECT_EQ(Fnv1a(Samples(PointTone(cubic, {Extended(-1), Extended(-1)}))), 5912948309400670991u);
}

TEST(GraphSoundTest, LastsTheSpeedsLengthFromWhereItStarts) {
  const GraphInput g = Graph("2", "1", "-3", "3");
  struct Case {
    SoundSpeed speed;
    std::optional<Extended> from;
    std::size_t frames;
  };
  // A start inside the range plays only the rest: from 0 in -3 to 3 is half of three seconds. A
  // start left of Xmin plays the whole graph, and one at or past Xmax still gives 4410 frames, a
  // tenth of a second.
  const Case cases[] = {
      {SoundSpeed::kNormal, std::nullopt, 3 * 44100},
      {SoundSpeed::kHalf, std::nullopt, 6 * 44100},
      {SoundSpeed::kDouble, std::nullopt, 44100 * 3 / 2},
      {SoundSpeed::kNormal, Extended(0), 44100 * 3 / 2},
      {SoundSpeed::kNormal, Extended(-5), 3 * 44100},
      {SoundSpeed::kNormal, Extended(3), 4410},
      {SoundSpeed::kNormal, Extended(40), 4410},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Samples(GraphSound(g, c.speed, c.from)).size(), 2 * c.frames);
  EXPECT_EQ(Samples(PointTone(g, {Extended(1), Extended(1)})).size(), 2u * 4410);
}

// Flat graphs hold one pitch: the top of the picture, its bottom, or, where Xmax^n is below
// the extended range and the picture has no height, the x axis's.
TEST(GraphSoundTest, FlatGraphsHoldTheirPitch) {
  struct Case {
    GraphInput g;
    double hz;
  };
  const Case cases[] = {
      {Graph("0", "5", "-3", "3"), 880},
      {Graph("0", "-5", "-3", "3"), 220},
      {Graph("2147483647", "1", "-0.5", "0.5"), 440},
  };
  for (const Case& c : cases) {
    // Over these 88200 frames one crossing is worth 0.5 Hz, so the tolerance of 2 Hz allows four
    // miscounted crossings.
    const SoundSamples samples = Samples(GraphSound(c.g, SoundSpeed::kNormal));
    EXPECT_NEAR(FrequencyBetween(samples, 22050, 110250), c.hz, 2) << c.hz;
  }
}

TEST(GraphSoundTest, PitchFollowsTheHeightOnThePicture) {
  const GraphInput parabola = Graph("2", "1", "-3", "3");
  // The middle of 132300 frames is 66150. Over 4410 frames one crossing is worth 10 Hz, so a
  // tolerance of 4 accepts only a count of 44, which reads as 440 Hz.
  const SoundSamples samples = Samples(GraphSound(parabola, SoundSpeed::kNormal));
  // Just right of x = 0 (and its click), y = 0 lies halfway up the picture.
  EXPECT_NEAR(FrequencyBetween(samples, 66150 + 300, 66150 + 4710), 441, 4);
  // The picture spans y from -9 to 9, so y = 4 lies 13/18 of the way up the two octaves from 220
  // to 880 Hz.
  const SoundSamples point = Samples(PointTone(parabola, {Extended(2), Extended(4)}));
  // 220 Hz * 4^(13/18)
  EXPECT_NEAR(FrequencyBetween(point, 0, 4410), 598.7, 12);
}

TEST(GraphSoundTest, AFaultGivesNoSound) {
  struct Case {
    GraphInput g;
    FloatFaultKind kind;
  };
  const Case cases[] = {
      {Graph("2", "1e5120", "-3", "3"), FloatFaultKind::InvalidOperation},
      {Graph("2147483647", "1", "-3", "3"), FloatFaultKind::Overflow},
  };
  for (const Case& c : cases) {
    const SoundOrFault sound = GraphSound(c.g, SoundSpeed::kNormal);
    ASSERT_TRUE(std::holds_alternative<SoundStopped>(sound));
    EXPECT_EQ(std::get<SoundStopped>(sound).fault.Kind(), c.kind);
    // The point's own values are finite, yet its tone stops too: the fault comes from the graph it
    // is placed on.
    EXPECT_TRUE(std::holds_alternative<SoundStopped>(PointTone(c.g, {Extended(1), Extended(1)})));
  }
}

TEST(GraphSoundTest, GraphsFollowOneAnotherAfterHalfASecondsSilence) {
  const GraphInput graphs[] = {Graph("2", "1", "-3", "3"), Graph("3", "-0.5", "-2.5", "2.5")};
  const SoundSamples both = Samples(GraphsSound(graphs, SoundSpeed::kDouble));
  const SoundSamples first = Samples(GraphSound(graphs[0], SoundSpeed::kDouble));
  const SoundSamples second = Samples(GraphSound(graphs[1], SoundSpeed::kDouble));
  // Two channels of 22050 frames; the gap keeps this length although the graphs play at double
  // speed.
  const SoundSamples silence(2 * 22050, 0);
  SoundSamples expected = first;
  expected.insert(expected.end(), silence.begin(), silence.end());
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(both, expected);

  // The first graph is sound on its own, but a fault in a later one leaves no partial result.
  const GraphInput faulty[] = {graphs[0], Graph("2", "1e5120", "-3", "3")};
  EXPECT_TRUE(std::holds_alternative<SoundStopped>(GraphsSound(faulty, SoundSpeed::kNormal)));
}

}  // namespace
}  // namespace grafolin
