// SPDX-License-Identifier: MIT
#include "platform/widgets/application.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>
#include <utility>

#include "platform/catalogue/gettext_catalogue.h"
#include "platform/extended/float_fault.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/widgets/message_boxes.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {

namespace {

// Empty until the constructor has stored the name, so a box opened before then has no caption.
QString& StoredTitle() {
  static QString title;
  return title;
}

// An answer moves from the first member to the second, so it serves one quit at most.
struct LogOutAnswers {
  std::optional<bool> given;     // at the save step, waiting for the quit
  std::optional<bool> quitting;  // in force while that quit closes the windows
};

// Qt keeps only a pointer to an installed translator, so the object must outlive the installation,
// and removing it takes the same object.
QTranslator& QtTranslation() {
  static QTranslator translation;
  return translation;
}

LogOutAnswers& StoredLogOutAnswers() {
  static LogOutAnswers answers;
  return answers;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // A FIFO's reader that goes away mid-save fails the write (EPIPE), instead of ending the
  // window with the signal.
  std::signal(SIGPIPE, SIG_IGN);
  FollowLanguage();
  StoredTitle() = TitleFromExecutable(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
  SetDecimalSeparator(SystemDecimalSeparator());
}

void Application::FollowLanguage() {
  const std::string language = OpenGettextCatalogue();
  // Removed even when the load below fails, so that Qt's texts don't stay in the previous
  // language.
  QCoreApplication::removeTranslator(&QtTranslation());
  if (QtTranslation().load(QStringLiteral("qtbase_") + ToQString(language),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&QtTranslation());
}

QString Application::Title() {
  return StoredTitle();
}

QString Application::TitleFromExecutable(const QString& path) {
  // An empty path, or a name that starts with ".", gives an empty title.
  const QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
  return name.left(1) + name.mid(1).toLower();
}

void Application::Dispatch(const std::function<void()>& handler) {
  try {
    // Other exceptions pass through, and whatever the handler changed before the fault stays
    // changed.
    handler();
  } catch (const FloatFault& fault) {
    ShowErrorBox(ToQString(FaultBoxText(fault.what())));
  }
}

void Application::RememberLogOutAnswer(bool quit) {
  StoredLogOutAnswers().given = quit;
}

// A stored false differs from none: Form::closeEvent refuses the close on false and asks
// FormCloseQuery on none.
std::optional<bool> Application::LogOutAnswerForThisQuit() {
  return StoredLogOutAnswers().quitting;
}

bool Application::event(QEvent* event) {
  if (event->type() != QEvent::Quit) return QApplication::event(event);
  LogOutAnswers& answers = StoredLogOutAnswers();
  // With no remembered answer this sets none, and the windows ask as usual.
  answers.quitting = std::exchange(answers.given, std::nullopt);
  const bool handled = QApplication::event(event);
  // After a refused quit the program runs on, and the next close must ask again.
  answers.quitting.reset();
  return handled;
}

}  // namespace grafolin
