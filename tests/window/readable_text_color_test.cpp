// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/widgets/readable_text_color.h"
#include "qt_printers.h"

namespace grafolin {
namespace {

// The picture's labels keep the desktop's window text colour from a contrast of 4.5:1 on white
// up, as the web page's own copy of the rule does; the colours either side of the line are
// where a rounded or moved threshold would show.
TEST(ReadableTextColorTest, ColourIsKeptOnWhiteFromAContrastOfFourAndAHalf) {
  const struct {
    QColor color;
    double contrast;
    bool kept;
  } cases[] = {
      {QColor(0x00, 0x00, 0x00), 21.0, true},
      {QColor(0x00, 0x00, 0xC0), 11.924, true},
      {QColor(0x76, 0x76, 0x76), 4.542, true},
      {QColor(0x7C, 0x72, 0x90), 4.500, true},   // 4.5000006
      {QColor(0xA9, 0x68, 0x00), 4.500, false},  // 4.4996
      {QColor(0x77, 0x77, 0x77), 4.478, false},
      {QColor(0xFF, 0xFF, 0xFF), 1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.color.name().toStdString());
    EXPECT_NEAR(ContrastRatio(c.color, Qt::white), c.contrast, 0.0005);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, c.color), ContrastRatio(c.color, Qt::white));
    EXPECT_EQ(ReadableOnWhite(c.color), c.kept ? c.color : QColor(Qt::black));
  }
}

TEST(ReadableTextColorTest, ContrastRunsFromOneForEqualLuminanceToTwentyOne) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::black), 1.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0);
}

}  // namespace
}  // namespace grafolin
