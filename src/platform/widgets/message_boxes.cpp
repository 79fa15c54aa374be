// SPDX-License-Identifier: MIT
#include "platform/widgets/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/widgets/application.h"

namespace grafolin {

namespace {

// The window that was active gets the focus back when the box closes, as its owner would,
// whether or not a window manager would hand it back.
void ExecModal(QMessageBox& box) {
  QWidget* owner = QApplication::activeWindow();
  box.exec();
  if (owner && owner->isVisible()) owner->activateWindow();
}

// Message boxes are application modal and, having no parent, centred on the screen.
void RunOkBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, Application::Title(), text, QMessageBox::NoButton);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  ExecModal(box);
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
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton);
  // One role for both keeps them in the order they are added, whatever the desktop's
  // preferred button order; the box presses a button for its plain mnemonic key.
  QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
  QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
  box.setDefaultButton(yes);
  // The box's own close box counts as its escape button, No.
  box.setEscapeButton(no);
  ExecModal(box);
  return box.clickedButton() == yes ? ModalResult::Yes : ModalResult::No;
}

}  // namespace grafolin
