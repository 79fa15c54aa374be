// SPDX-License-Identifier: MIT
#include "x_session.h"

#include <QColorSpace>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "wait_until.h"

namespace grafolin {

bool Installed(const QString& program) {
  return !QStandardPaths::findExecutable(program).isEmpty();
}

XSession::XSession(QSize screen) {
  // -displayfd 1 lets the server pick a free display and tell us its number on stdout.
  const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
  server_.start(QStringLiteral("Xvfb"),
                {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"});
  if (!server_.waitForStarted(10000)) return;
  while (server_.state() == QProcess::Running && !server_.canReadLine())
    server_.waitForReadyRead(10000);
  const QString number = QString::fromLatin1(server_.readLine()).trimmed();
  if (!number.isEmpty()) display_ = QLatin1Char(':') + number;
}

XSession::~XSession() {
  if (windowManager_.state() != QProcess::NotRunning) {
    windowManager_.terminate();
    if (!windowManager_.waitForFinished(5000)) windowManager_.kill();
    windowManager_.waitForFinished(5000);
  }
  server_.terminate();
  if (!server_.waitForFinished(5000)) server_.kill();
  server_.waitForFinished(5000);
}

QProcessEnvironment XSession::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  // From a Wayland terminal the program would otherwise open on the developer's desktop.
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  return environment;
}

// A window manager announces itself on the root window once it has taken the display.
bool XSession::StartWindowManager(const QString& configFile) {
  windowManager_.setProcessEnvironment(Environment());
  windowManager_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
  QStringList arguments = {"--sm-disable"};
  if (!configFile.isEmpty()) arguments << "--config-file" << configFile;
  windowManager_.start(QStringLiteral("openbox"), arguments);
  if (!windowManager_.waitForStarted(10000)) return false;
  return WaitUntil([&] {
    return windowManager_.state() == QProcess::Running &&
           Run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains('#');
  });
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

namespace {

// The horizontal axis: the row that is black across the picture (but for its last pixel).
int AxisRow(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    int black = 0;
    for (int x = 0; x < picture.width(); ++x) black += picture.pixel(x, y) == qRgb(0, 0, 0);
    if (black >= picture.width() - 1) return y;
  }
  return -1;
}

}  // namespace

std::optional<QPoint> FindPicture(const QImage& screen, const QImage& expected) {
  const int width = expected.width();
  const int axis = AxisRow(expected);
  if (axis < 0) return std::nullopt;
  const auto black = [&](int x, int y) { return screen.pixel(x, y) == qRgb(0, 0, 0); };
  for (int y = axis; y < screen.height(); ++y) {
    for (int x = 1; x < screen.width(); ++x) {
      if (!black(x, y) || black(x - 1, y)) continue;
      int end = x;
      while (end < screen.width() && black(end, y)) ++end;
      if (end - x >= width - 1 && end - x <= width && end < screen.width())
        return QPoint(x, y - axis);
      x = end;
    }
  }
  return std::nullopt;
}

}  // namespace grafolin
