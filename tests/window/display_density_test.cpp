// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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

double EnvironmentNumber(const char* name, double unset) {
  const QByteArray value = qgetenv(name);
  return value.isEmpty() ? unset : value.toDouble();
}

// CTest runs this suite at several values of QT_SCALE_FACTOR, the screen pixels per logical
// pixel, which Qt scales by itself; and with Qt's scaling turned off and a font DPI above 96,
// whose taller text the window's layout must follow on its own.
double ScaleFactorOfThisRun() {
  return EnvironmentNumber("QT_SCALE_FACTOR", 1.0);
}
double LayoutScaleOfThisRun() {
  return EnvironmentNumber("QT_FONT_DPI", 96.0) / 96.0;
}

int Scaled(int designed, double ratio) {
  return static_cast<int>(std::lround(designed * ratio));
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
  const double layout = LayoutScaleOfThisRun();
  const double ratio = ScaleFactorOfThisRun() * layout;
  TForm2 about;
  TForm1 form(about);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  const int W = Scaled(657, ratio);
  const int H = Scaled(441, ratio);
  EXPECT_EQ(form.obrazek->geometry(), QRect(Scaled(120, layout), Scaled(72, layout),
                                            Scaled(657, layout), Scaled(441, layout)))
      << "the control keeps its designed place, scaled by the layout where Qt does not scale";
  EXPECT_EQ(form.Button1->geometry(),
            QRect(Scaled(8, layout), Scaled(360, layout), Scaled(81, layout), Scaled(33, layout)));
  EXPECT_EQ(form.Button1->font().pixelSize(), Scaled(13, layout));
  // Its designed outer size less a typical desktop frame, in the controls' units, where the
  // screen has room for it; where it has not, the screen's free area less the window's frame,
  // which the platform knows here before the window is shown.
  const QSize designed(Scaled(794, layout) - 8, Scaled(568, layout) - 27);
  const QRect available = form.screen()->availableGeometry();
  const QSize frame = form.frameGeometry().size() - form.size();
  EXPECT_EQ(form.size(), designed.boundedTo(available.size() - frame));
  EXPECT_TRUE(available.contains(form.frameGeometry()));
  // Fitted into a smaller screen, the window opens on its form's top left with both bars at the
  // start of their tracks, and a bar moved on moves the form the same way.
  auto* area = form.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_FALSE(bar->invertedAppearance());
  }
  EXPECT_EQ(area->widget()->pos(), QPoint(0, 0));
  if (area->verticalScrollBar()->maximum() > 0) {
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_EQ(area->widget()->pos().y(), -area->verticalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(0);
  }
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  ASSERT_EQ(form.obrazek->Picture().Width(), W);
  ASSERT_EQ(form.obrazek->Picture().Height(), H);

  Picture expected(W, H, kBlack, ratio);
  DrawGraph(std::get<GraphInput>(ReadGraphInput("2", "1", "-3", "3")), W, H, expected);
  const QImage drawn = RasterImage(expected.GetCanvas());
  EXPECT_EQ(RasterImage(form.obrazek->Picture().GetCanvas()), drawn);

  // What the window's controls show, in screen pixels, holds the same pixels unscaled (the
  // whole client area, as scrolling would show it where the window is smaller); the control's
  // corner may fall half a screen pixel either way.
  QWidget* client = form.obrazek->parentWidget();
  const QImage screen = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(screen.width(), std::lround(client->width() * ScaleFactorOfThisRun()));
  const QPointF corner = QPointF(form.obrazek->pos()) * ScaleFactorOfThisRun();
  // The control spans whole logical pixels, so a column or row of the raster may lie past
  // its last screen pixel.
  const QImage visiblePart = drawn.copy(0, 0, W - 1, H - 1);
  EXPECT_TRUE(FindNear(screen, visiblePart, corner.toPoint()).has_value())
      << "the picture is not on the screen pixel for pixel";
  form.hide();
}

}  // namespace
}  // namespace grafolin
