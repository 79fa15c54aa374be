// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <string>
#include <utility>

#include "drawn_window_test.h"
#include "modal_watcher.h"
#include "platform/widgets/qt_bridge.h"
#include "qt_printers.h"
#include "ui/Unit1.h"

namespace grafolin {
namespace {

// The picture's menu, found with the mouse or the keyboard, and its tooltip, with a graph drawn.
class MainWindowPictureMenuTest : public DrawnWindowTest {
 protected:
  // A right click where the user would make it: through the window, at a point of control.
  void RightClickOn(QWidget* control) {
    const QPoint at = control->mapTo(&form_, control->rect().center());
    // Sent to the window rather than to the control, so that Qt itself picks the receiver and
    // turns the right click into a context menu request.
    QTest::mouseClick(form_.windowHandle(), Qt::RightButton, {}, at);
  }

  // The menu now open, with its items' texts and shortcuts as it shows them.
  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  // Separators are actions too and would appear here as a pair of empty strings.
  static std::vector<std::pair<QString, QString>> Items(QMenu* menu) {
    std::vector<std::pair<QString, QString>> items;
    for (QAction* action : menu->actions()) {
      items.emplace_back(action->text(), action->shortcut().toString(QKeySequence::NativeText));
    }
    return items;
  }

  // Clicks the first item whose text matches exactly. menu must not be null, so the tests assert
  // that first; a missing item is a failure that lets the test go on.
  static void Choose(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
      if (action->text() == text) {
        // actionGeometry is in the menu's own coordinates, which a click on the menu expects.
        return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      }
    }
    ADD_FAILURE() << "no item " << text.toStdString();
  }

  QImage Raster() { return RasterImage(form_.obrazek->Picture().GetCanvas()); }
};

const std::vector<std::pair<QString, QString>> kPictureItems = {
    {QString::fromUtf8("Kopírovat"), "Ctrl+C"}, {QString::fromUtf8("Uložit…"), "Ctrl+S"},
    {QString::fromUtf8("Tisk…"), "Ctrl+P"},     {QString::fromUtf8("Prozkoumat graf"), "F2"},
    {QString::fromUtf8("Přehrát graf"), ""},    {QString::fromUtf8("Tabulka hodnot"), ""},
};

TEST_F(MainWindowPictureMenuTest, RightClickOverThePictureListsCopySaveAndPrintWithTheirKeys) {
  RightClickOn(form_.obrazek);
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr) << "no menu opened";
  EXPECT_EQ(menu->parentWidget(), &form_);
  EXPECT_EQ(Items(menu), kPictureItems);
  EXPECT_FALSE(form_.obrazek->isEnabled()) << "the picture still takes no input";
  EXPECT_NE(QApplication::focusWidget(), form_.obrazek);
}

TEST_F(MainWindowPictureMenuTest, CopyPutsThePictureOnTheClipboard) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Emptied first, so that an image already there cannot pass for the copy.
  clipboard->clear();
  RightClickOn(form_.obrazek);
  ASSERT_NE(OpenMenu(), nullptr);
  Choose(OpenMenu(), QString::fromUtf8("Kopírovat"));
  EXPECT_EQ(OpenMenu(), nullptr);
  // QImage counts images of different pixel formats as unequal, so the clipboard's image is
  // brought to RGB32 before comparing.
  EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), Raster());
}

// Save and print open their dialogs, which give the focus back to the window when closed.
TEST_F(MainWindowPictureMenuTest, SaveAndPrintOpenTheirDialogs) {
  const std::pair<const char*, std::function<bool(QWidget*)>> items[] = {
      {"Uložit…",
       [](QWidget* modal) {
         return qobject_cast<QFileDialog*>(modal) &&
                modal->windowTitle() == QString::fromUtf8("Uložit graf");
       }},
      {"Tisk…", [](QWidget* modal) { return qobject_cast<QPrintDialog*>(modal) != nullptr; }},
  };
  for (const auto& [item, isItsDialog] : items) {
    SCOPED_TRACE(item);
    RightClickOn(form_.obrazek);
    ASSERT_NE(OpenMenu(), nullptr);
    bool itsDialog = false;
    ModalWatcher watcher([&](QWidget* modal) {
      itsDialog = isItsDialog(modal);
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    Choose(OpenMenu(), QString::fromUtf8(item));
    EXPECT_TRUE(watcher.Acted()) << "no dialog opened";
    EXPECT_TRUE(itsDialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
  }
}

// Shift+F10, and the Menu key as the platform hands it to the window, ask the focused control
// for its menu: a field shows its own, and where the focus is on a button the picture's opens.
TEST_F(MainWindowPictureMenuTest, KeyboardOpensThePicturesMenuUnlessAFieldHasTheFocus) {
  // Each way is tried with the focus on a button and on a field, four cases in all.
  const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
      {"Shift+F10",
       [](QWidget* focused) { QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier); }},
      {"the Menu key",
       [this](QWidget*) {
         // Carries the keyboard as its reason and no position. It goes to the window, not to the
         // focused widget, so this way ignores its argument and relies on the focus set before it.
         QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, {});
         QApplication::sendEvent(form_.windowHandle(), &request);
       }},
  };
  for (const auto& [way, press] : ways) {
    for (QWidget* focused : std::initializer_list<QWidget*>{form_.Button1, form_.Edit2}) {
      SCOPED_TRACE(std::string(way) + " on " + focused->objectName().toStdString());
      focused->setFocus(Qt::OtherFocusReason);
      press(focused);
      QMenu* menu = OpenMenu();
      ASSERT_NE(menu, nullptr) << "no menu opened";
      if (focused == form_.Edit2) {
        EXPECT_EQ(menu->parentWidget(), form_.Edit2) << "the field's own menu";
      } else {
        EXPECT_EQ(Items(menu), kPictureItems);
      }
      // Closed before the next turn, whose OpenMenu could otherwise find this menu instead of its
      // own.
      menu->close();
    }
  }
}

TEST_F(MainWindowPictureMenuTest, RightClickOnAFieldGivesTheFieldsOwnMenu) {
  RightClickOn(form_.Edit2);
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr) << "no menu opened";
  EXPECT_EQ(menu->parentWidget(), form_.Edit2);
  // The field's menu must also differ in content, not just in its parent.
  EXPECT_NE(Items(menu), kPictureItems);
}

TEST_F(MainWindowPictureMenuTest, TooltipOverThePictureNamesItsKeys) {
  QTest::mouseMove(form_.windowHandle(),
                   form_.obrazek->mapTo(&form_, form_.obrazek->rect().center()));
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); })) << "no tooltip shown";
  EXPECT_EQ(QToolTip::text(),
            QString::fromUtf8("Ctrl+C kopíruje graf, Ctrl+S ho uloží, Ctrl+P vytiskne."));
}

}  // namespace
}  // namespace grafolin
