#include <QGuiApplication>

#include <gtest/gtest.h>

// Text on the canvas needs the font database, which only a QGuiApplication provides; the tests
// run it on the offscreen platform so that no display is needed.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
