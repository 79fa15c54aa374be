// SPDX-License-Identifier: MIT
#include "picture_menu_choice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace grafolin {

// An item that opens a modal dialog can hold this call until the dialog closes, so create any
// ModalWatcher first.
void ChooseFromPictureMenu(TForm1& form, const QString& text) {
  const QPoint at = form.obrazek->mapTo(&form, form.obrazek->rect().center());
  // Sent to the window, hence the mapped point: the picture itself is disabled.
  QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no menu opened";
  for (QAction* action : menu->actions()) {
    if (action->text() == text)
      return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  }
  // The menu is still open here, and the caller runs on.
  FAIL() << "no item " << text.toStdString();
}

}  // namespace grafolin
