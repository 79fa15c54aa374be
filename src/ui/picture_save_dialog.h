// SPDX-License-Identifier: MIT
#pragma once

#include <QFileDialog>

namespace grafolin {

// The window's save dialog. A name given without a picture's ending gets the ending of the
// chosen format before the dialog takes it, so that the question before replacing a file is
// asked about the file that will be written: asked about "graph" alone, it would let an
// existing "graph.png" be replaced unasked.
class PictureSaveDialog : public QFileDialog {
 public:
  explicit PictureSaveDialog(QWidget* parent);

  void accept() override;
};

}  // namespace grafolin
