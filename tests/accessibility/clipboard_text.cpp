// SPDX-License-Identifier: MIT
// Prints the text on the display's clipboard: the screen reader tests read what the window
// copied with it, as no clipboard tool is among the project's packages.
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  return std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout) < 0 ? 1 : 0;
}
