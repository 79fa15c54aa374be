// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "raises_fault.h"
#include "raster_view.h"

namespace grafolin {
namespace {

// Draws whole graphs with DrawGraph and checks chosen pixels, with cx and b as the column and row
// where the axes cross. The expected places follow from scaling the input's range to the picture.
// The fault tests also pin down the order of the work: the range is computed before the picture is
// touched, then come labels and axes, then the curve, then horizontal and finally vertical ticks,
// and a fault keeps what was drawn before it.
constexpr int W = 657, H = 441, cx = 328, b = 221;
// The first graph's labels take the window-text colour; red tells them apart from the lines.
constexpr Color kRed = RgbColor(255, 0, 0);
constexpr Color kWindowText = kRed;

GraphInput Input(const char* n, const char* a, const char* Xmin, const char* Xmax) {
  // std::get throws if the reader returned something other than a graph's input, so a mistyped
  // test input fails here and not in the drawing.
  return std::get<GraphInput>(ReadGraphInput(n, a, Xmin, Xmax));
}

class DrawGraphTest : public testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(","); }

  // Draws onto the fixture's one picture without clearing it, so a second call in the same test
  // adds to the first. The reference returned is to that picture's canvas.
  const Canvas& Draw(const GraphInput& input) {
    DrawGraph(input, W, H, picture_);
    return picture_.GetCanvas();
  }

  Picture picture_{W, H, kWindowText};
};

TEST_F(DrawGraphTest, DefaultParabolaAxesAndTicks) {
  const Canvas& image = Draw(Input("2", "1", "-3", "3"));
  EXPECT_TRUE(picture_.Visible());

  // Stops at W - 2 because the axis leaves out its end pixel in the last column. That pixel is
  // black here only thanks to the tick for 3.
  for (int x = 0; x <= W - 2; ++x) EXPECT_EQ(image.Pixel(x, b), kBlack) << "axis column " << x;
  for (int y = 0; y <= H - 1; ++y) EXPECT_EQ(image.Pixel(cx, y), kBlack) << "axis row " << y;

  // The integers are 328 / 3 = 109.33 columns apart, and their distance from cx loses its
  // fraction: 2 is at 328 + 218 = 546 and -2 at 328 - 218 = 110.
  for (int column : {0, 110, 219, 328, 437, 546, 656}) {
    SCOPED_TRACE(testing::Message() << "horizontal tick at column " << column);
    for (int y = b - 3; y <= b + 2; ++y) EXPECT_EQ(image.Pixel(column, y), kBlack) << y;
    // At cx the other axis runs on past the tick, so the pixels beyond it are black there.
    if (column != cx) {
      EXPECT_NE(image.Pixel(column, b - 4), kBlack);
      EXPECT_NE(image.Pixel(column, b + 3), kBlack);
    }
  }
  // The ticks for -8 to 9, at distances of 221 / 9 = 24.56 rows cut to whole rows: 8 is at 221 -
  // 196 = 25. The one for -9 would be at row 442, below the last row of the picture.
  for (int row :
       {417, 392, 368, 343, 319, 294, 270, 245, 221, 197, 172, 148, 123, 99, 74, 50, 25, 0}) {
    SCOPED_TRACE(testing::Message() << "vertical tick at row " << row);
    for (int x = cx - 3; x <= cx + 2; ++x) EXPECT_EQ(image.Pixel(x, row), kBlack) << x;
    if (row != b) {
      EXPECT_NE(image.Pixel(cx - 4, row), kBlack);
      EXPECT_NE(image.Pixel(cx + 3, row), kBlack);
    }
  }
  // Between the ticks the axis is one pixel thick.
  EXPECT_NE(image.Pixel(55, b - 1), kBlack);
  EXPECT_NE(image.Pixel(cx + 1, 12), kBlack);

  // Column 164 is x = -1.5, where the parabola is 2.25; 2.25 * 221 / 9 = 55.25 rows above row 221
  // is row 166.
  for (auto [column, row] : {std::pair{0, 0}, {164, 166}, {328, 221}, {500, 160}, {656, 0}}) {
    EXPECT_EQ(image.Pixel(column, row), kBlack) << "curve at column " << column;
  }
  EXPECT_NE(image.Pixel(164, 162), kBlack);
  EXPECT_NE(image.Pixel(164, 170), kBlack);
}

TEST_F(DrawGraphTest, LabelsSitInTheirCells) {
  const Canvas& image = Draw(Input("2", "1", "-3", "3"));
  const struct {
    const char* text;
    Point corner;
  } labels[] = {{"-3", {5, 226}},  {"3", {643, 226}}, {"-9", {338, 425}}, {"9", {338, 2}},
                {"0", {333, 226}}, {"x", {643, 203}}, {"y", {318, 1}}};
  for (const auto& label : labels) {
    SCOPED_TRACE(label.text);
    // Allows 9 pixels for each character, an upper limit for the label's ink.
    const int cellWidth = 9 * static_cast<int>(std::strlen(label.text));
    // Searches a margin around the cell as well, so that ink outside it is found and fails the
    // checks below. Looking for red ignores axes, ticks and curve.
    const PixelRect ink =
        Ink(image, {label.corner.x - 6, label.corner.y - 6, cellWidth + 12, 30}, kRed);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, label.corner.x);
    EXPECT_LE(ink.left, label.corner.x + 3);
    EXPECT_GE(ink.top, label.corner.y);
    EXPECT_LE(ink.top, label.corner.y + 8);
    EXPECT_LT(ink.Bottom(), label.corner.y + 17);
    EXPECT_LT(ink.Right(), label.corner.x + cellWidth);
  }
}

