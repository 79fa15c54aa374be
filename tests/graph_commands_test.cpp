// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/draw_graph.h"
#include "core/graph_commands.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/raster/picture_density.h"

namespace grafolin {
namespace {

constexpr int W = kDesignedPictureWidth, H = kDesignedPictureHeight;

std::vector<std::uint32_t> PixelsOf(const Canvas& canvas) {
  return {canvas.Pixels(), canvas.Pixels() + canvas.Width() * canvas.Height()};
}

bool AllWhite(const Canvas& canvas) {
  const std::vector<std::uint32_t> pixels = PixelsOf(canvas);
  return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p == kWhite; });
}

class GraphCommandsTest : public testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator("."); }
  Picture picture_{W, H};
};

// Draw is ReadGraphInput then DrawGraph at the picture's size: the same pixels as calling them
// in turn, and the range the picture was labelled with.
TEST_F(GraphCommandsTest, DrawDrawsTheGraphOfTheTextsAtThePicturesSize) {
  const DrawOutcome outcome = DrawFromFields({"3", "0.5", "-2", "2"}, picture_);
  const auto* drawn = std::get_if<GraphDrawn>(&outcome);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->input.n, 3);
  EXPECT_EQ(drawn->input.XmaxText, "2");
  EXPECT_EQ(drawn->Ymax, Extended(4));

  Picture direct(W, H);
  DrawGraph(std::get<GraphInput>(ReadGraphInput("3", "0.5", "-2", "2")), W, H, direct);
  EXPECT_EQ(PixelsOf(picture_.GetCanvas()), PixelsOf(direct.GetCanvas()));
  EXPECT_TRUE(picture_.Visible());
}

// What stops a Draw, and what it leaves: a rejection or a fault in reading leaves the picture
// as it was (no raster made); a fault while drawing keeps what was drawn and names the graph.
TEST_F(GraphCommandsTest, RejectionsAndFaultsSayWhatStoppedTheDraw) {
  const DrawOutcome rejected = DrawFromFields({"2", "0", "-3", "3"}, picture_);
  ASSERT_TRUE(std::holds_alternative<InputRejection>(rejected));
  EXPECT_EQ(std::get<InputRejection>(rejected),
            std::get<InputRejection>(ReadGraphInput("2", "0", "-3", "3")));
  EXPECT_FALSE(picture_.HasRaster());

  const DrawOutcome unreadable = DrawFromFields({"2", "1e5000", "-3", "3"}, picture_);
  ASSERT_TRUE(std::holds_alternative<DrawStopped>(unreadable));
  EXPECT_EQ(std::get<DrawStopped>(unreadable).fault.Kind(), FloatFaultKind::Overflow);
  EXPECT_FALSE(std::get<DrawStopped>(unreadable).graph.has_value());
  EXPECT_FALSE(picture_.HasRaster());

  // About 2·10^27 ticks: counting them is the invalid operation, after the curve is drawn.
  const DrawOutcome cutShort = DrawFromFields({"1", "1e18", "-1e9", "1e9"}, picture_);
  ASSERT_TRUE(std::holds_alternative<DrawStopped>(cutShort));
  const DrawStopped& stopped = std::get<DrawStopped>(cutShort);
  EXPECT_EQ(stopped.fault.Kind(), FloatFaultKind::InvalidOperation);
  ASSERT_TRUE(stopped.graph.has_value());
  EXPECT_EQ(stopped.graph->input.n, 1);
  ASSERT_TRUE(picture_.HasRaster());
  EXPECT_FALSE(AllWhite(picture_.GetCanvas()));
  EXPECT_TRUE(picture_.Visible());
}

// The window's error box and the page's show a fault's message with a closing "." unless it
// ends in one or in a character that sorts before it; a non-ASCII letter sorts after it.
TEST(FaultBoxTextTest, AFullStopIsAddedUnlessTheMessageEndsInOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"Ends in a stop.", "Ends in a stop."},
      {"Ends in a comma,", "Ends in a comma,"},
      {"Ends in a bang!", "Ends in a bang!"},
      {"Ends in a letter z", "Ends in a letter z."},
      {"Přetečení", "Přetečení."},
      {"", "."},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(FaultBoxText(message), shown) << message;
}

// Clear whitens the whole raster, making it if nothing was drawn yet, and hides the picture
// until the next Draw, which starts from white.
TEST_F(GraphCommandsTest, ClearWhitensAndHidesUntilTheNextDraw) {
  Picture fresh(W, H);
  ClearPicture(fresh);
  ASSERT_TRUE(fresh.HasRaster());
  EXPECT_TRUE(AllWhite(fresh.GetCanvas()));
  EXPECT_FALSE(fresh.Visible());

  DrawFromFields({"2", "1", "-3", "3"}, picture_);
  ClearPicture(picture_);
  EXPECT_TRUE(AllWhite(picture_.GetCanvas()));
  EXPECT_FALSE(picture_.Visible());

  DrawFromFields({"1", "1", "-3", "3"}, picture_);
  Picture direct(W, H);
  DrawFromFields({"1", "1", "-3", "3"}, direct);
  EXPECT_TRUE(picture_.Visible());
  EXPECT_EQ(PixelsOf(picture_.GetCanvas()), PixelsOf(direct.GetCanvas()));
}

}  // namespace
}  // namespace grafolin
