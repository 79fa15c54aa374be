// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/raster/picture.h"
#include "raster_view.h"

namespace grafolin {
namespace {

// Checks that a picture makes its raster only when the canvas is first asked for, and keeps that
// canvas and its drawing through hiding and showing.
TEST(PictureTest, RasterIsMadeWhiteOnFirstUseAndKept) {
  Picture picture(20, 10);
  EXPECT_FALSE(picture.HasRaster());
  Canvas& canvas = picture.GetCanvas();
  EXPECT_EQ(canvas.Width(), 20);
  EXPECT_EQ(canvas.Height(), 10);
  EXPECT_EQ(canvas.Stride(), 20);
  EXPECT_EQ(canvas.Pixel(19, 9), kWhite);
  canvas.MoveTo(0, 0);
  canvas.LineTo(5, 0);
  picture.SetVisible(false);
  picture.SetVisible(true);
  EXPECT_EQ(&picture.GetCanvas(), &canvas);
  // Columns 0 to 5 are six pixels, so one end stays undrawn.
  EXPECT_EQ(BlackPixels(picture.GetCanvas()).size(), 5u);
}

}  // namespace
}  // namespace grafolin
