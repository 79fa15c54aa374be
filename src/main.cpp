#include <QDirIterator>
#include <QIcon>
#include <cstdio>

#include "platform/widgets/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

// Without a display Qt would print a stack of plugin errors and abort; one line says more.
bool DisplayAvailable() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fputs(
        "grafolin: no display to open the window on (DISPLAY is not set); "
        "try: xvfb-run make run\n",
        stderr);
    return 1;
  }
  grafolin::Application application(argc, argv);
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
