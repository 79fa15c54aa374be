// SPDX-License-Identifier: MIT
#include "wayland_session.h"

#include <QFile>

#include "wait_until.h"

namespace grafolin {

namespace {

const char* const kSocket = "grafolin-test";

}  // namespace

WaylandSession::WaylandSession(int scale, QSize size) {
  x_.emplace(size * scale);
  if (!x_->Started() || !runtimeDir_.isValid()) return;
  // Weston wants its runtime directory private to the user.
  QFile::setPermissions(runtimeDir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment environment = x_->Environment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
  // No on-screen keyboard: as an input method it would take the keys meant for the fields.
  const QString config = runtimeDir_.filePath(QStringLiteral("weston.ini"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write("[input-method]\npath=\n");
  file.close();
  compositor_.setProcessEnvironment(environment);
  compositor_.setStandardOutputFile(QProcess::nullDevice());
  compositor_.setStandardErrorFile(QProcess::nullDevice());
  // Pixman draws without a GPU; --debug lets weston-screenshooter take the output; the idle
  // time of 0 keeps the screen from blanking in a slow run.
  compositor_.start(
      QStringLiteral("weston"),
      {"--backend=x11-backend.so", "--use-pixman", "--debug", "--idle-time=0",
       QStringLiteral("--config=%1").arg(config), QStringLiteral("--socket=%1").arg(kSocket),
       QStringLiteral("--width=%1").arg(size.width()),
       QStringLiteral("--height=%1").arg(size.height()), QStringLiteral("--scale=%1").arg(scale)});
  if (!compositor_.waitForStarted(10000)) return;
  const QString socket = runtimeDir_.filePath(QString::fromLatin1(kSocket));
  // The desktop shell's panel and background come up a moment after the socket, over the
  // black of an empty output: the desktop is whole, as a user's is, once its corner is not black.
  started_ = WaitUntil([&] {
    return compositor_.state() == QProcess::Running && QFile::exists(socket) &&
           x_->Screenshot().pixel(0, 0) != qRgb(0, 0, 0);
  });
}

WaylandSession::~WaylandSession() {
  if (compositor_.state() != QProcess::NotRunning) {
    compositor_.terminate();
    if (!compositor_.waitForFinished(5000)) compositor_.kill();
    compositor_.waitForFinished(5000);
  }
}

QProcessEnvironment WaylandSession::Environment() const {
  QProcessEnvironment environment = x_->Environment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
  environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(kSocket));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  return environment;
}

}  // namespace grafolin
