// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <utility>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/widgets/qt_bridge.h"
#include "qt_printers.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace grafolin {
namespace {

// Checks how the main form takes its colours from the desktop palette. The palette belongs to the
// whole application, so each test saves it, sets one per case, builds fresh forms under it and
// puts the saved one back at the end. The checks are EXPECTs, which do not return on failure, so
// the restoring line is still reached.
TEST(PaletteTest, FirstLabelsTakeTheWindowTextColourOnlyWhenItReadsOnWhite) {
  const QPalette original = QApplication::palette();
  const std::pair<QColor, QColor> cases[] = {
      {QColor(0xFF, 0xFF, 0xFF), Qt::black},                 // a dark desktop's white text
      {QColor(0xAA, 0xAA, 0xAA), Qt::black},                 // light grey, contrast 2.3
      {QColor(0x76, 0x76, 0x76), QColor(0x76, 0x76, 0x76)},  // the lightest grey that reads
      {QColor(0x00, 0x00, 0x80), QColor(0x00, 0x00, 0x80)},  // navy
  };
  for (const auto& [windowText, labels] : cases) {
    SCOPED_TRACE(windowText.name().toStdString());
    QPalette palette = original;
    palette.setColor(QPalette::WindowText, windowText);
    QApplication::setPalette(palette);
    // Built after setPalette, so that the form starts with this case's colours.
    TForm2 about;
    TForm1 form(about);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    Picture expected(657, 441, ToColor(labels));
    // The reference graph is drawn directly from the same input and at the same size, so that only
    // the label colour can differ.
    DrawGraph(std::get<GraphInput>(ReadGraphInput("2", "1", "-3", "3")), 657, 441, expected);
    EXPECT_EQ(RasterImage(form.obrazek->Picture().GetCanvas()), RasterImage(expected.GetCanvas()));
  }
  QApplication::setPalette(original);
}

TEST(PaletteTest, ClearButtonKeepsItsDesignedBlackOnlyWhereItReadsOnTheButtonFace) {
  const QPalette original = QApplication::palette();
  struct Case {
    // expected is either black or the case's own themedText.
    QColor face, themedText, expected;
  };
  const Case cases[] = {
      {QColor(0xEF, 0xEF, 0xEF), QColor(0x20, 0x20, 0x20), Qt::black},  // a light desktop
      {QColor(0x35, 0x35, 0x35), Qt::white, Qt::white},                 // a dark theme
      {QColor(0x60, 0x60, 0x60), QColor(0xF0, 0xF0, 0xF0), QColor(0xF0, 0xF0, 0xF0)},  // 3.3:1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face.name().toStdString());
    QPalette palette = original;
    palette.setColor(QPalette::Button, c.face);
    palette.setColor(QPalette::ButtonText, c.themedText);
    QApplication::setPalette(palette);
    TForm2 about;
    TForm1 form(about);
    // The Active group is named because the form is not shown here, so its current group need not
    // be the active one.
    EXPECT_EQ(form.Button4->palette().color(QPalette::Active, QPalette::ButtonText), c.expected);
  }
  QApplication::setPalette(original);
}

}  // namespace
}  // namespace grafolin
