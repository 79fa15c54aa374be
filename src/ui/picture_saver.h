// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/graph_history.h"
#include "platform/raster/picture.h"
#include "writers/svg_recorder.h"

namespace grafolin {

// The window's Save: from its making on, everything drawn on the picture is also recorded as
// vectors, so that the one drawing can be saved as a raster or as SVG; a PDF, a page for paper,
// has the graphs since the last Clear drawn again at the designed size with their caption, as
// grafolin-render writes them. These are the formats the save dialog offers.
class PictureSaver {
 public:
  PictureSaver(Picture& picture, const GraphHistory& history);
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
  std::optional<QString> SaveTo(const QString& path) const;

 private:
  Picture& picture_;
  const GraphHistory& history_;
  SvgRecorder vectors_;
};

}  // namespace grafolin
