#include "platform/widgets/application.h"

#include <QFileInfo>

#include "platform/decimal_separator.h"
#include "platform/float_fault.h"
#include "platform/widgets/message_boxes.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {

namespace {

QString& StoredTitle() {
  static QString title;
  return title;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  StoredTitle() = TitleFromExecutable(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
  SetDecimalSeparator(SystemDecimalSeparator());
}

QString Application::Title() {
  return StoredTitle();
}

QString Application::TitleFromExecutable(const QString& path) {
  const QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
  return name.left(1) + name.mid(1).toLower();
}

QString Application::FaultBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() <= QLatin1Char('.')) return message;
  return message + QLatin1Char('.');
}

void Application::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const FloatFault& fault) {
    ShowErrorBox(FaultBoxText(QString::fromLatin1(fault.what())));
  }
}

}  // namespace grafolin
