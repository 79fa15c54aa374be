// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "drawn_window_test.h"
#include "modal_watcher.h"
#include "picture_menu_choice.h"
#include "ui/Unit1.h"

namespace grafolin {
namespace {

// The window where no sound server answers (the tests' main sees to it), with the defaults drawn.
using PictureSoundTest = DrawnWindowTest;

// The first play asked for says why nothing is heard, and explore mode waits through the box;
// after it neither H, nor the steps' tones, nor the menu's item opens another.
TEST_F(PictureSoundTest, WithoutASoundServerOneBoxSaysSoAndExploringGoesOn) {
  QTest::keyClick(form_.Edit1, Qt::Key_F2);
  QTest::keyClick(form_.obrazek, Qt::Key_Home);
  QString told;
  {
    ModalWatcher box([&](QWidget* modal) {
      if (auto* shown = qobject_cast<QMessageBox*>(modal)) told = shown->text();
      modal->close();
    });
    QTest::keyClick(form_.obrazek, Qt::Key_H);
    ASSERT_TRUE(box.Acted());
  }
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  EXPECT_EQ(told,
            QString::fromUtf8("Zvuk nelze přehrát: není k dispozici žádné zvukové zařízení."));
  EXPECT_EQ(QApplication::focusWidget(), form_.obrazek);
  EXPECT_EQ(Heard(QAccessible::Name), QString::fromUtf8("Graf, prozkoumávání"));

  ModalWatcher none = ModalWatcher::ClosingAny();
  QTest::keyClick(form_.obrazek, Qt::Key_H);
  QTest::keyClick(form_.obrazek, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Heard(QAccessible::Description), "x = -2; y = 4");
  QTest::keyClick(form_.obrazek, Qt::Key_Space);
  EXPECT_EQ(QApplication::focusWidget(), form_.obrazek) << "Space left explore mode";
  QTest::keyClick(form_.obrazek, Qt::Key_Escape);
  EXPECT_NE(QApplication::focusWidget(), form_.obrazek);
  ChooseFromPictureMenu(form_, QString::fromUtf8("Přehrát graf"));
  EXPECT_FALSE(none.Acted());
}

}  // namespace
}  // namespace grafolin
