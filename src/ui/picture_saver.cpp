// SPDX-License-Identifier: MIT
#include "ui/picture_saver.h"

#include <QSaveFile>
#include <memory>
#include <sstream>

#include "platform/raster/picture_density.h"
#include "platform/widgets/qt_bridge.h"
#include "writers/graph_document.h"
#include "writers/picture_formats.h"

namespace grafolin {

namespace {

QString Filter(const PictureFormat& format) {
  return ToQString(format.name).toUpper() + " (*" + ToQString(format.ending) + ")";
}

const PictureFormat* FormatOf(const QString& name) {
  const PictureFormat* format = FormatOfFileName(ToUtf8(name));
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
  return name + ToQString(chosen->ending);
}

// The picture is a few kilobytes, so it is made whole in memory first. QSaveFile writes it to
// a new file beside path and renames that over path only once it is complete and on the
// disk, so a failure leaves the file that was there; it also follows a symbolic link and
// replaces its target. Unbuffered, because Qt 6.4 commits a file whose buffer failed to go out
// (a full disk at close) as if it were whole; a write cut short is seen at once, and the file
// left uncommitted is removed with the QSaveFile.
bool PictureSaver::SaveTo(const QString& path) const {
  const PictureFormat* format = FormatOf(path);
  if (!format) return false;
  std::ostringstream bytes;
  if (format->pageDocument) {
    const std::unique_ptr<PictureWriter> writer =
        format->makeWriter(kDesignedPictureWidth, kDesignedPictureHeight, 1.0);
    GraphDocument page(kDesignedPictureWidth, kDesignedPictureHeight, 1.0, writer->Recorder());
    page.DrawAgain(session_);
    if (!writer->Write(page.Raster(), page.Caption(), bytes)) return false;
  } else if (!screen_.For(*format)->Write(picture_.GetCanvas(), session_.CaptionLines(), bytes)) {
    return false;
  }
  const std::string picture = std::move(bytes).str();
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
         file.write(picture.data(), static_cast<qint64>(picture.size())) ==
             static_cast<qint64>(picture.size()) &&
         file.commit();
}

}  // namespace grafolin
