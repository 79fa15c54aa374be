// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/widgets/qt_bridge.h"
#include "qt_printers.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace grafolin {
namespace {

// CTest runs this suite at several values of QT_SCALE_FACTOR, the screen pixels per logical
// pixel; on the offscreen platform that is the whole display ratio.
double ScaleFactorOfThisRun() {
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// Where the image appears within the screen pixels, searched near where it is expected.
std::optional<QPoint> FindNear(const QImage& screen, const QImage& image, QPoint expected) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint at = expected + QPoint(dx, dy);
      if (screen.copy(QRect(at, image.size())) == image) return at;
    }
  }
  return std::nullopt;
}

TEST(DisplayDensityTest, PictureIsDrawnAndShownAtTheScreensPixels) {
  SetDecimalSeparator(",");
  const double ratio = ScaleFactorOfThisRun();
  TForm2 about;
  TForm1 form(about);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  const int W = static_cast<int>(std::lround(657 * ratio));
  const int H = static_cast<int>(std::lround(441 * ratio));
  EXPECT_EQ(form.obrazek->geometry(), QRect(120, 72, 657, 441)) << "the control keeps its place";
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  ASSERT_EQ(form.obrazek->Picture().Width(), W);
  ASSERT_EQ(form.obrazek->Picture().Height(), H);

  Picture expected(W, H, kBlack, ratio);
  DrawGraph(std::get<GraphInput>(ReadGraphInput("2", "1", "-3", "3")), W, H, expected);
  const QImage drawn = RasterImage(expected.GetCanvas());
  EXPECT_EQ(RasterImage(form.obrazek->Picture().GetCanvas()), drawn);

  // What the window shows, in screen pixels, holds the same pixels unscaled; the control's
  // corner may fall half a screen pixel either way.
  const QImage screen = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(screen.width(), std::lround(form.width() * ratio));
  const QPointF corner = QPointF(form.obrazek->mapTo(&form, QPoint(0, 0))) * ratio;
  // The control spans whole logical pixels, so a column or row of the raster may lie past
  // its last screen pixel.
  const QImage visiblePart = drawn.copy(0, 0, W - 1, H - 1);
  EXPECT_TRUE(FindNear(screen, visiblePart, corner.toPoint()).has_value())
      << "the picture is not on the screen pixel for pixel";
  form.hide();
}

}  // namespace
}  // namespace grafolin
