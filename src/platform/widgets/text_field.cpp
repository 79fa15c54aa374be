// SPDX-License-Identifier: MIT
#include "platform/widgets/text_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

namespace grafolin {

TextField::TextField(QWidget* parent, QRect geometry, const QString& text)
    : QLineEdit(text, parent) {
  setGeometry(geometry);
  // No length limit: whatever is typed or pasted is read, and answered, whole.
  setMaxLength(std::numeric_limits<int>::max());
}

namespace {

// The focus leaves with the window, or for a menu, and comes back the same way.
bool WithTheWindow(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

// The focus coming back to the field with its window (or from a menu) is no move into the
// field: the caret and selection the user left stay as they were. The focus given to a window
// before it is first shown arrives the same way, and that is a move into the field.
void TextField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const bool returning = WithTheWindow(event->reason()) && leftWithTheWindow_;
  if (event->reason() != Qt::MouseFocusReason && !returning) selectAll();
}

// Ctrl+C copies the field's selection; with nothing selected there is nothing of the field's
// to copy, and the key goes on to the window (which copies its picture).
bool TextField::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !hasSelectedText()) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

void TextField::focusOutEvent(QFocusEvent* event) {
  leftWithTheWindow_ = WithTheWindow(event->reason());
  QLineEdit::focusOutEvent(event);
}

}  // namespace grafolin
