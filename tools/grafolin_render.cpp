// grafolin-render: draws graphs the way the window's Draw button does, into a PNG or PPM file.

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPalette>
#include <QTextStream>
#include <cstdio>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/decimal_separator.h"
#include "platform/widgets/qt_bridge.h"
#include "render_options.h"

namespace {

using namespace grafolin;

enum ExitCode { kWritten = 0, kUsageOrFileError = 1, kRejected = 2, kArithmeticFault = 3 };

QTextStream& Err() {
  static QTextStream stream(stderr);
  return stream;
}

bool WritePicture(Picture& picture, const QString& path) {
  const QString format = QFileInfo(path).suffix().toLower();
  QImageWriter writer(path, format.toLatin1());
  // The canvas is made here when no group drew anything, so the file is never missing.
  if (writer.write(RasterImage(picture.GetCanvas()))) return true;
  Err() << "grafolin-render: cannot write " << path << ": " << writer.errorString() << Qt::endl;
  return false;
}

int Render(const RenderOptions& options) {
  if (options.separator) SetDecimalSeparator(ToUtf8(*options.separator));
  Picture picture(options.width, options.height,
                  ToColor(QGuiApplication::palette().color(QPalette::WindowText)));

  const QStringList& f = options.fieldTexts;
  for (qsizetype first = 0, group = 1; first < f.size(); first += 4, ++group) {
    try {
      const GraphInputOrRejection read = ReadGraphInput(ToUtf8(f[first]), ToUtf8(f[first + 1]),
                                                        ToUtf8(f[first + 2]), ToUtf8(f[first + 3]));
      if (const auto* rejection = std::get_if<InputRejection>(&read)) {
        Err() << "grafolin-render: group " << group << ": " << ToQString(rejection->message)
              << Qt::endl;
        return kRejected;
      }
      DrawGraph(std::get<GraphInput>(read), options.width, options.height, picture);
    } catch (const FloatFault& fault) {
      Err() << "grafolin-render: group " << group << ": " << fault.what() << Qt::endl;
      return WritePicture(picture, options.outputPath) ? kArithmeticFault : kUsageOrFileError;
    }
  }
  return WritePicture(picture, options.outputPath) ? kWritten : kUsageOrFileError;
}

// Qt's notes about the desktop session (a missing runtime directory, say) mean nothing to a
// renderer that only writes a file, so only its own messages reach standard error.
void DropSessionNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:"))) return;
  Err() << message << Qt::endl;
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(DropSessionNotes);
  // The picture's text needs Qt's font database but never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  const auto parsed = ParseRenderOptions(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    Err() << "grafolin-render: " << error->message << Qt::endl << RenderUsage();
    return kUsageOrFileError;
  }
  const auto& options = std::get<RenderOptions>(parsed);
  if (options.help) {
    QTextStream(stdout) << RenderUsage();
    return kWritten;
  }
  return Render(options);
}
