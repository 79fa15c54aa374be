#include <QGuiApplication>

#include <gtest/gtest.h>

// The reference pictures take the window-text colour from Qt's palette, which needs a
// QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
