#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace grafolin {

// A private X server (Xvfb) for one test, optionally with a window manager, and the tools that
// act on it as a person would: xdotool for keys and clicks, ImageMagick's import for
// screenshots, xprop for what the window manager reads.
class XSession {
 public:
  XSession();
  ~XSession();

  bool Started() const { return !display_.isEmpty(); }
  // What a program started on this display sees: this display and X11 only, whatever desktop
  // the test itself was started from.
  QProcessEnvironment Environment() const;

  // Starts openbox on the display and waits until it manages windows; false if it did not.
  bool StartWindowManager();

  // Runs a tool on this display and returns its standard output, trimmed.
  QString Run(const QString& program, const QStringList& arguments, int timeoutMs = 20000) const;
  QImage Screenshot() const;

 private:
  QProcess server_;
  QProcess windowManager_;
  QString display_;
};

// Whether a program can be found on the PATH.
bool Installed(const QString& program);

}  // namespace grafolin
