// SPDX-License-Identifier: MIT
#include "drawn_window_test.h"

#include <QApplication>
#include <QTest>

namespace grafolin {

void DrawnWindowTest::SetUp() {
  form_.show();
  // Key presses and focus checks need an active window. A fatal failure in SetUp keeps the test
  // body from running on a window that never became active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  QTest::mouseClick(form_.Button1, Qt::LeftButton);
  ASSERT_TRUE(form_.obrazek->ShowsDrawing());
}

void DrawnWindowTest::TearDown() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  form_.hide();
}

QString DrawnWindowTest::Heard(QAccessible::Text kind) const {
  return QAccessible::queryAccessibleInterface(form_.obrazek)->text(kind);
}

}  // namespace grafolin
