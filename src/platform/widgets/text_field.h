// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace grafolin {

// A one-line text field whose whole text is selected whenever the focus moves into it from the
// keyboard or from the program, so that typing replaces it; a click still places the caret, and
// the window becoming active again leaves the selection as it was. Ctrl+C with nothing
// selected is left to the window.
class TextField : public QLineEdit {
 public:
  TextField(QWidget* parent, QRect geometry, const QString& text);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool leftWithTheWindow_ = false;
};

}  // namespace grafolin
