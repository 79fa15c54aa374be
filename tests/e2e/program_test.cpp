// SPDX-License-Identifier: MIT
#include "program_test.h"

#include "wait_until.h"

namespace grafolin {

// A program that has already ended is left alone; otherwise the wait after the kill gives the
// process up to five seconds to be gone before the fixture is destroyed.
void ProgramTest::TearDown() {
  if (program_.state() != QProcess::NotRunning) {
    program_.kill();
    program_.waitForFinished(5000);
  }
}

bool ProgramTest::StartProgram(QProcessEnvironment environment, const QStringList& arguments) {
  // Set on the by-value copy after the caller's entries, so it replaces any LC_ALL they hold.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  program_.setProcessEnvironment(environment);
  program_.start(programPath_, arguments);
  return program_.waitForStarted(10000);
}

QString ProgramTest::Tool(const QStringList& arguments) const {
  return Display().Run(QStringLiteral("xdotool"), arguments);
}

void ProgramTest::Keys(const QStringList& keys) const {
  Tool(QStringList{"key", "--delay", QString::number(keyDelayMs_)} + keys);
}

void ProgramTest::Type(const QString& text) const {
  // The "--" ends the options, so a text such as "-3" is typed and not read as one.
  Tool({"type", "--delay", QString::number(keyDelayMs_), "--", text});
}

QStringList ProgramTest::Windows(const char* name) const {
  return Tool({"search", "--onlyvisible", "--name", name}).split('\n', Qt::SkipEmptyParts);
}

// At the deadline the list may have another length, so the caller must check its size.
QStringList ProgramTest::WaitForWindows(const char* name, qsizetype count) const {
  QStringList windows;
  WaitUntil([&] {
    windows = Windows(name);
    return windows.size() == count;
  });
  return windows;
}

// With a window manager the window it made active; on a bare server the input focus, which
// xdotool reports as the top-level window that holds it.
bool ProgramTest::WaitForFocus(const QString& window) const {
  return WaitUntil(
      [&] { return Tool({"getactivewindow"}) == window || Tool({"getwindowfocus"}) == window; });
}

QImage ProgramTest::SettledScreenshot(const QRect& area) const {
  QImage previous = Display().Screenshot().copy(area);
  QImage current;
  // Shots A, B, B end the wait at the second poll: A differs from B, B becomes the reference, then
  // matches. At the deadline the last shot is returned, even if still changing.
  WaitUntil([&] {
    current = Display().Screenshot().copy(area);
    if (current == previous) return true;
    previous = current;
    return false;
  });
  return current;
}

}  // namespace grafolin
