// SPDX-License-Identifier: MIT
#include "ui/picture_saver.h"

#include <memory>
#include <sstream>

#include "platform/raster/picture_density.h"
#include "platform/widgets/qt_bridge.h"
#include "ui/window_file_write.h"
#include "ui/write_failure_text.h"
#include "writers/graph_document.h"
#include "writers/picture_formats.h"

namespace grafolin {

namespace {

// Saves the picture in the format its file name's ending selects, in one of two ways. A page
// document is drawn again from the session's graphs at the designed size, while the other formats
// use the canvas and what the screen's recorder has heard since construction. Both gather their
// bytes in memory before the file is written. The filter text made here is also the key by which
// WithEnding finds the chosen format again.
QString Filter(const PictureFormat& format) {
  return ToQString(format.name).toUpper() + " (*" + ToQString(format.ending) + ")";
}

const PictureFormat* FormatOf(const QString& name) {
  const PictureFormat* format = FormatOfFileName(ToUtf8(name));
  // A known format that Save doesn't offer counts as none: WithEnding appends to such a name and
  // SaveTo refuses it.
  return format != nullptr && format->offeredBySave ? format : nullptr;
}

}  // namespace

PictureSaver::PictureSaver(GraphSession& session)
    : session_(session),
      picture_(session.GetPicture()),
      screen_(picture_.Width(), picture_.Height(), picture_.TextScale()) {
  picture_.SetRecorder(&screen_);
}

QStringList PictureSaver::DialogFilters() {
  QStringList filters;
  for (const PictureFormat& format : PictureFormats())
    if (format.offeredBySave) filters << Filter(format);
  return filters;
}

QString PictureSaver::WithEnding(const QString& name, const QString& chosenFilter) {
  if (FormatOf(name)) return name;
  const PictureFormat* chosen = nullptr;
  for (const PictureFormat& format : PictureFormats()) {
    if (!format.offeredBySave) continue;
    // The first offered is proposed.
    if (chosen == nullptr || Filter(format) == chosenFilter) chosen = &format;
  }
  // Relies on the table offering at least one format, as chosen stays null otherwise. With "PNG
  // (*.png)" chosen, "graf" becomes "graf.png".
  return name + ToQString(chosen->ending);
}

// The picture is a few kilobytes, so it is made whole in memory first, and a writer's failure
// touches no file.
std::optional<QString> PictureSaver::SaveTo(const QString& path) {
  const PictureFormat* format = FormatOf(path);
  if (!format) return WriteFailureText({WriteFailure::Cause::kWriter});
  if (const QString missing = MissingWriterText(*format); !missing.isEmpty()) return missing;
  std::ostringstream bytes;
  if (format->pageDocument) {
    const std::unique_ptr<PictureWriter> writer =
        format->makeWriter(kDesignedPictureWidth, kDesignedPictureHeight, 1.0);
    // The recorder is attached before DrawAgain, since it hears only what is drawn from then on.
    // The writer is declared first and so outlives the page that uses its recorder.
    GraphDocument page(kDesignedPictureWidth, kDesignedPictureHeight, 1.0, writer->Recorder());
    page.DrawAgain(session_);
    if (!writer->Write(page.Raster(), page.Caption(), bytes))
      return WriteFailureText({WriteFailure::Cause::kWriter});
  } else if (!screen_.For(*format)->Write(picture_.GetCanvas(), session_.CaptionLines(), bytes)) {
    return WriteFailureText({WriteFailure::Cause::kWriter});
  }
  return WriteWindowFile(path, std::move(bytes).str());
}

}  // namespace grafolin
