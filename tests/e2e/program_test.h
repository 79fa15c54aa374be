// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include "x_session.h"

namespace grafolin {

// A test that runs the program on a desktop of its own and drives it with xdotool on that
// desktop's X display: the program, which is killed if a test leaves it running, and the hands
// that act on it.
class ProgramTest : public testing::Test {
 protected:
  void TearDown() override;

  // The X display that xdotool and the screenshots act on.
  virtual const XSession& Display() const = 0;

  // Starts the program in that environment, in a locale that writes a decimal point.
  bool StartProgram(QProcessEnvironment environment, const QStringList& arguments = {});

  QString Tool(const QStringList& arguments) const;
  void Keys(const QStringList& keys) const;
  void Type(const QString& text) const;

  // The shown windows of that name, in the order X made them, as they are now.
  QStringList Windows(const char* name) const;
  // Waits until exactly that many windows of the name are shown; the last list seen.
  QStringList WaitForWindows(const char* name, qsizetype count) const;
  // Waits until the window has the keyboard, so that keys sent next reach it.
  bool WaitForFocus(const QString& window) const;

  // A screenshot of that part of the screen once two in a row are the same: the program has
  // painted what it was asked to.
  QImage SettledScreenshot(const QRect& area) const;

  // How long apart xdotool sends the keys; a compositor in between may need longer.
  int keyDelayMs_ = 30;
  // The program StartProgram starts: the build's, or a copy of it elsewhere.
  QString programPath_ = QStringLiteral(GRAFOLIN_PATH);
  QProcess program_;
};

}  // namespace grafolin
