#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/picture.h"

namespace grafolin {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels BlackPixels(const QImage& image) {
  Pixels black;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(0, 0, 0)) black.insert({x, y});
  return black;
}

TEST(PictureTest, RasterIsMadeWhiteOnFirstUseAndKept) {
  Picture picture(20, 10);
  EXPECT_FALSE(picture.HasRaster());
  Canvas& canvas = picture.GetCanvas();
  EXPECT_EQ(canvas.Image().size(), QSize(20, 10));
  EXPECT_EQ(canvas.Image().pixel(19, 9), qRgb(255, 255, 255));
  canvas.MoveTo(0, 0);
  canvas.LineTo(5, 0);
  picture.SetVisible(false);
  picture.SetVisible(true);
  EXPECT_EQ(&picture.GetCanvas(), &canvas);
  EXPECT_EQ(BlackPixels(picture.GetCanvas().Image()).size(), 5u);
}

TEST(CanvasTest, ThinLinesLeaveOutTheEndPixel) {
  const struct {
    const char* name;
    QPoint from, to;
    Pixels expected;
  } cases[] = {
      {"right", {1, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}}},
      {"left", {4, 1}, {1, 1}, {{4, 1}, {3, 1}, {2, 1}}},
      {"down", {2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
      {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {"shallow", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"nowhere", {2, 2}, {2, 2}, {}},
      {"clipped", {-2, 1}, {2, 1}, {{0, 1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(8, 8, Qt::black);
    canvas.MoveTo(c.from.x(), c.from.y());
    canvas.LineTo(c.to.x(), c.to.y());
    EXPECT_EQ(BlackPixels(canvas.Image()), c.expected);
    EXPECT_EQ(canvas.PenPos(), c.to);
  }
}

TEST(CanvasTest, WidePenIsCentredOnItsPath) {
  Canvas canvas(8, 8, Qt::black);
  canvas.SetPenWidth(3);
  canvas.MoveTo(2, 3);
  canvas.LineTo(4, 3);
  Pixels expected;
  for (int x = 1; x <= 4; ++x)
    for (int y = 2; y <= 4; ++y) expected.insert({x, y});
  EXPECT_EQ(BlackPixels(canvas.Image()), expected);
}

TEST(CanvasTest, TextSitsOnAnOpaqueBoxAndMovesThePen) {
  Canvas canvas(80, 40, Qt::red);
  canvas.SetFontSize(10);
  canvas.MoveTo(0, 10);
  canvas.LineTo(80, 10);  // to be covered by the box
  canvas.TextOut(5, 4, QStringLiteral("-9"));
  const QImage& image = canvas.Image();
  const int right = canvas.PenPos().x();
  EXPECT_GT(right, 5 + 8);
  EXPECT_EQ(canvas.PenPos().y(), 4);

  // The line shows only left and right of the box, and the glyphs are inside it.
  int inkLeft = 80, inkRight = -1, inkTop = 40, inkBottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 0, 0)) continue;
      inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
      inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
    }
  }
  EXPECT_GE(inkLeft, 5);
  EXPECT_LT(inkRight, right);
  EXPECT_GE(inkTop, 4);
  EXPECT_LT(inkBottom, 4 + 17);
  EXPECT_EQ(image.pixel(4, 10), qRgb(0, 0, 0));
  EXPECT_NE(image.pixel(5, 10), qRgb(0, 0, 0));
  EXPECT_NE(image.pixel(right - 1, 10), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(right, 10), qRgb(0, 0, 0));
}

TEST(CanvasTest, FillRectLeavesOutRightColumnAndBottomRow) {
  Canvas canvas(6, 6, Qt::black);
  canvas.SetPenWidth(3);
  canvas.MoveTo(0, 2);
  canvas.LineTo(6, 2);  // rows 1 to 3 black
  canvas.FillRect(0, 0, 4, 3);
  EXPECT_EQ(
      BlackPixels(canvas.Image()),
      (Pixels{{4, 1}, {5, 1}, {4, 2}, {5, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));
}

}  // namespace
}  // namespace grafolin
