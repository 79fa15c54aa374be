// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace grafolin {

// A push button that Enter presses while it has the focus, as Space does. It is never a
// window's default button, so Enter elsewhere does not press it.
class PushButton : public QPushButton {
 public:
  PushButton(QWidget* parent, QRect geometry, const QString& text, const QFont& font);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace grafolin
