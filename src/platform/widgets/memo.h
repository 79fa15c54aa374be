// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

namespace grafolin {

// A multi-line text box. A paste from an empty clipboard (or a drop carrying nothing) inserts
// nothing: Qt 6.4's own insertion reads the first format of the empty list and crashes.
class Memo : public QPlainTextEdit {
 public:
  Memo(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {}

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace grafolin
