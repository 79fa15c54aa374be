// SPDX-License-Identifier: MIT
#include "ui/Unit2.h"

#include <QPlainTextEdit>

#include "design/form2_design.h"
#include "platform/widgets/application.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/qt_bridge.h"
#include "ui/form_builder.h"

namespace grafolin {

TForm2::TForm2()
    : Form(Kind::Owned, Translated(design::kForm2.caption), ToQRect(design::kForm2.bounds),
           ToQFont(design::kForm2.font), QPalette::Button) {
  const DesignedControls controls = BuildFromDesign(*this, design::kForm2);
  Memo1 = controls.Get<QPlainTextEdit>("Memo1");
  Button1 = controls.Get<PushButton>("Button1");
  // Tab moves on to the button instead of typing a tab into the memo.
  Memo1->setTabChangesFocus(true);
  connect(Button1, &PushButton::clicked, this,
          [this] { Application::Dispatch([this] { Button1Click(); }); });
  SetOpeningFocus(Memo1);
}

void TForm2::Button1Click() {
  close();
}

}  // namespace grafolin
