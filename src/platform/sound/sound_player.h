// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/sound_output.h"

namespace grafolin {

// Why a play was not heard.
struct SoundRefusal {
  enum class Reason {
    // The sound's module would not load: `detail` has the dynamic loader's words.
    kModuleMissing,
    kNoDevice,
    kDeviceRefused,
  };
  Reason reason;
  std::string detail;
};

// Plays sounds on the system's default output, one at a time: each play takes the place of
// the one before. Its module, with Qt Multimedia and the sound server's client behind it, is
// loaded at the first play, so that a run that plays nothing never loads them. For the window,
// whose application object must outlive it; every call returns without waiting for the device.
class SoundPlayer {
 public:
  static constexpr int kFrameRate = 44100;

  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // `samples`: left, right, left, right, ... at kFrameRate. None when it plays.
  std::optional<SoundRefusal> Play(const std::vector<std::int16_t>& samples);
  void Stop();
  // How far the device has got: the frames it has taken since the last play.
  std::size_t FramesTaken() const;

 private:
  // The module's output, opened at the first play; false when the module is missing.
  bool Opened();

  const SoundOutputFunctions* functions_ = nullptr;
  SoundOutput* output_ = nullptr;
  std::string missing_;
};

}  // namespace grafolin
