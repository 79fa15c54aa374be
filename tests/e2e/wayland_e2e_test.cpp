// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "program_test.h"
#include "wait_until.h"
#include "wayland_session.h"

namespace grafolin {
namespace {

// Each window the program opened, by its title, with the title of the window Wayland was told
// it belongs to (xdg_toplevel.set_parent), read from the client's protocol log; a window
// opened twice is listed twice.
QList<std::pair<QString, QString>> WindowsWithParents(const QString& protocolLog) {
  static const QRegularExpression created(R"re(new id xdg_toplevel@(\d+)\))re");
  static const QRegularExpression titled(R"re(-> xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
  static const QRegularExpression parented(R"re(-> xdg_toplevel@(\d+)\.set_parent\((.*)\))re");
  static const QRegularExpression parentId(R"re(xdg_toplevel@(\d+))re");
  struct Toplevel {
    QString title, parent;
  };
  QMap<QString, Toplevel> live;  // by object id, which Wayland reuses once a window is gone
  QList<std::pair<QString, QString>> windows;
  QList<QString> order;
  const auto finish = [&](const QString& id) {
    if (live.contains(id)) windows.append({live[id].title, live[id].parent});
  };
  for (const QString& line : protocolLog.split('\n')) {
    if (const auto m = created.match(line); m.hasMatch()) {
      finish(m.captured(1));
      live[m.captured(1)] = {};
    } else if (const auto m = titled.match(line); m.hasMatch()) {
      live[m.captured(1)].title = m.captured(2);
    } else if (const auto m = parented.match(line); m.hasMatch()) {
      const auto parent = parentId.match(m.captured(2));
      live[m.captured(1)].parent = parent.hasMatch() ? live[parent.captured(1)].title : QString();
    }
  }
  for (auto it = live.begin(); it != live.end(); ++it) finish(it.key());
  return windows;
}

class WaylandEndToEndTest : public ProgramTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "weston", "xdotool", "import", "wl-paste"}) {
      if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed (make deps installs it)";
    }
    session_.emplace(GetParam(), OutputSize());
    ASSERT_TRUE(session_->Started()) << "Weston did not start";
    keyDelayMs_ = 60;
  }

  // In logical pixels.
  virtual QSize OutputSize() const { return QSize(1024, 768); }

  const XSession& Display() const override { return session_->X(); }

  QImage Rendered(const QString& name) {
    const QString path = dir_.filePath(name);
    QProcess render;
    render.start(QStringLiteral(GRAFOLIN_RENDER_PATH),
                 {"--scale", QString::number(GetParam()), "-o", path, "2", "1", "-3", "3"});
    render.waitForFinished(20000);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }

  // The program's protocol log: what it asked of the compositor and what it was told, in the
  // order it happened.
  QString Log() const {
    QFile file(log_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
  }
  // How often the log shows a line that matches.
  int LogCount(const QRegularExpression& pattern) const {
    int count = 0;
    for (auto match = pattern.globalMatch(Log()); match.hasNext(); match.next()) ++count;
    return count;
  }
  int Titled(const QString& title) const {
    return LogCount(
        QRegularExpression(QStringLiteral("xdg_toplevel@\\d+\\.set_title\\(\"%1\"\\)").arg(title)));
  }
  int Closed() const {
    static const QRegularExpression closed(QStringLiteral("-> xdg_toplevel@\\d+\\.destroy\\("));
    return LogCount(closed);
  }
  // Each time one of the program's windows was given the keyboard.
  int KeyboardEntered() const {
    static const QRegularExpression entered(QStringLiteral("wl_keyboard@\\d+\\.enter\\("));
    return LogCount(entered);
  }
  int SelectionsOffered() const {
    static const QRegularExpression offered(
        QStringLiteral("-> wl_data_device@\\d+\\.set_selection\\("));
    return LogCount(offered);
  }

  // Opens a box or window with some keys, waits until it has the keyboard, closes it with
  // others, and waits until it is gone.
  void OpenAndClose(const QStringList& open, const QString& title, const QStringList& close) {
    const int titled = Titled(title), entered = KeyboardEntered(), closed = Closed();
    Keys(open);
    ASSERT_TRUE(WaitUntil([&] { return Titled(title) > titled; })) << title.toStdString();
    ASSERT_TRUE(WaitUntil([&] { return KeyboardEntered() > entered; }))
        << title.toStdString() << " has no keyboard";
    Keys(close);
    ASSERT_TRUE(WaitUntil([&] { return Closed() > closed; })) << title.toStdString();
  }
  // Weston gives the keyboard back to no window when another has had it (wl-paste's, a closed
  // box): a click on the picture, which takes no input itself, gives it back.
  void GiveTheKeyboardBack() {
    const int entered = KeyboardEntered();
    Tool({"click", "1"});
    ASSERT_TRUE(WaitUntil([&] { return KeyboardEntered() > entered; }))
        << "the window did not get the keyboard back";
  }

  QTemporaryDir dir_;
  QString log_;
  std::optional<WaylandSession> session_;
};

