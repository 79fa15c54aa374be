// SPDX-License-Identifier: MIT
// Starts the program the way main() does and quits as soon as the main window has been shown
// and painted, so that a script can time start-up from the outside.

#include <QTimer>

#include "platform/widgets/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

int main(int argc, char** argv) {
  grafolin::Application application(argc, argv);
  grafolin::TForm2 Form2;
  grafolin::TForm1 Form1(Form2);
  Form1.show();
  // exit() rather than quit(), which would ask the window to close and so wait for an answer.
  QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
  return application.exec();
}
