// SPDX-License-Identifier: MIT
// The window program as main.cpp starts it, with a random user at its keyboard and mouse.
#include <QByteArray>
#include <cstdio>

#include "platform/widgets/application.h"
#include "random_user.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

int main(int argc, char** argv) {
  const QByteArray seed = qgetenv("GRAFOLIN_SOAK_SEED");
  const int seconds = qEnvironmentVariableIntValue("GRAFOLIN_SOAK_SECONDS");
  if (seed.isEmpty() || seconds <= 0) {
    std::fputs("grafolin soak: set GRAFOLIN_SOAK_SEED and GRAFOLIN_SOAK_SECONDS\n", stderr);
    return 1;
  }
  // A sound server that cannot exist (/dev/null is no folder): the graph's sound never reaches
  // a developer's speakers, and the soak meets the box that says no sound can be played.
  qputenv("PULSE_SERVER", "unix:/dev/null/no-sound-server");
  grafolin::Application application(argc, argv);
  grafolin::TForm2 Form2;
  grafolin::TForm1 Form1(Form2);
  Form1.show();
  grafolin::RandomUser user(Form1, Form2, seed.toULongLong(), seconds);
  user.Start();
  return application.exec();
}
