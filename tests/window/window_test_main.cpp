// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/widgets/application.h"

// The windows run on Qt's offscreen platform: real widgets, real events, no display.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  grafolin::Application application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
