// SPDX-License-Identifier: MIT
#include <QDirIterator>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/widgets/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

constexpr const char* kUsage =
    "Usage: grafolin [--help] [--version] [Qt options]\n"
    "Opens the Grafolin window, which draws graphs of y = a*x^n: type n, a, Xmin and Xmax and\n"
    "press \"Kreslení\". In the window Ctrl+C copies the picture, Ctrl+S saves it as PNG or\n"
    "SVG, and Alt+O opens \"O programu\".\n"
    "\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Qt's own options, such as -display DISPLAY, -platform NAME or -style STYLE, work too.\n"
    "Without a display, grafolin-render draws the same pictures into files.\n";

bool HasArgument(int argc, char** argv, std::initializer_list<std::string_view> names) {
  for (int i = 1; i < argc; ++i) {
    for (std::string_view name : names) {
      if (argv[i] == name) return true;
    }
  }
  return false;
}

// Without a display Qt would print a stack of plugin errors and abort; one line says more.
// Qt's own options may name the display or the platform instead of the environment.
bool DisplayAvailable(int argc, char** argv) {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         HasArgument(argc, argv, {"-display", "--display", "-platform", "--platform"});
}

constexpr const char* kNoPlatform =
    "grafolin: cannot open a window: none of the display platforms could be used (X11 needs "
    "DISPLAY, Wayland WAYLAND_DISPLAY and the package qt6-wayland); grafolin-render draws the "
    "same pictures into files without one\n";

QtMessageHandler& QtHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

// While the application object starts, the only fatal message Qt has is that no platform
// plugin could be used, after which it would abort.
void EndWithoutPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(kNoPlatform, stderr);
    std::_Exit(1);
  }
  if (QtHandler()) QtHandler()(type, context, text);
}

}  // namespace

// --help and --version are answered before Qt starts, so they work without a display; every
// other argument is Qt's.
int main(int argc, char** argv) {
  if (HasArgument(argc, argv, {"-h", "--help"})) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (HasArgument(argc, argv, {"--version"})) {
    std::puts("grafolin " GRAFOLIN_VERSION);
    return 0;
  }
  if (!DisplayAvailable(argc, argv)) {
    std::fputs(
        "grafolin: needs a graphical display and none is set (DISPLAY, WAYLAND_DISPLAY); "
        "grafolin-render draws the same pictures into files without one\n",
        stderr);
    return 1;
  }
  QtHandler() = qInstallMessageHandler(EndWithoutPlatform);
  grafolin::Application application(argc, argv);
  qInstallMessageHandler(QtHandler());
  QIcon icon;  // the desktop's icon for the program, at each size it is drawn in
  for (QDirIterator it(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();)
    icon.addFile(it.next());
  application.setWindowIcon(icon);
  grafolin::TForm2 Form2;
  grafolin::TForm1 Form1(Form2);
  Form1.show();
  return application.exec();
}
