// SPDX-License-Identifier: MIT
#include "ui/picture_saver.h"

#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/widgets/qt_bridge.h"
#include "writers/picture_formats.h"

namespace grafolin {

namespace {

// The dialog's choices, in its order; the first is proposed.
constexpr std::string_view kOfferedFormats[] = {"png", "svg"};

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

PictureSaver::PictureSaver(Picture& picture)
    : picture_(picture), vectors_(picture.Width(), picture.Height()) {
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

bool PictureSaver::SaveTo(const QString& path) const {
  const PictureFormat* format = FormatOf(path);
  if (!format) return false;
  std::ofstream out(std::filesystem::path(path.toStdU16String()), std::ios::binary);
  const bool written = format->write({picture_.GetCanvas(), &vectors_}, out);
  out.close();
  return written && !out.fail();
}

}  // namespace grafolin
