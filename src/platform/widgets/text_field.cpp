#include "platform/widgets/text_field.h"

#include <QFocusEvent>
#include <limits>

namespace grafolin {

TextField::TextField(QWidget* parent, QRect geometry, const QString& text)
    : QLineEdit(text, parent) {
  setGeometry(geometry);
  // No length limit: whatever is typed or pasted is read, and answered, whole.
  setMaxLength(std::numeric_limits<int>::max());
}

void TextField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::MouseFocusReason) selectAll();
}

}  // namespace grafolin
