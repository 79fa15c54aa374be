// SPDX-License-Identifier: MIT
#include "ui/print/print_dialog_files.h"

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>

#include "platform/widgets/qt_bridge.h"

namespace grafolin {

namespace {

// The dialog's field for a print to a file, enabled while one is chosen (Qt's own name for it).
constexpr char kFileNameField[] = "filename";
// The dialog's slot that runs its checks, then accepts.
constexpr char kDialogChecks[] = "_q_checkFields";

bool NamesASpecialFile(const QPrintDialog& dialog) {
  const auto* name = dialog.findChild<QLineEdit*>(kFileNameField);
  if (name == nullptr || !name->isEnabled()) return false;
  struct stat status;
  return stat(ToUtf8(name->text()).c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
         !S_ISDIR(status.st_mode);
}

}  // namespace

void AcceptSpecialFilesUnopened(QPrintDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  if (buttons == nullptr) return;
  QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
    if (NamesASpecialFile(dialog) || !QMetaObject::invokeMethod(&dialog, kDialogChecks))
      dialog.accept();
  });
}

}  // namespace grafolin
