// SPDX-License-Identifier: MIT
#include "platform/widgets/memo.h"

#include <QMimeData>

namespace grafolin {

// Turns away a null source or one without formats before the base class sees it, both when asked
// and when inserting.
bool Memo::canInsertFromMimeData(const QMimeData* source) const {
  return source && !source->formats().isEmpty() && QPlainTextEdit::canInsertFromMimeData(source);
}

void Memo::insertFromMimeData(const QMimeData* source) {
  if (source && !source->formats().isEmpty()) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace grafolin
