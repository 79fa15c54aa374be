// SPDX-License-Identifier: MIT
#include <QGuiApplication>

#include <gtest/gtest.h>

// The test draws the expected pictures with the core, whose text needs Qt's font database; the
// program under test runs in its own X server.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
