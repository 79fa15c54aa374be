// SPDX-License-Identifier: MIT
#include "ui/picture_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

namespace grafolin {

// Opens the menu from a single place, eventFilter, which sees the context menu events that reach
// the window. Shift+F10 joins that path by sending such an event to the focused control, from
// which it rises to the filter if it is ignored.
PictureMenu::PictureMenu(QWidget& window, QWidget& picture, const QList<QAction*>& actions)
    : QObject(&window), window_(window), picture_(picture), menu_(new QMenu(&window)) {
  menu_->addActions(actions);
  // A request no control took rises to the window, which sees it here.
  window.installEventFilter(this);
  connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window), &QShortcut::activated,
          this, [this] { RequestFromKeyboard(); });
}

void PictureMenu::RequestFromKeyboard() {
  QWidget* focused = QApplication::focusWidget();
  // The focus may be nowhere or in another window; the request then goes to this window itself.
  QWidget* target = focused && focused->window() == &window_ ? focused : &window_;
  const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &request);
}

bool PictureMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::ContextMenu) return false;
  const auto* request = static_cast<QContextMenuEvent*>(event);
  QPoint at = picture_.mapToGlobal(QPoint(0, 0));
  if (request->reason() == QContextMenuEvent::Mouse) {
    // A right click beside the picture is left to the window's usual handling.
    if (!picture_.rect().contains(picture_.mapFromGlobal(request->globalPos()))) return false;
    at = request->globalPos();
  }
  // popup returns at once, so this event ends before the user chooses.
  menu_->popup(at);
  return true;
}

}  // namespace grafolin
