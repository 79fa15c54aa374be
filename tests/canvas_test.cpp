// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/builtin_font.h"
#include "raster_view.h"

namespace grafolin {
namespace {

TEST(CanvasTest, ThinLinesLeaveOutTheEndPixel) {
  const struct {
    const char* name;
    Point from, to;
    Pixels expected;
  } cases[] = {
      {"right", {1, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}}},
      {"left", {4, 1}, {1, 1}, {{4, 1}, {3, 1}, {2, 1}}},
      {"down", {2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
      {"up", {2, 3}, {2, 0}, {{2, 3}, {2, 2}, {2, 1}}},
      {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {"shallow", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"nowhere", {2, 2}, {2, 2}, {}},
      {"clipped", {-2, 1}, {2, 1}, {{0, 1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(8, 8, kBlack);
    canvas.MoveTo(c.from.x, c.from.y);
    canvas.LineTo(c.to.x, c.to.y);
    EXPECT_EQ(BlackPixels(canvas), c.expected);
    EXPECT_EQ(canvas.PenPos(), c.to);
  }
}

TEST(CanvasTest, WidePenIsCentredOnItsPath) {
  Canvas canvas(8, 8, kBlack);
  canvas.SetPenWidth(3);
  canvas.MoveTo(2, 3);
  canvas.LineTo(4, 3);
  Pixels expected;
  // The path is columns 2 and 3, as the end at 4 is left out. A pen of 3 adds one pixel on every
  // side of it, which gives columns 1 to 4 and rows 2 to 4.
  for (int x = 1; x <= 4; ++x)
    for (int y = 2; y <= 4; ++y) expected.insert({x, y});
  EXPECT_EQ(BlackPixels(canvas), expected);
}

TEST(CanvasTest, TextSitsOnAnOpaqueBoxAndMovesThePen) {
  constexpr Color kRed = RgbColor(255, 0, 0);
  Canvas canvas(80, 40, kRed);
  canvas.SetFontSize(10);
  canvas.MoveTo(0, 10);
  canvas.LineTo(80, 10);  // to be covered by the box
  canvas.TextOut(5, 4, "-9");
  // TextOut leaves the pen at the top-right corner of the box, so this is the first column the box
  // does not cover.
  const int right = canvas.PenPos().x;
  EXPECT_GT(right, 5 + 8);
  EXPECT_EQ(canvas.PenPos().y, 4);

  // The line shows only left and right of the box, and the glyphs are inside it.
  const PixelRect ink = Ink(canvas, WholeRaster(canvas), kRed);
  EXPECT_GE(ink.left, 5);
  EXPECT_LT(ink.Right(), right);
  EXPECT_GE(ink.top, 4);
  EXPECT_LT(ink.Bottom(), 4 + canvas.Font().CellHeight());
  // Row 10 lies within the box's rows. The line survives at column 4 and at right, but not at 5 or
  // right - 1: the box includes its left column and excludes its right one.
  EXPECT_EQ(canvas.Pixel(4, 10), kBlack);
  EXPECT_NE(canvas.Pixel(5, 10), kBlack);
  EXPECT_NE(canvas.Pixel(right - 1, 10), kBlack);
  EXPECT_EQ(canvas.Pixel(right, 10), kBlack);
}

// What a face that keeps its own copy of the raster brings up to date.
TEST(CanvasTest, ChangedRowsAreThoseDrawnOnSinceTheLastTake) {
  Canvas canvas(8, 8, kBlack);
  const auto take = [&canvas] {
    const Canvas::RowSpan rows = canvas.TakeChangedRows();
    return std::pair(rows.first, rows.end);
  };
  EXPECT_EQ(take(), std::pair(0, 8)) << "a new raster is all new";
  EXPECT_EQ(take(), std::pair(0, 0));
  canvas.SetPenWidth(3);
  canvas.MoveTo(2, 5);
  canvas.LineTo(2, 2);  // rows 5 to 3, the pen reaching one further each way
  canvas.MoveTo(-9, 1);
  canvas.LineTo(-2, 1);  // wholly left of the raster
  EXPECT_EQ(take(), std::pair(2, 7));
  canvas.FillRect(0, 6, 1, 20);
  canvas.FillRect(0, 0, 1, 1);
  EXPECT_EQ(take(), std::pair(0, 8));
  canvas.FillRect(0, 3, 0, 5);  // no column
  EXPECT_EQ(take(), std::pair(0, 0));
}

// CoverTexts whitens the box of every text since the last Clear, with the glyph pixels that
// stray out of it ("J" reaches a column left of its cell), and nothing else.
TEST(CanvasTest, CoverTextsWhitensEveryTextSinceTheLastClear) {
  constexpr Color kRed = RgbColor(255, 0, 0);
  Canvas canvas(60, 40, kRed);
  canvas.SetFontSize(10);
  canvas.TextOut(30, 20, "1234");
  canvas.Clear();
  canvas.TextOut(5, 4, "1");
  canvas.TextOut(5, 4, "10");  // a wider text over it: the one box is kept
  canvas.TextOut(40, 4, "J");
  canvas.TextOut(-3, 20, "7");  // cut at the edge
  ASSERT_LT(Ink(canvas, {30, 0, 30, 20}, kRed).left, 40) << "J's ink strays left of its cell";
  canvas.MoveTo(0, 10);
  canvas.LineTo(60, 10);  // crosses the first box

  struct Fills : CanvasRecorder {
    void Line(Point, Point, int) override {}
    void Text(Point, int, int, std::string_view, int, Color, Color) override {}
    void Fill(int left, int top, int right, int bottom, Color) override {
      boxes.push_back({left, top, right - left, bottom - top});
    }
    void Clear() override {}
    std::vector<PixelRect> boxes;
  } fills;
  canvas.SetRecorder(&fills);
  canvas.CoverTexts();
  const BuiltinFont& font = canvas.Font();
  const int cell = font.CellHeight();
  EXPECT_EQ(fills.boxes, (std::vector<PixelRect>{{5, 4, font.TextWidth("10"), cell},
                                                 {39, 4, 1 + font.TextWidth("J"), cell},
                                                 {0, 20, font.TextWidth("7") - 3, cell}}));
  EXPECT_TRUE(Ink(canvas, WholeRaster(canvas), kRed).Empty());
  EXPECT_EQ(canvas.Pixel(4, 10), kBlack);
  EXPECT_NE(canvas.Pixel(5, 10), kBlack);
  EXPECT_EQ(canvas.Pixel(59, 10), kBlack);
}

TEST(CanvasTest, FillRectLeavesOutRightColumnAndBottomRow) {
  Canvas canvas(6, 6, kBlack);
  canvas.SetPenWidth(3);
  canvas.MoveTo(0, 2);
  canvas.LineTo(6, 2);  // rows 1 to 3 black
  // Whitens columns 0 to 3 of rows 0 to 2. Of the black rows 1 to 3 that leaves columns 4 and 5 in
  // rows 1 and 2, and the whole of row 3.
  canvas.FillRect(0, 0, 4, 3);
  EXPECT_EQ(
      BlackPixels(canvas),
      (Pixels{{4, 1}, {5, 1}, {4, 2}, {5, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));
}

// What a vector writer sees: each operation once, with the pen, font and colours in force.
TEST(CanvasTest, RecorderHearsEveryOperationInOrder) {
  // Turns each call into one string, so a single comparison covers order, count and arguments. The
  // text's size is logged just as sized or empty, since its numbers depend on the font's glyphs.
  struct Log : CanvasRecorder {
    std::vector<std::string> entries;
    void Line(Point from, Point to, int penWidth) override {
      entries.push_back("line " + std::to_string(from.x) + "," + std::to_string(from.y) + " " +
                        std::to_string(to.x) + "," + std::to_string(to.y) + " w" +
                        std::to_string(penWidth));
    }
    void Text(Point topLeft, int width, int height, std::string_view text, int pixelSize,
              Color textColor, Color boxColor) override {
      entries.push_back("text " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y) +
                        " " + std::string(text) + " " + std::to_string(pixelSize) +
                        (width > 0 && height > 0 ? " sized" : " empty") +
                        (textColor == kBlack && boxColor == kWhite ? " black on white" : ""));
    }
    void Fill(int left, int top, int right, int bottom, Color color) override {
      entries.push_back("fill " + std::to_string(left) + "," + std::to_string(top) + " " +
                        std::to_string(right) + "," + std::to_string(bottom) +
                        (color == kWhite ? " white" : ""));
    }
    void Clear() override { entries.push_back("clear"); }
  } log;
  // Declared after the log, so the canvas is destroyed first and does not outlive the recorder it
  // points to.
  Canvas canvas(20, 20, kBlack);
  canvas.SetRecorder(&log);
  canvas.SetFontSize(10);
  canvas.TextOut(1, 2, "x");
  canvas.SetPenWidth(3);
  canvas.MoveTo(0, 5);
  canvas.LineTo(9, 5);
  canvas.FillRect(0, 0, 20, 20);
  canvas.Clear();
  // The font size arrives as 13, the size really drawn, not the 10 asked for. MoveTo makes no
  // entry, and the line is reported with its full end point although that pixel is not marked.
  EXPECT_EQ(log.entries,
            (std::vector<std::string>{"text 1,2 x 13 sized black on white", "line 0,5 9,5 w3",
                                      "fill 0,0 20,20 white", "clear"}));
}

// The palette the raster's bytes index: white first, each colour added when first drawn and
// kept at its index, up to 256; the 257th colour turns the raster into 32-bit colours, every
// pixel keeping its colour.
TEST(CanvasTest, PaletteTakesColoursInTheOrderDrawnUpTo256) {
  const struct {
    const char* name;
    int colors;  // drawn one a pixel, left to right, then the first again
    std::size_t paletteSize;
    bool indexed;
  } cases[] = {
      {"white only", 0, 1, true},
      {"white drawn again adds nothing", 1, 1, true},
      {"three", 3, 3, true},
      {"a full palette", 256, 256, true},
      {"one colour past it", 257, 256, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(300, 2, kBlack);
    const auto colorOf = [](int i) { return i == 0 ? kWhite : RgbColor(i & 0xFF, i >> 8, 7); };
    for (int i = 0; i <= c.colors; ++i) {
      canvas.SetBrushColor(colorOf(i % std::max(c.colors, 1)));
      canvas.FillRect(i, 0, i + 1, 1);
    }
    EXPECT_EQ(canvas.Colors().Colors().size(), c.paletteSize);
    EXPECT_EQ(canvas.Indices() != nullptr, c.indexed);
    EXPECT_EQ(canvas.DirectColors() == nullptr, c.indexed);
    for (int i = 0; i < c.colors; ++i) {
      EXPECT_EQ(canvas.Pixel(i, 0), colorOf(i)) << i;
      if (c.indexed) {
        EXPECT_EQ(canvas.Indices()[i], i) << "in the order drawn";
      }
    }
    EXPECT_EQ(canvas.Pixel(c.colors, 0), colorOf(0)) << "the first colour again";
    EXPECT_EQ(canvas.Pixel(299, 1), kWhite);
  }
}

}  // namespace
}  // namespace grafolin
