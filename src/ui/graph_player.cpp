// SPDX-License-Identifier: MIT
#include "ui/graph_player.h"

#include <variant>

#include "core/graph_sound.h"
#include "platform/widgets/message_boxes.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {
namespace {

// Has the core compute samples for a graph or a single point and hands them to the one player,
// which is stopped instead when the computation faults. Trouble is reported only for a graph, by a
// thrown fault or a box; for a tone the player's refusal is dropped. The samples pass on
// unconverted, so the two rates must agree or pitch and length would shift.
static_assert(kSoundRate == SoundPlayer::kFrameRate);

QString RefusalText(const SoundRefusal& refusal) {
  switch (refusal.reason) {
    case SoundRefusal::Reason::kNoDevice:
      return Translated("Zvuk nelze přehrát: není k dispozici žádné zvukové zařízení.");
    case SoundRefusal::Reason::kDeviceRefused:
      return Translated("Zvuk nelze přehrát: zvukové zařízení se nepodařilo otevřít.");
    case SoundRefusal::Reason::kModuleMissing:
      break;
  }
  return Translated("Zvuk nelze přehrát: %1").arg(ToQString(refusal.detail));
}

}  // namespace

void GraphPlayer::PlayGraph(const GraphInput& g, std::optional<Extended> from) {
  SoundOrFault sound = GraphSound(g, SoundSpeed::kNormal, from);
  if (const auto* stopped = std::get_if<SoundStopped>(&sound)) {
    // Stopped before the throw, or an earlier sound would play on under the fault's report.
    player_.Stop();
    throw stopped->fault;
  }
  const std::optional<SoundRefusal> refusal = player_.Play(std::get<SoundSamples>(sound));
  if (!refusal || refusalTold_) return;
  // Set before the box opens, so that a refusal arriving meanwhile opens no second one.
  refusalTold_ = true;
  ShowMessage(RefusalText(*refusal));
}

void GraphPlayer::PlayTone(const GraphInput& g, const GraphPoint& point) {
  const SoundOrFault tone = PointTone(g, point);
  if (const auto* samples = std::get_if<SoundSamples>(&tone)) {
    player_.Play(*samples);
  } else {
    player_.Stop();
  }
}

void GraphPlayer::Stop() {
  player_.Stop();
}

}  // namespace grafolin
