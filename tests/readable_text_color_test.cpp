// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/raster/readable_text_color.h"

namespace grafolin {
namespace {

// The picture's labels keep the window's (or the page's) text colour from a contrast of 4.5:1
// on white up; the colours either side of the line are where a rounded or moved threshold
// would show.
TEST(ReadableTextColorTest, ColourIsKeptOnWhiteFromAContrastOfFourAndAHalf) {
  const struct {
    Color color;
    double contrast;
    bool kept;
  } cases[] = {
      {RgbColor(0x00, 0x00, 0x00), 21.0, true},
      {RgbColor(0x00, 0x00, 0xC0), 11.924, true},
      {RgbColor(0x76, 0x76, 0x76), 4.542, true},
      {RgbColor(0x7C, 0x72, 0x90), 4.500, true},   // 4.5000006
      {RgbColor(0xA9, 0x68, 0x00), 4.500, false},  // 4.4996
      {RgbColor(0x77, 0x77, 0x77), 4.478, false},
      {RgbColor(0xFF, 0xFF, 0xFF), 1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.color);
    EXPECT_NEAR(ContrastRatio(c.color, kWhite), c.contrast, 0.0005);
    EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, c.color), ContrastRatio(c.color, kWhite));
    EXPECT_EQ(ReadableOnWhite(c.color), c.kept ? c.color : kBlack);
  }
}

TEST(ReadableTextColorTest, ContrastRunsFromOneForEqualLuminanceToTwentyOne) {
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kBlack), 1.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(0xFF123456, 0xFF123456), 1.0);
}

// A button's designed text colour reads on a light face and not on a dark one.
TEST(ReadableTextColorTest, ReadingDependsOnTheBackground) {
  EXPECT_TRUE(ReadsOn(0xFF0000FF, 0xFFF0F0F0));
  EXPECT_FALSE(ReadsOn(0xFF0000FF, 0xFF202020));
}

}  // namespace
}  // namespace grafolin
