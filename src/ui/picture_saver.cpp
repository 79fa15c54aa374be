// SPDX-License-Identifier: MIT
#include "ui/picture_saver.h"

#include <QSaveFile>
#include <sstream>
#include <string_view>

#include "core/designed_picture_size.h"
#include "platform/widgets/qt_bridge.h"
#include "writers/graph_document.h"
#include "writers/picture_formats.h"

namespace grafolin {

namespace {

// The dialog's choices, in its order; the first is proposed.
constexpr std::string_view kOfferedFormats[] = {"png", "svg", "pdf"};
// The one whose graphs are drawn again, for paper, instead of written as the screen shows them.
constexpr std::string_view kPageFormat = "pdf";

QString Filter(const PictureFormat& format) {
  return ToQString(format.name).toUpper() + " (*" + ToQString(format.ending) + ")";
}

bool Offered(const PictureFormat* format) {
  for (std::string_view name : kOfferedFormats)
    if (format == FormatNamed(name)) return true;
  return false;
}

const PictureFormat* FormatOf(const QString& name) {
  const PictureFormat* format = FormatOfFileName(ToUtf8(name));
  return Offered(format) ? format : nullptr;
}

}  // namespace

PictureSaver::PictureSaver(GraphSession& session)
    : session_(session),
      picture_(session.GetPicture()),
      vectors_(picture_.Width(), picture_.Height()) {
  picture_.SetRecorder(&vectors_);
}

QStringList PictureSaver::DialogFilters() {
  QStringList filters;
  for (std::string_view name : kOfferedFormats) filters << Filter(*FormatNamed(name));
  return filters;
}

QString PictureSaver::WithEnding(const QString& name, const QString& chosenFilter) {
  if (FormatOf(name)) return name;
  const PictureFormat* chosen = FormatNamed(kOfferedFormats[0]);
  for (std::string_view offered : kOfferedFormats)
    if (Filter(*FormatNamed(offered)) == chosenFilter) chosen = FormatNamed(offered);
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
  if (format == FormatNamed(kPageFormat)) {
    GraphDocument page(*format, kDesignedPictureWidth, kDesignedPictureHeight, 1.0);
    page.DrawAgain(session_);
    if (!format->write(page.AsDrawing(), bytes)) return false;
  } else if (!format->write({picture_.GetCanvas(), &vectors_}, bytes)) {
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
