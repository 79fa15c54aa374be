// SPDX-License-Identifier: MIT
#include "platform/sound/sound_player.h"

#include "platform/modules/program_module.h"

namespace grafolin {

SoundPlayer::~SoundPlayer() {
  if (output_ != nullptr) functions_->close(output_);
}

// Relative to the program's own folder: where the package installs the module, then beside
// the program, where the build tree has it (src/platform/sound/CMakeLists.txt). A module that
// failed to load is not tried again: the loader would give the same answer.
bool SoundPlayer::Opened() {
  if (output_ != nullptr) return true;
  if (!missing_.empty()) return false;
  const ModuleSymbol module = LoadModuleSymbol(
      {GRAFOLIN_SOUND_OUTPUT_INSTALLED, GRAFOLIN_SOUND_OUTPUT_BUILT}, kSoundOutputSymbol);
  if (module.address == nullptr) {
    missing_ = module.failure.empty() ? kSoundOutputSymbol : module.failure;
    return false;
  }
  functions_ = reinterpret_cast<SoundOutputEntry*>(module.address)();
  output_ = functions_->open();
  return true;
}

std::optional<SoundRefusal> SoundPlayer::Play(const std::vector<std::int16_t>& samples) {
  if (!Opened()) return SoundRefusal{SoundRefusal::Reason::kModuleMissing, missing_};
  switch (functions_->play(output_, samples.data(), samples.size())) {
    case SoundOutputStatus::kPlaying:
      return std::nullopt;
    case SoundOutputStatus::kNoDevice:
      return SoundRefusal{SoundRefusal::Reason::kNoDevice, {}};
    case SoundOutputStatus::kDeviceRefused:
      break;
  }
  return SoundRefusal{SoundRefusal::Reason::kDeviceRefused, {}};
}

void SoundPlayer::Stop() {
  if (output_ != nullptr) functions_->stop(output_);
}

std::size_t SoundPlayer::FramesTaken() const {
  return output_ != nullptr ? functions_->framesTaken(output_) : 0;
}

}  // namespace grafolin