TEST_F(DrawGraphTest, SecondGraphDrawsOverTheFirstInBlack) {
  Draw(Input("2", "1", "-3", "3"));
  const Canvas& image = Draw(Input("3", "1", "-3", "3"));
  EXPECT_EQ(image.Pixel(164, 166), kBlack) << "the parabola stays";
  // At x = -1.5 the cubic is -3.375 in a range of 27, which is 27.6 rows below row 221.
  EXPECT_EQ(image.Pixel(164, 249), kBlack) << "the cubic is added";
  // Every label box is now at least as wide as before, so nothing red survives.
  EXPECT_TRUE(Ink(image, WholeRaster(image), kRed).Empty());
  EXPECT_FALSE(Ink(image, PixelRect{338, 425, 30, 16}, kBlack).Empty()) << "-27";
  EXPECT_FALSE(Ink(image, PixelRect{338, 2, 20, 16}, kBlack).Empty()) << "27";
}

// A constant lies on the edge of its range; its whole 3-pixel line stays in the picture, on the
// top rows for a > 0 and the bottom rows for a < 0.
TEST_F(DrawGraphTest, ConstantGraphIsAWholeThickLineAtTheTopOrBottom) {
  const struct {
    const char* a;
    int firstRow;
  } cases[] = {{"1", 0}, {"-1", H - 3}, {"2.5", 0}, {"-1e-300", H - 3}};
  for (const auto& c : cases) {
    Picture fresh(W, H);
    DrawGraph(Input("0", c.a, "-3", "3"), W, H, fresh);
    const Canvas& image = fresh.GetCanvas();
    // Includes one row on either side of the line, to show that it is exactly three rows thick.
    // Rows outside the picture are skipped, since the line touches its edge.
    for (int y = c.firstRow - 1; y <= c.firstRow + 3; ++y) {
      if (y < 0 || y >= H) continue;
      const bool inLine = y >= c.firstRow && y < c.firstRow + 3;
      EXPECT_EQ(image.Pixel(100, y) == kBlack, inLine) << "a = " << c.a << ", row " << y;
    }
    EXPECT_GE(CountInRow(image, c.firstRow + 1, kBlack), W - 1) << "a = " << c.a;
  }
}

// On paper the pens and the ticks keep the size the design gives them at 96 dots per inch, so
// at density 3 they are three times the design's pixels, as the PDF draws them; on a screen of
// that density they stay as the design draws them. A constant's thick line stays whole in the
// picture on either.
TEST(DrawGraphOnPaperTest, PensAndTicksGrowWithTheDensityOnPaperOnly) {
  constexpr int kW = 3 * W, kH = 3 * H, kCentre = kW / 2, kAxis = (kH + 2) / 2;
  const struct {
    Medium medium;
    int axisPen;
    int curvePen;
    int tickReach;
  } cases[] = {{Medium::kScreen, 1, 3, 3}, {Medium::kPaper, 3, 9, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.medium == Medium::kPaper ? "on paper" : "on a screen");
    Picture line(kW, kH, kBlack, 3, c.medium);
    DrawGraph(Input("1", "1", "-3", "3"), kW, kH, line);
    const Canvas& image = line.GetCanvas();
    // Between the first two ticks, the horizontal axis alone.
    int axisRows = 0;
    for (int y = kAxis - 10; y <= kAxis + 10; ++y) axisRows += image.Pixel(kW / 12, y) == kBlack;
    EXPECT_EQ(axisRows, c.axisPen);
    // Above the axis in the left half only the horizontal ticks are drawn: the line y = x lies
    // below it there.
    int top = kAxis;
    for (int y = kAxis; y >= 0; --y) {
      if (!Ink(image, PixelRect{0, y, kCentre - 30, 1}, kBlack).Empty()) top = y;
    }
    EXPECT_EQ(top, kAxis - c.tickReach - c.axisPen / 2);

    Picture constant(kW, kH, kBlack, 3, c.medium);
    DrawGraph(Input("0", "1", "-3", "3"), kW, kH, constant);
    for (int y = 0; y <= c.curvePen; ++y) {
      EXPECT_EQ(constant.GetCanvas().Pixel(100, y) == kBlack, y < c.curvePen) << "row " << y;
    }
  }
}

TEST_F(DrawGraphTest, NarrowRangeHasOneHorizontalTick) {
  const Canvas& image = Draw(Input("2", "1", "-0.5", "0.5"));
  // Zero is the only integer in the range, so the only tick is at cx. Within these 23 columns on
  // either side the parabola rises by about one row, so it cannot reach row b - 3 itself.
  for (int x = 305; x <= 351; ++x) {
    EXPECT_EQ(image.Pixel(x, b - 3) == kBlack, x == cx) << x;
  }
  EXPECT_NE(image.Pixel(W - 1, b), kBlack) << "the axis stops a pixel short of the edge";
}

