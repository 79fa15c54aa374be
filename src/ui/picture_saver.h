// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/graph_session.h"
#include "ui/screen_writers.h"

namespace grafolin {

// The window's Save, of the formats the table of formats offers to it: from its making on,
// everything drawn on the picture is also heard by the writers of the formats written as the
// screen shows them (PNG, SVG); a page document (PDF), a page for paper, has the graphs since
// the last Clear drawn again at the designed size with their caption, as grafolin-render
// writes them.
class PictureSaver {
 public:
  explicit PictureSaver(GraphSession& session);
  ~PictureSaver() { picture_.SetRecorder(nullptr); }
  PictureSaver(const PictureSaver&) = delete;
  PictureSaver& operator=(const PictureSaver&) = delete;

  // The save dialog's filters, one a format, "PNG (*.png)" first.
  static QStringList DialogFilters();
  // The name the user gave, with the ending of the filter chosen in the dialog added unless it
  // already ends in one of the offered formats'.
  static QString WithEnding(const QString& name, const QString& chosenFilter);

  // Writes the drawing to path in the offered format its name ends in, as every face writes a
  // file (WriteOutputFile): a file there is replaced only once the new one is whole. Nothing
  // when it is written, else why not, and then whatever was at path is as it was.
  std::optional<QString> SaveTo(const QString& path);

 private:
  GraphSession& session_;
  Picture& picture_;
  ScreenWriters screen_;
};

}  // namespace grafolin
