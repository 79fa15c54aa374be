#include "platform/widgets/text_field.h"

#include <QFocusEvent>

namespace grafolin {

TextField::TextField(QWidget* parent, QRect geometry, const QString& text)
    : QLineEdit(text, parent) {
  setGeometry(geometry);
}

void TextField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::MouseFocusReason) selectAll();
}

}  // namespace grafolin
