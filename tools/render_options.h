#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace grafolin {

// What the command line of grafolin-render asks for.
struct RenderOptions {
  int width = 657;
  int height = 441;
  std::optional<QChar> separator;  // the locale's when not given
  QString outputPath;
  QStringList fieldTexts;  // n, a, Xmin, Xmax of each Draw in turn
  bool help = false;
};

struct UsageError {
  QString message;
};

// Only the named options are options; every other argument, "-3" among them, is a field text.
std::variant<RenderOptions, UsageError> ParseRenderOptions(const QStringList& arguments);

QString RenderUsage();

}  // namespace grafolin
