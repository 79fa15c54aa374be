// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace grafolin {

// A private X server (Xvfb) for one test, optionally with a window manager, and the tools that
// act on it as a person would: xdotool for keys and clicks, ImageMagick's import for
// screenshots, xprop for what the window manager reads.
class XSession {
 public:
  explicit XSession(QSize screen = QSize(1024, 768));
  ~XSession();

  bool Started() const { return !display_.isEmpty(); }
  // What a program started on this display sees: this display and X11 only, whatever desktop
  // the test itself was started from.
  QProcessEnvironment Environment() const;

  // Starts openbox on the display, with its own settings or those of a configuration file, and
  // waits until it manages windows; false if it did not.
  bool StartWindowManager(const QString& configFile = {});

  // Runs a tool on this display and returns its standard output, trimmed.
  QString Run(const QString& program, const QStringList& arguments, int timeoutMs = 20000) const;
  QImage Screenshot() const;

 private:
  QProcess server_;
  QProcess windowManager_;
  QString display_;
};

// Where the picture's top-left corner is on the screen, found by the horizontal axis of the
// expected drawing: a black run as wide as the picture with something else on either side
// (the screen around a window may be black too, but its runs are wider).
std::optional<QPoint> FindPicture(const QImage& screen, const QImage& expected);

// Whether a program can be found on the PATH.
bool Installed(const QString& program);

}  // namespace grafolin
