// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <utility>
#include <vector>

#include "drawn_window_test.h"
#include "picture_menu_choice.h"
#include "platform/widgets/qt_bridge.h"
#include "ui/Unit1.h"

namespace grafolin {
namespace {

// One key press and the description expected right after it; readout is UTF-8 and also labels the
// failure trace.
struct KeyPress {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* readout;
};

// Explore mode on the defaults, 2 1 -3 3, drawn as the window opens.
class ExploreModeTest : public DrawnWindowTest {
 protected:
  // Through the picture's menu, as a user without the key would.
  void ExploreFromTheMenu() { ChooseFromPictureMenu(form_, QString::fromUtf8("Prozkoumat graf")); }

  // Presses build on each other: each one starts where the last left the marker, so the order of
  // the list matters.
  void ExpectReadouts(const std::vector<KeyPress>& presses) {
    for (const KeyPress& press : presses) {
      SCOPED_TRACE(press.readout);
      QTest::keyClick(form_.obrazek, press.key, press.modifiers);
      EXPECT_EQ(Heard(QAccessible::Description), QString::fromUtf8(press.readout));
    }
  }

  // The deep copy keeps a snapshot that later painting on the canvas cannot change.
  QImage Raster() { return RasterImage(form_.obrazek->Picture().GetCanvas()).copy(); }
  QImage OnScreen() {
    // QImage equality also looks at the format, so the grab is brought to RGB32 before it is
    // compared with the raster.
    return form_.obrazek->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(ExploreModeTest, FromTheMenuTheKeysReadTheCurveAndEscGivesTheFocusBack) {
  // Focus is put in Edit2 first, so that the check after Esc shows it going back to where it was.
  form_.Edit2->setFocus(Qt::OtherFocusReason);
  ExploreFromTheMenu();
  EXPECT_EQ(QApplication::focusWidget(), form_.obrazek);
  EXPECT_EQ(Heard(QAccessible::Name), QString::fromUtf8("Graf, prozkoumávání"));
  EXPECT_EQ(Heard(QAccessible::Description), "x = 3; y = 9") << "starts at the right end";
  // The curve is y = x^2. Home goes to -3, Ctrl+Right and PageDown each go one tick right (-2,
  // then -1, then 0), Ctrl+Left and PageUp one tick left, and End goes to 3.
  ExpectReadouts({{Qt::Key_Home, {}, "x = -3; y = 9"},
                  {Qt::Key_Right, Qt::ControlModifier, "x = -2; y = 4"},
                  {Qt::Key_PageDown, {}, "x = -1; y = 1"},
                  {Qt::Key_Right, Qt::ControlModifier, "x = 0; y = 0"},
                  {Qt::Key_Left, Qt::ControlModifier, "x = -1; y = 1"},
                  {Qt::Key_PageUp, {}, "x = -2; y = 4"},
                  {Qt::Key_End, {}, "x = 3; y = 9"}});
  QTest::keyClick(form_.obrazek, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), form_.Edit2);
  EXPECT_FALSE(form_.obrazek->isEnabled()) << "outside explore mode the picture takes no input";
  EXPECT_EQ(Heard(QAccessible::Name), QString::fromUtf8("Graf"));
}

// Left and Right step single columns, whose x is the curve's own between the ticks.
TEST_F(ExploreModeTest, OneColumnStepsLeaveTheTicks) {
  QTest::keyClick(form_.Edit1, Qt::Key_F2);
  ASSERT_EQ(QApplication::focusWidget(), form_.obrazek);
  QTest::keyClick(form_.obrazek, Qt::Key_Home);
  QTest::keyClick(form_.obrazek, Qt::Key_Right);
  const QString oneRight = Heard(QAccessible::Description);
  // With x running from -3 to 3 over 657 columns, one column is about 6 / 656 = 0.009, so the
  // first step lands near -2.99. The prefix leaves the later digits open.
  EXPECT_TRUE(oneRight.startsWith("x = -2.9")) << oneRight.toStdString();
  QTest::keyClick(form_.obrazek, Qt::Key_Left);
  EXPECT_EQ(Heard(QAccessible::Description), "x = -3; y = 9");
}

TEST_F(ExploreModeTest, UpAndDownStepThroughTheGraphsSinceTheLastClear) {
  form_.Edit2->setText("0.5");
  form_.Edit1->setText("3");
  QTest::mouseClick(form_.Button1, Qt::LeftButton);
  QTest::keyClick(form_.Edit1, Qt::Key_F2);
  // The newest graph is read first: 0.5 · 3^3 = 13.5. Down goes to the older one at the same x,
  // 3^2 = 9; Home then moves along that older graph, and Up returns to the newer at x = -3, giving
  // -13.5.
  ExpectReadouts({{Qt::Key_End, {}, "x = 3; y = 13.5"},
                  {Qt::Key_Down, {}, "x = 3; y = 9"},
                  {Qt::Key_Home, {}, "x = -3; y = 9"},
                  {Qt::Key_Up, {}, "x = -3; y = -13.5"}});
}

TEST_F(ExploreModeTest, AClickMovesTheMarkerToTheColumnPointedAt) {
  QTest::keyClick(form_.Edit1, Qt::Key_F2);
  const auto clickAt = [this](QPoint point) {
    // The click goes to the native window, not straight to the picture, so Qt finds the widget
    // under the point as it does for a real mouse.
    QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {},
                      form_.obrazek->mapTo(&form_, point));
  };
  clickAt(QPoint(0, 5));
  EXPECT_EQ(Heard(QAccessible::Description), "x = -3; y = 9");
  // Width 657 gives column 328, the middle of 0 to 656, so x = 0. Row 5 is far from the curve
  // there, which shows that only the column counts.
  clickAt(QPoint(form_.obrazek->width() / 2, 5));
  EXPECT_EQ(Heard(QAccessible::Description), "x = 0; y = 0");
  EXPECT_EQ(QApplication::focusWidget(), form_.obrazek);
}

// The marker is the screen's alone: the raster, and so what is copied and saved, is untouched.
TEST_F(ExploreModeTest, TheMarkerIsPaintedOverTheViewNotIntoTheRaster) {
  const QImage before = Raster();
  QTest::keyClick(form_.Edit1, Qt::Key_F2);
  QTest::keyClick(form_.obrazek, Qt::Key_Home);
  EXPECT_NE(OnScreen(), before) << "no marker on the screen";
  EXPECT_EQ(Raster(), before);
  // Emptied first, so that an image found there can only come from the Ctrl+C below.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(form_.obrazek, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), before);
  QTest::keyClick(form_.obrazek, Qt::Key_Escape);
  EXPECT_EQ(OnScreen(), before) << "the marker stayed";
}

TEST_F(ExploreModeTest, FocusLeavingEndsItAndWithNothingDrawnItDoesNotStart) {
  QTest::keyClick(form_.Edit1, Qt::Key_F2);
  ASSERT_EQ(QApplication::focusWidget(), form_.obrazek);
  // Focus moves without Esc, and the picture must still be disabled and get its plain name back.
  form_.Edit4->setFocus(Qt::OtherFocusReason);
  EXPECT_FALSE(form_.obrazek->isEnabled());
  EXPECT_EQ(Heard(QAccessible::Name), QString::fromUtf8("Graf"));

  // Button4 clears the drawing, so F2 finds no graph to read and the focus has to stay in Edit1.
  QTest::mouseClick(form_.Button4, Qt::LeftButton);
  QTest::keyClick(form_.Edit1, Qt::Key_F2);
  EXPECT_EQ(QApplication::focusWidget(), form_.Edit1);
  EXPECT_FALSE(form_.obrazek->isEnabled());
}

}  // namespace
}  // namespace grafolin
