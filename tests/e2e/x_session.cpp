// SPDX-License-Identifier: MIT
#include "x_session.h"

#include <QColorSpace>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace grafolin {

bool Installed(const QString& program) {
  return !QStandardPaths::findExecutable(program).isEmpty();
}

XSession::XSession() {
  // -displayfd 1 lets the server pick a free display and tell us its number on stdout.
  server_.start(QStringLiteral("Xvfb"),
                {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  if (!server_.waitForStarted(10000)) return;
  while (server_.state() == QProcess::Running && !server_.canReadLine())
    server_.waitForReadyRead(10000);
  const QString number = QString::fromLatin1(server_.readLine()).trimmed();
  if (!number.isEmpty()) display_ = QLatin1Char(':') + number;
}

XSession::~XSession() {
  server_.terminate();
  if (!server_.waitForFinished(5000)) server_.kill();
  server_.waitForFinished(5000);
}

QProcessEnvironment XSession::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  return environment;
}

QString XSession::Run(const QString& program, const QStringList& arguments, int timeoutMs) const {
  QProcess process;
  process.setProcessEnvironment(Environment());
  process.start(program, arguments);
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QImage XSession::Screenshot() const {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("screen.png"));
  Run(QStringLiteral("import"), {"-window", "root", path});
  QImage screen = QImage(path).convertToFormat(QImage::Format_RGB32);
  // The file's colour profile is no part of what the screen showed.
  screen.setColorSpace(QColorSpace());
  return screen;
}

}  // namespace grafolin
