// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace grafolin {

// The picture's context menu, which lists what the window's keys do with the picture. The
// picture takes no input, so the window opens the menu for it: at the mouse for a right click
// over the picture, and at the picture's corner for the Menu key or Shift+F10 when the focus is
// where no control has a menu of its own (a field keeps its own).
class PictureMenu : public QObject {
 public:
  // Owned by the window.
  PictureMenu(QWidget& window, QWidget& picture, const QList<QAction*>& actions);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shift+F10 asks the focused control for its menu as the Menu key does; a control without
  // one leaves the request to the window.
  void RequestFromKeyboard();

  QWidget& window_;
  QWidget& picture_;
  QMenu* menu_;
};

}  // namespace grafolin
