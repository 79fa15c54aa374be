// SPDX-License-Identifier: MIT
#include "platform/widgets/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {

namespace {

// The box belongs to the window it blocks, so the desktop opens it over that window and keeps
// it above (transient on X11, the parent of its toplevel on Wayland); it stays application
// modal. That window gets the focus back when the box closes, whether or not a window manager
// would hand it back.
void ExecModal(QMessageBox& box, QWidget* owner) {
  box.exec();
  if (owner && owner->isVisible()) owner->activateWindow();
}

void RunOkBox(QMessageBox::Icon icon, const QString& text) {
  QWidget* owner = WindowInUse();
  QMessageBox box(icon, Application::Title(), text, QMessageBox::NoButton, owner);
  // A file's name in the text is shown as it is written, never read as markup.
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(Translated("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  ExecModal(box, owner);
}

}  // namespace

void ShowMessage(const QString& text) {
  RunOkBox(QMessageBox::NoIcon, text);
}

void ShowErrorBox(const QString& text) {
  QApplication::beep();
  RunOkBox(QMessageBox::Critical, text);
}

ModalResult ConfirmYesNo(const QString& caption, const QString& text) {
  QWidget* owner = WindowInUse();
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
  // One role for both keeps them in the order they are added, whatever the desktop's
  // preferred button order; the box presses a button for its plain mnemonic key.
  QPushButton* yes = box.addButton(Translated("&Yes"), QMessageBox::ActionRole);
  QPushButton* no = box.addButton(Translated("&No"), QMessageBox::ActionRole);
  box.setDefaultButton(yes);
  // The box's own close box counts as its escape button, No.
  box.setEscapeButton(no);
  ExecModal(box, owner);
  return box.clickedButton() == yes ? ModalResult::Yes : ModalResult::No;
}

}  // namespace grafolin
