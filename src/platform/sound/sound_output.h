// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace grafolin {

// What the sound's module gives the program: the system's default output, as plain functions
// and types, so that the module (on Qt Multimedia) and the player share nothing else.
struct SoundOutput;

enum class SoundOutputStatus : int {
  kPlaying,
  // The system offers no output device: no sound server, or none that answers.
  kNoDevice,
  // The device would not open for the samples.
  kDeviceRefused,
};

struct SoundOutputFunctions {
  // The output, which finds its device at each play; the application object must exist.
  SoundOutput* (*open)();
  // Starts `count` samples (left, right, ..., 16-bit at 44,100 frames a second, copied)
  // playing in place of whatever still plays, and returns at once: the device takes them
  // as the event loop runs.
  SoundOutputStatus (*play)(SoundOutput* output, const std::int16_t* samples, std::size_t count);
  // Silences it at once, dropping what the device still holds.
  void (*stop)(SoundOutput* output);
  // The frames the device has taken since the last play.
  std::size_t (*framesTaken)(const SoundOutput* output);
  void (*close)(SoundOutput* output);
};

// The module's one entry point, looked up by this name.
using SoundOutputEntry = const SoundOutputFunctions*();
inline constexpr char kSoundOutputSymbol[] = "grafolin_sound_output";

}  // namespace grafolin
