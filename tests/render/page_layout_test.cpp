// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "writers/page_layout.h"

namespace grafolin {
namespace {

// The picture keeps its size where the sheet has room for it and its caption, centred across
// at the top; where not, picture and caption shrink together, as far as the tighter side needs.
TEST(PageLayoutTest, PictureKeepsItsSizeOnTheSheetOrShrinksToFit) {
  const struct {
    const char* name;
    double areaWidth, areaHeight;
    double left, factor;
  } cases[] = {
      {"A4 at 96 dots per inch, with Qt's margins", 718, 1047, 30.5, 1},
      {"exactly as wide as the picture", 657, 1000, 0, 1},
      {"half as wide", 328.5, 1000, 0, 0.5},
      {"on a card: its height, half the picture and caption's, decides", 1000, 244.875, 335.75,
       0.5},
  };
  // Two caption lines at density 1: (2 + 0.5) line heights of 19.5 pixels, 48.75 pixels.
  const double caption = CaptionHeight(2, 1);
  EXPECT_DOUBLE_EQ(caption, 48.75);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlaceOnSheet place = PlaceOnPrintableArea(657, 441, caption, c.areaWidth, c.areaHeight);
    EXPECT_DOUBLE_EQ(place.factor, c.factor);
    EXPECT_DOUBLE_EQ(place.left, c.left);
    EXPECT_DOUBLE_EQ(place.top, 0);
  }
}

// A line goes a line and a half down from the last, at the caption's size, and a line too long
// for the picture's width, less half a size at either end, is set smaller to fit exactly.
TEST(PageLayoutTest, CaptionLinesShrinkOnlyWhereTheyWouldNotFit) {
  const std::vector<std::string> caption = {"short", std::string(200, 'w')};
  // Ten pixels a letter at any size of 13 pixels, in proportion at others.
  const auto advance = [](const std::string& line, double size) {
    return static_cast<double>(line.size()) * 10 * size / 13;
  };
  const double scale = 2;
  const std::vector<CaptionLine> lines = LayOutCaption(caption, 882, 1314, scale, advance);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0].size, 26);
  EXPECT_DOUBLE_EQ(lines[0].left, 13);
  EXPECT_DOUBLE_EQ(lines[0].baseline, 882 + 39);
  EXPECT_DOUBLE_EQ(lines[1].baseline, 882 + 78);
  EXPECT_DOUBLE_EQ(advance(caption[1], lines[1].size), 1314 - 26);
  EXPECT_DOUBLE_EQ(CaptionHeight(0, scale), 0) << "no caption, no room for it";
}

}  // namespace
}  // namespace grafolin
