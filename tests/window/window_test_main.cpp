// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/widgets/application.h"

// The windows run on Qt's offscreen platform: real widgets, real events, no display; and
// with a sound server that cannot exist (/dev/null is no folder), so that explore mode's tones
// never reach a developer's speakers and the window meets a system without sound.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("PULSE_SERVER", "unix:/dev/null/no-sound-server");
  grafolin::Application application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
