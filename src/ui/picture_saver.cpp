// SPDX-License-Identifier: MIT
#include "ui/picture_saver.h"

#include <sstream>
#include <string_view>

#include "core/designed_picture_size.h"
#include "platform/files/output_file.h"
#include "platform/widgets/qt_bridge.h"
#include "ui/write_failure_text.h"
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

PictureSaver::PictureSaver(Picture& picture, const GraphHistory& history)
    : picture_(picture), history_(history), vectors_(picture.Width(), picture.Height()) {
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

// The picture is a few kilobytes, so it is made whole in memory first, and a writer's failure
// touches no file.
std::optional<QString> PictureSaver::SaveTo(const QString& path) const {
  const PictureFormat* format = FormatOf(path);
  if (!format) return WriteFailureText({WriteFailure::Cause::kWriter});
  if (const QString missing = MissingWriterText(*format); !missing.isEmpty()) return missing;
  std::ostringstream bytes;
  if (format == FormatNamed(kPageFormat)) {
    GraphDocument page(*format, kDesignedPictureWidth, kDesignedPictureHeight, 1.0);
    // A graph a fault cut short is cut short again; the graphs after it are drawn as before.
    for (const GraphTexts& texts : history_.Graphs()) page.Draw(texts);
    if (!format->write(page.AsDrawing(), bytes))
      return WriteFailureText({WriteFailure::Cause::kWriter});
  } else if (!format->write({picture_.GetCanvas(), &vectors_}, bytes)) {
    return WriteFailureText({WriteFailure::Cause::kWriter});
  }
  const std::string picture = std::move(bytes).str();
  // A FIFO nobody reads fails at once rather than hold the window.
  const auto failure = WriteOutputFile(
      ToUtf8(path), [&](std::ostream& out) { return static_cast<bool>(out << picture); },
      WithoutReader::kFail);
  if (failure) return WriteFailureText(*failure);
  return std::nullopt;
}

}  // namespace grafolin
