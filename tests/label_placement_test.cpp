// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/raster/builtin_font.h"
#include "platform/raster/picture_density.h"
#include "raster_view.h"

namespace grafolin {
namespace {

// Where each label's ink went, as the canvas reported its texts.
class LabelInk : public CanvasRecorder {
 public:
  struct Label {
    std::string text;
    PixelRect ink;
  };

  void Line(Point, Point, int) override {}
  void Fill(int, int, int, int, Color) override {}
  void Clear() override { labels.clear(); }
  void Text(Point topLeft, int, int, std::string_view text, int pixelSize, Color, Color) override {
    const BuiltinFont::InkBox box = BuiltinFont::Nearest(pixelSize).InkBounds(text);
    labels.push_back(
        {std::string(text),
         {topLeft.x + box.left, topLeft.y + box.top, box.right - box.left, box.bottom - box.top}});
  }

  std::vector<Label> labels;
};

int Scaled(int designed, double density) {
  return static_cast<int>(std::lround(designed * density));
}

// At every density a display may have, and for label texts short and long, each label shows
// whole and keeps clear of both axes: a label cut at the edge or struck through by an axis can
// read as another number.
TEST(LabelPlacementTest, EveryLabelIsWholeAndOffTheAxesAtEveryDensity) {
  SetDecimalSeparator(",");
  const struct {
    const char *n, *a, *Xmin, *Xmax;
  } graphs[] = {
      {"2", "1", "-3", "3"},                   // the default parabola: -9 at the bottom
      {"1", "1", "-1e9", "1e9"},               // Xmax "1e9"
      {"2", "6", "-1.5", "1.5"},               // Xmax "1.5", Ymin "-13,5"
      {"1", "1", "-123456", "123456"},         // six digits at the right edge
      {"1", "123456789012345678", "-1", "1"},  // Ymin "-1,23456789012346E17"
      {"3", "-0.5", "-10", "10"},              // Ymin "-500"
  };
  for (double density : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
    const int W = Scaled(kDesignedPictureWidth, density);
    const int H = Scaled(kDesignedPictureHeight, density);
    const int cx = W / 2, b = (H + 2) / 2;
    for (const auto& g : graphs) {
      LabelInk record;
      Picture picture(W, H, kBlack, density);
      picture.SetRecorder(&record);
      DrawGraph(std::get<GraphInput>(ReadGraphInput(g.n, g.a, g.Xmin, g.Xmax)), W, H, picture);
      ASSERT_EQ(record.labels.size(), 7u);
      for (const LabelInk::Label& label : record.labels) {
        SCOPED_TRACE(testing::Message() << "density " << density << ", Xmax " << g.Xmax
                                        << ", label \"" << label.text << "\" at " << label.ink);
        const PixelRect& ink = label.ink;
        EXPECT_GE(ink.left, 0);
        EXPECT_GE(ink.top, 0);
        EXPECT_LE(ink.Right(), W - 1);
        EXPECT_LE(ink.Bottom(), H - 1);
        // A pixel of white at least between the ink and either axis.
        EXPECT_TRUE(ink.Bottom() < b - 1 || ink.top > b + 1) << "horizontal axis at row " << b;
        EXPECT_TRUE(ink.Right() < cx - 1 || ink.left > cx + 1) << "vertical axis at column " << cx;
      }
    }
  }
}

// At the designed density a label that fits stays where it always was; one that would be cut
// moves left just far enough for its ink to end at the edge.
TEST(LabelPlacementTest, AtDensityOneOnlyCutLabelsMove) {
  SetDecimalSeparator(".");
  const int W = kDesignedPictureWidth, H = kDesignedPictureHeight;
  const struct {
    const char* Xmax;
    bool moves;
  } cases[] = {{"3", false},  {"9", false},  {"10", true},
               {"1.5", true}, {"1e9", true}, {"123456", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Xmax);
    LabelInk record;
    Picture picture(W, H);
    picture.SetRecorder(&record);
    DrawGraph(std::get<GraphInput>(ReadGraphInput("1", "1", std::string("-") + c.Xmax, c.Xmax)), W,
              H, picture);
    const BuiltinFont& font = BuiltinFont::Nearest(13);
    const BuiltinFont::InkBox box = font.InkBounds(c.Xmax);
    const PixelRect& ink = record.labels.at(1).ink;
    ASSERT_EQ(record.labels.at(1).text, c.Xmax);
    if (c.moves) {
      EXPECT_EQ(ink.Right(), W - 1);
    } else {
      EXPECT_EQ(ink.left, W - 14 + box.left);
    }
  }
}

}  // namespace
}  // namespace grafolin
