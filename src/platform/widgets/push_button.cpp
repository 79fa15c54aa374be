// SPDX-License-Identifier: MIT
#include "platform/widgets/push_button.h"

#include <QKeyEvent>

namespace grafolin {

// Clicks itself on Return or Enter without modifiers and leaves other keys to QPushButton.
PushButton::PushButton(QWidget* parent, QRect geometry, const QString& text, const QFont& font)
    : QPushButton(text, parent) {
  setGeometry(geometry);
  setFont(font);
  setAutoDefault(false);
  setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // The click follows a brief pressed look, so its handlers run after this method has returned.
    animateClick();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace grafolin
