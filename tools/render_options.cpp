#include "render_options.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace grafolin {

namespace {

// Large enough for any screen, small enough that the raster always fits in memory.
constexpr int kMaxSide = 16384;

std::optional<std::pair<int, int>> ParseSize(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const int width = match.captured(1).toInt();
  const int height = match.captured(2).toInt();
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  return std::pair(width, height);
}

}  // namespace

QString RenderUsage() {
  return QStringLiteral(
             "Usage: grafolin-render [--size WxH] [--separator C] -o FILE N A XMIN XMAX "
             "[N A XMIN XMAX ...]\n"
             "Draws y = A*x^N over XMIN..XMAX into a picture that starts white, each group of "
             "four\n"
             "over the ones before, and writes it to FILE (.png or .ppm).\n"
             "  -o, --output FILE  the picture to write\n"
             "  --size WxH         picture size in pixels (default 657x441, at most %1 a side)\n"
             "  --separator C      decimal separator of the range labels (default: the locale's)\n"
             "  -h, --help         show this help\n"
             "Exit status: 0 written, 1 usage or file error, 2 a group rejected (nothing "
             "written),\n"
             "3 an arithmetic fault (the picture written as it stood).\n")
      .arg(kMaxSide);
}

std::variant<RenderOptions, UsageError> ParseRenderOptions(const QStringList& arguments) {
  RenderOptions options;
  bool onlyFieldsFollow = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (onlyFieldsFollow) {
      options.fieldTexts << argument;
      continue;
    }
    const auto value = [&]() -> std::optional<QString> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
      options.help = true;
    } else if (argument == QLatin1String("--")) {
      onlyFieldsFollow = true;
    } else if (argument == QLatin1String("-o") || argument == QLatin1String("--output")) {
      const std::optional<QString> path = value();
      if (!path || path->isEmpty()) return UsageError{argument + QStringLiteral(" needs a file")};
      options.outputPath = *path;
    } else if (argument == QLatin1String("--size")) {
      const std::optional<QString> text = value();
      const auto size = text ? ParseSize(*text) : std::nullopt;
      if (!size) {
        return UsageError{QStringLiteral("--size needs WxH with sides from 1 to %1").arg(kMaxSide)};
      }
      std::tie(options.width, options.height) = *size;
    } else if (argument == QLatin1String("--separator")) {
      const std::optional<QString> text = value();
      if (!text || text->size() != 1) return UsageError{"--separator needs one character"};
      options.separator = text->front();
    } else if (argument.startsWith(QLatin1String("--"))) {
      return UsageError{QStringLiteral("unknown option ") + argument};
    } else {
      options.fieldTexts << argument;
    }
  }
  if (options.help) return options;
  if (options.outputPath.isEmpty()) return UsageError{"no output file given (-o FILE)"};
  if (options.fieldTexts.isEmpty() || options.fieldTexts.size() % 4 != 0)
    return UsageError{"the field texts must come in groups of four: N A XMIN XMAX"};
  const QString suffix = QFileInfo(options.outputPath).suffix().toLower();
  if (suffix != QLatin1String("png") && suffix != QLatin1String("ppm"))
    return UsageError{"the output file must end in .png or .ppm"};
  return options;
}

}  // namespace grafolin