TEST_P(WaylandEndToEndTest, DrawCopyAndEveryBoxBelongsToTheWindow) {
  log_ = dir_.filePath(QStringLiteral("wayland.log"));
  QProcessEnvironment environment = session_->Environment();
  environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
  program_.setStandardErrorFile(log_);
  ASSERT_TRUE(StartProgram(environment));
  ASSERT_TRUE(WaitUntil([&] { return Titled("Grafolin") > 0; })) << "no window appeared";
  // Weston gives the keyboard to the window it has just opened, whose focus is in the n field;
  // Weston's X window takes the keys where the pointer is.
  ASSERT_TRUE(WaitUntil([&] { return KeyboardEntered() > 0; })) << "the window has no keyboard";
  Tool({"mousemove", "--sync", "5", "5"});

  // "Kreslení": the picture at the screen's pixels equals the renderer's at this scale.
  Keys({"Tab", "space"});
  const QImage expected = Rendered(QStringLiteral("expected.png"));
  QImage screen;
  std::optional<QPoint> picture;
  WaitUntil([&] {
    screen = session_->X().Screenshot();
    picture = FindPicture(screen, expected);
    return picture && screen.copy(QRect(*picture, expected.size())) == expected;
  });
  ASSERT_TRUE(picture.has_value()) << "no axis on the screen";
  EXPECT_EQ(screen.copy(QRect(*picture, expected.size())), expected);

  // Ctrl+C puts the same picture on the Wayland clipboard, once the program has offered it.
  const int offered = SelectionsOffered();
  Keys({"ctrl+c"});
  ASSERT_TRUE(WaitUntil([&] { return SelectionsOffered() > offered; })) << "nothing offered";
  const QString pasted = dir_.filePath(QStringLiteral("pasted.png"));
  QProcess paste;
  paste.setProcessEnvironment(session_->Environment());
  paste.setStandardOutputFile(pasted);
  paste.start(QStringLiteral("wl-paste"), {"--type", "image/png"});
  ASSERT_TRUE(paste.waitForFinished(20000));
  EXPECT_EQ(QImage(pasted).convertToFormat(QImage::Format_RGB32), expected);
  const QPoint middle = *picture + QPoint(expected.width() / 2, expected.height() / 4);
  Tool({"mousemove", "--sync", QString::number(middle.x()), QString::number(middle.y())});
  GiveTheKeyboardBack();

  // Every box and dialog: the save dialog, About, the error box (an n whose power overflows),
  // the message box (an empty n) and the close confirmation.
  OpenAndClose({"ctrl+s"}, "Uložit graf", {"Escape"});
  GiveTheKeyboardBack();
  OpenAndClose({"alt+o"}, "O programu", {"Tab", "Return"});
  GiveTheKeyboardBack();
  Keys({"shift+Tab"});
  Type("2147483647");
  OpenAndClose({"Tab", "space"}, "grafolin", {"Return"});
  GiveTheKeyboardBack();
  OpenAndClose({"shift+Tab", "BackSpace", "Tab", "space"}, "grafolin", {"Return"});
  GiveTheKeyboardBack();
  OpenAndClose({"Tab", "Tab", "space"}, "Confirm", {"y"});
  EXPECT_TRUE(program_.waitForFinished(30000)) << "the program did not end";

  QFile file(log_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto windows = WindowsWithParents(QString::fromUtf8(file.readAll()));
  QStringList opened;
  // The main window is the one window without a parent; the message and error boxes have the
  // application's title, the executable's name.
  bool mainSeen = false;
  for (const auto& [title, parent] : windows) {
    opened << title;
    if (title == QLatin1String("Grafolin") && parent.isEmpty() && !mainSeen) {
      mainSeen = true;
      continue;
    }
    EXPECT_EQ(parent, QStringLiteral("Grafolin")) << title.toStdString() << " has no parent";
  }
  EXPECT_TRUE(mainSeen);
  EXPECT_TRUE(opened.removeOne(QStringLiteral("Grafolin"))) << "the main window";
  const QStringList boxes = {"Uložit graf", "O programu", "grafolin", "grafolin", "Confirm"};
  for (const QString& box : boxes) EXPECT_TRUE(opened.removeOne(box)) << box.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AtScale, WaylandEndToEndTest, testing::Values(1, 2));

// An output smaller than the design, under Qt's own decorations, whose title bar is taller than
// the design's frame: the program knows them as the window is shown, before its first picture.
class WaylandSmallOutputTest : public WaylandEndToEndTest {
 protected:
  QSize OutputSize() const override { return QSize(640, 480); }
};

// Every size the window gives the compositor, decorations included, fits the output: it opens
// within it and does not jump from a larger first picture.
TEST_P(WaylandSmallOutputTest, TheWindowAndItsDecorationsFitTheOutputFromTheFirstPicture) {
  log_ = dir_.filePath(QStringLiteral("wayland.log"));
  QProcessEnvironment environment = session_->Environment();
  environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
  program_.setStandardErrorFile(log_);
  ASSERT_TRUE(StartProgram(environment));
  static const QRegularExpression geometry(
      R"re(-> xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))re");
  QString log;
  ASSERT_TRUE(WaitUntil([&] {
    log = Log();
    const qsizetype first = log.indexOf(geometry);
    return first >= 0 && log.indexOf(QStringLiteral("attach(wl_buffer"), first) >= 0;
  })) << "the window showed nothing";
  for (auto match = geometry.globalMatch(log); match.hasNext();) {
    const QRegularExpressionMatch size = match.next();
    EXPECT_LE(size.captured(1).toInt(), OutputSize().width()) << size.captured(0).toStdString();
    EXPECT_LE(size.captured(2).toInt(), OutputSize().height()) << size.captured(0).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(AtScale, WaylandSmallOutputTest, testing::Values(1, 2));

}  // namespace
}  // namespace grafolin
