// SPDX-License-Identifier: MIT
#include "ui/picture_save_dialog.h"

#include <QFileInfo>

#include "platform/widgets/qt_bridge.h"
#include "ui/picture_saver.h"

namespace grafolin {

PictureSaveDialog::PictureSaveDialog(QWidget* parent)
    : QFileDialog(parent, Translated("Uložit graf"), Translated("graf.png")) {
  setAcceptMode(QFileDialog::AcceptSave);
  setNameFilters(PictureSaver::DialogFilters());
}

// A folder's name opens the folder, as in any save dialog. The dialog leaves the name field
// as the user is typing it while the field has the focus, so the focus is taken from it for
// the new name to show, and given back when the dialog stays open (a No to its question).
void PictureSaveDialog::accept() {
  const QStringList files = selectedFiles();
  QWidget* typing = focusWidget();
  if (files.size() == 1 && !QFileInfo(files.front()).isDir()) {
    const QString named = PictureSaver::WithEnding(files.front(), selectedNameFilter());
    // A folder of that name is no folder the user asked to open: the save then fails and
    // says so, as for any name that cannot be written.
    if (named != files.front() && QFileInfo(named).isDir()) return QDialog::accept();
    if (named != files.front()) {
      if (typing) typing->clearFocus();
      selectFile(named);
    }
  }
  QFileDialog::accept();
  if (isVisible() && typing && !typing->hasFocus()) typing->setFocus();
}

}  // namespace grafolin
