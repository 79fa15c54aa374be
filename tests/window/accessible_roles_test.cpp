// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMessageBox>
#include <QTest>

#include "modal_watcher.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace grafolin {
namespace {

QAccessible::Role RoleOf(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->role();
}

// The roles a screen reader announces the windows and the picture with (the desktop bridge
// turns them into frame, dialog, image and alert), and whether the picture is there to read.
TEST(AccessibleRolesTest, WindowsPictureAndBoxesHaveTheirRoles) {
  TForm2 about;
  TForm1 form(about);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(RoleOf(&form), QAccessible::Window);
  EXPECT_EQ(RoleOf(&about), QAccessible::Dialog);
  EXPECT_EQ(RoleOf(form.obrazek), QAccessible::Graphic);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(form.obrazek)->state().disabled);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form.obrazek)->text(QAccessible::Name), "Graf");

  QAccessible::Role boxRole = QAccessible::NoRole;
  QWidget* boxParent = nullptr;
  ModalWatcher watcher([&](QWidget* box) {
    boxRole = RoleOf(box);
    boxParent = box->parentWidget();
    QTest::keyClick(box, Qt::Key_N);
  });
  form.close();
  EXPECT_TRUE(watcher.Acted());
  EXPECT_EQ(boxRole, QAccessible::AlertMessage);
  EXPECT_EQ(boxParent, &form) << "the confirmation belongs to the window it blocks";
  form.hide();
}

}  // namespace
}  // namespace grafolin
