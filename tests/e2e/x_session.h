// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace grafolin {

// A private X server (Xvfb) for one test, and the tools that act on it as a person would:
// xdotool for keys and clicks, ImageMagick's import for screenshots.
class XSession {
 public:
  XSession();
  ~XSession();

  bool Started() const { return !display_.isEmpty(); }
  QProcessEnvironment Environment() const;

  // Runs a tool on this display and returns its standard output, trimmed.
  QString Run(const QString& program, const QStringList& arguments, int timeoutMs = 20000) const;
  QImage Screenshot() const;

 private:
  QProcess server_;
  QString display_;
};

// Whether a program can be found on the PATH.
bool Installed(const QString& program);

}  // namespace grafolin