TEST_F(DrawGraphTest, HugeRangesMarkEveryTickPosition) {
  // 2 x 10^10 integers each way, far past 32 bits: every column and row gets its tick.
  const Canvas& image = Draw(Input("1", "1", "-1e10", "1e10"));
  // The ticks stand side by side and form a solid band, which also fills the last column that the
  // axis leaves out.
  for (int y = b - 3; y <= b + 2; ++y) EXPECT_EQ(CountInRow(image, y, kBlack), W) << y;
  for (int x = cx - 3; x <= cx + 2; ++x) EXPECT_EQ(CountInColumn(image, x, kBlack), H) << x;

  Picture other(W, H);
  DrawGraph(Input("1", "1e18", "-1", "1"), W, H, other);
  EXPECT_EQ(CountInColumn(other.GetCanvas(), cx - 3, kBlack), H);
}

TEST_F(DrawGraphTest, FaultInTheRangeLeavesThePictureUntouched) {
  // Hidden beforehand, so that the check below would notice a picture shown too early. The square
  // of 1e2500 is 1e5000, which overflows while the range is computed.
  picture_.SetVisible(false);
  EXPECT_TRUE(
      RaisesFault(FloatFaultKind::Overflow, [&] { Draw(Input("2", "1", "-1e2500", "1e2500")); }));
  EXPECT_FALSE(picture_.Visible());
  EXPECT_FALSE(picture_.HasRaster());
}

TEST_F(DrawGraphTest, FaultInTheCurveLeavesLabelsAndAxes) {
  for (const char* a : {"1e5120", "-1e5120"}) {
    SCOPED_TRACE(a);
    Picture picture(W, H, kWindowText);
    EXPECT_TRUE(RaisesFault(FloatFaultKind::InvalidOperation,
                            [&] { DrawGraph(Input("2", a, "-3", "3"), W, H, picture); }));
    const Canvas& image = picture.GetCanvas();
    EXPECT_TRUE(picture.Visible());
    EXPECT_FALSE(Ink(image, PixelRect{338, 425, 40, 16}, kRed).Empty()) << "-INF";
    EXPECT_FALSE(Ink(image, PixelRect{338, 2, 40, 16}, kRed).Empty()) << "INF";
    // The axes and nothing else are black.
    EXPECT_EQ(CountInRow(image, b, kBlack), W - 1);
    EXPECT_EQ(CountInColumn(image, cx, kBlack), H);
    EXPECT_EQ(Ink(image, WholeRaster(image), kBlack), (PixelRect{0, 0, W - 1, H}));
    // This quarter ends just short of both axes, and the labels are red, so black here could only
    // come from the curve.
    EXPECT_EQ(Ink(image, PixelRect{0, 0, cx, b}, kBlack), PixelRect{}) << "top left quarter";
  }
  // Xmax^n underflows to 0, so the curve divides 0 by 0.
  EXPECT_TRUE(RaisesFault(FloatFaultKind::InvalidOperation,
                          [&] { Draw(Input("20000", "1", "-0.5", "0.5")); }));
  EXPECT_EQ(Ink(picture_.GetCanvas(), PixelRect{0, 0, cx, b}, kBlack), PixelRect{});
}

TEST_F(DrawGraphTest, FaultInTheTicksLeavesWhatCameBefore) {
  // Xmax of 10^19 is past 2^63: the curve is drawn, no tick is.
  EXPECT_TRUE(RaisesFault(FloatFaultKind::InvalidOperation,
                          [&] { Draw(Input("1", "1", "-1e19", "1e19")); }));
  const Canvas& image = picture_.GetCanvas();
  // Column 100 is 228 left of cx, and 228 * 221 / 328 = 153.6 rows below row 221 is row 375.
  EXPECT_EQ(image.Pixel(100, 375), kBlack) << "the curve";
  // Not zero, because the vertical axis and the thick curve still cross this row; with ticks at
  // every column it would be full.
  EXPECT_LT(CountInRow(image, b - 3, kBlack), 8) << "no horizontal ticks";
  EXPECT_LT(CountInColumn(image, cx - 3, kBlack), 8) << "no vertical ticks";

  // A vertical range past 2^63: the horizontal ticks are drawn, the vertical ones are not.
  Picture second(W, H);
  EXPECT_TRUE(RaisesFault(FloatFaultKind::InvalidOperation,
                          [&] { DrawGraph(Input("1", "1e19", "-1", "1"), W, H, second); }));
  const Canvas& secondImage = second.GetCanvas();
  // The horizontal range is -1 to 1, so its three ticks stand at the two edges and at the centre.
  for (int column : {0, cx, W - 1}) EXPECT_EQ(secondImage.Pixel(column, b - 3), kBlack);
  EXPECT_LT(CountInColumn(secondImage, cx - 3, kBlack), 8);
}

}  // namespace
}  // namespace grafolin
