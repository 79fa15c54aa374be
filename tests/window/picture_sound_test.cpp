// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "modal_watcher.h"
#include "picture_menu_choice.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace grafolin {
namespace {

// The window where no sound server answers (the tests' main sees to it), with the defaults drawn.
class PictureSoundTest : public testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    QTest::mouseClick(form_.Button1, Qt::LeftButton);
    ASSERT_TRUE(form_.obrazek->ShowsDrawing());
  }

  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    form_.hide();
  }

  QString Heard(QAccessible::Text kind) const {
    return QAccessible::queryAccessibleInterface(form_.obrazek)->text(kind);
  }

  TForm2 about_;
  TForm1 form_{about_};
};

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
