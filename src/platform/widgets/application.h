// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <optional>

namespace grafolin {

// The application object: its title, and the one place where an arithmetic fault that ends an
// event handler is caught and reported, after which the program simply goes on.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  // Opens the program's catalogue in the language the environment asks for under gettext's
  // rules, and loads Qt's own translation (its dialogs, the fields' menus) in the same
  // language where it is installed. The constructor does it; again after a change of the
  // environment it follows the new language.
  static void FollowLanguage();

  // The caption of the program's message and error boxes.
  static QString Title();

  // Runs one event handler of the program's own; a FloatFault that ends it is shown in the
  // error box instead of travelling on through Qt.
  static void Dispatch(const std::function<void()>& handler);

  // The executable's file name without its directory, cut at the first "." and lower-cased
  // after its first character: "/opt/GRAFOLIN.bin" gives "Grafolin".
  static QString TitleFromExecutable(const QString& path);

  // At log-out the desktop first lets the program ask whether it may end (its save step), then
  // sends a quit that closes the windows. The answer given at the first step is kept for the
  // second, so the user is asked once and the answer holds.
  static void RememberLogOutAnswer(bool quit);
  // While the quit that follows a log-out's question is closing the windows: the answer given.
  // Otherwise (any other close, or a quit no log-out asked about) none.
  static std::optional<bool> LogOutAnswerForThisQuit();

 protected:
  bool event(QEvent* event) override;
};

}  // namespace grafolin
