// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include "core/graph_session.h"
#include "writers/svg_recorder.h"

namespace grafolin {

// The window's Save: from its making on, everything drawn on the picture is also recorded as
// vectors, so that the one drawing can be saved as a raster or as SVG; a PDF, a page for paper,
// has the graphs since the last Clear drawn again at the designed size with their caption, as
// grafolin-render writes them. These are the formats the save dialog offers.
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

  // Writes the drawing to path in the offered format its name ends in, replacing any file
  // there only once the new one is whole. False when the file cannot be written, and then
  // whatever was at path is as it was.
  bool SaveTo(const QString& path) const;

 private:
  GraphSession& session_;
  Picture& picture_;
  SvgRecorder vectors_;
};

}  // namespace grafolin
