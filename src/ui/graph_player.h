// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "core/graph_input.h"
#include "core/graph_values.h"
#include "platform/extended/extended.h"
#include "platform/sound/sound_player.h"

namespace grafolin {

// The window's graphs heard: the core's samples on the system's output, one sound at a time,
// each in place of the one before, so that quick steps never queue up behind one another.
class GraphPlayer {
 public:
  // The graph whole, or from x = `from` to its right end. A fault while computing it is thrown
  // on, to be reported as the Draw reports it; a system that cannot play it is told so in a
  // box, the first time only.
  void PlayGraph(const GraphInput& g, std::optional<Extended> from = std::nullopt);
  // A marker's step: the short tone at the point, or silence where the system cannot play it
  // or the point faults (its readout says so), as a step never opens a box.
  void PlayTone(const GraphInput& g, const GraphPoint& point);
  void Stop();

  const SoundPlayer& Player() const { return player_; }

 private:
  SoundPlayer player_;
  bool refusalTold_ = false;
};

}  // namespace grafolin
