// SPDX-License-Identifier: MIT
#include <QDirIterator>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/command_line_fields.h"
#include "platform/catalogue/catalogue.h"
#include "platform/catalogue/gettext_catalogue.h"
#include "platform/widgets/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

constexpr const char* kUsage =
    N_("Usage: grafolin [--help] [--version] [Qt options] [N A XMIN XMAX ...]\n"
       "Opens the Grafolin window, which draws graphs of y = a*x^n: type n, a, Xmin and Xmax and\n"
       "press \"Kreslení\". In the window Ctrl+C copies the picture, Ctrl+S saves it as PNG,\n"
       "SVG or PDF, Ctrl+P prints it, and Alt+O opens \"O programu\".\n"
       "Each group of four texts N A XMIN XMAX is typed into the fields and drawn as the window\n"
       "opens, in order, as grafolin-render reads them (-3 is a text, not an option; -- ends the\n"
       "options); a group that is rejected or faults is reported, and the ones after it are not\n"
       "drawn.\n"
       "\n"
       "  -h, --help   show this help and exit\n"
       "  --version    show the version and exit\n"
       "\n"
       "Qt's own options, such as -display DISPLAY, -platform NAME or -style STYLE, work too.\n"
       "Without a display, grafolin-render draws the same pictures into files.\n");

// The arguments before "--", which are all that can be options, ours or Qt's.
int OptionsEnd(int argc, char** argv) {
  int end = 1;
  while (end < argc && std::string_view(argv[end]) != "--") ++end;
  return end;
}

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
    N_("grafolin: cannot open a window: none of the display platforms could be used (X11 needs "
       "DISPLAY, Wayland WAYLAND_DISPLAY and the package qt6-wayland); grafolin-render draws the "
       "same pictures into files without one\n");

QtMessageHandler& QtHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

// While the application object starts, the only fatal message Qt has is that no platform
// plugin could be used, after which it would abort.
void EndWithoutPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(grafolin::Tr(kNoPlatform), stderr);
    std::_Exit(1);
  }
  if (QtHandler()) QtHandler()(type, context, text);
}

// The graphs asked for: the arguments Qt left of those it was given, then those after "--".
std::variant<std::vector<grafolin::FieldTexts>, std::string> GroupsAskedFor(int qtArgc,
                                                                            char** qtArgv, int argc,
                                                                            char** argv,
                                                                            int optionsEnd) {
  grafolin::CommandLineFields fields;
  std::vector<std::string> arguments(qtArgv + 1, qtArgv + qtArgc);
  arguments.insert(arguments.end(), argv + optionsEnd, argv + argc);
  for (const std::string& argument : arguments) {
    if (std::optional<std::string> error = fields.Take(argument)) return *error;
  }
  return fields.Groups();
}

}  // namespace

// --help and --version are answered before Qt starts, so they work without a display. Qt is
// given the arguments before "--" only, so that no field text after it is taken for one of its
// options; what it does not take as its own is the graphs to draw.
int main(int argc, char** argv) {
  grafolin::OpenGettextCatalogue();
  const int optionsEnd = OptionsEnd(argc, argv);
  if (HasArgument(optionsEnd, argv, {"-h", "--help"})) {
    std::fputs(grafolin::Tr(kUsage), stdout);
    return 0;
  }
  if (HasArgument(optionsEnd, argv, {"--version"})) {
    std::puts("grafolin " GRAFOLIN_VERSION);
    return 0;
  }
  if (!DisplayAvailable(optionsEnd, argv)) {
    std::fputs(grafolin::Tr("grafolin: needs a graphical display and none is set (DISPLAY, "
                            "WAYLAND_DISPLAY); grafolin-render draws the same pictures into "
                            "files without one\n"),
               stderr);
    return 1;
  }
  std::vector<char*> qtArguments(argv, argv + optionsEnd);
  qtArguments.push_back(nullptr);
  int qtArgc = optionsEnd;
  QtHandler() = qInstallMessageHandler(EndWithoutPlatform);
  grafolin::Application application(qtArgc, qtArguments.data());
  qInstallMessageHandler(QtHandler());
  const auto groups = GroupsAskedFor(qtArgc, qtArguments.data(), argc, argv, optionsEnd);
  if (const auto* error = std::get_if<std::string>(&groups)) {
    std::fputs(grafolin::FillIn(grafolin::Tr("grafolin: %1\nTry 'grafolin --help' for more "
                                             "information.\n"),
                                {*error})
                   .c_str(),
               stderr);
    return 1;
  }
  QIcon icon;  // the desktop's icon for the program, at each size it is drawn in
  for (QDirIterator it(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();)
    icon.addFile(it.next());
  application.setWindowIcon(icon);
  grafolin::TForm2 Form2;
  grafolin::TForm1 Form1(Form2);
  Form1.show();
  Form1.DrawGroups(std::get<std::vector<grafolin::FieldTexts>>(groups));
  return application.exec();
}
