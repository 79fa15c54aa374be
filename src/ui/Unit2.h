// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/form.h"

class QPlainTextEdit;

namespace grafolin {

class PushButton;

// The About window: a few lines on what the program does and what its buttons are for. It is
// made once and only hidden on closing, so edits, caret and size carry over to the next time.
class TForm2 : public Form {
 public:
  TForm2();

  QPlainTextEdit* Memo1;
  PushButton* Button1;

  void Button1Click();
};

}  // namespace grafolin
