// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QMargins>
#include <QRegularExpression>
#include <optional>

#include "program_test.h"
#include "wait_until.h"
#include "x_session.h"

namespace grafolin {
namespace {

// The program under a real window manager, which reads the hints that tie a window to its
// owner: it keeps the About window and the boxes above the main window and minimises and
// restores them together with it.
class WindowManagerEndToEndTest : public ProgramTest {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "import"}) {
      if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed (make deps installs it)";
    }
    session_.emplace(ScreenSize());
    ASSERT_TRUE(session_->Started()) << "Xvfb did not start";
    ASSERT_TRUE(session_->StartWindowManager()) << "openbox did not start";
  }

  virtual QSize ScreenSize() const { return QSize(1024, 768); }

  const XSession& Display() const override { return *session_; }

  // The window the window manager keeps this one above, as a decimal id like xdotool's.
  std::optional<QString> TransientFor(const QString& window) {
    const QString hint =
        session_->Run(QStringLiteral("xprop"), {"-id", window, "WM_TRANSIENT_FOR"});
    const QRegularExpressionMatch id = QRegularExpression("# (0x[0-9a-f]+)").match(hint);
    if (!id.hasMatch()) return std::nullopt;
    return QString::number(id.captured(1).toULongLong(nullptr, 16));
  }
  bool WaitForState(const QString& window, const char* state) {
    return WaitUntil([&] {
      return session_->Run(QStringLiteral("xprop"), {"-id", window, "WM_STATE"}).contains(state);
    });
  }

  // The window's frame as the window manager placed it: its client area, by xdotool, grown by
  // the frame's extents the window manager announces.
  QRect Frame(const QString& window) {
    const QString geometry = Tool({"getwindowgeometry", "--shell", window});
    const auto value = [&](const char* name) {
      return QRegularExpression(QStringLiteral("%1=(\\d+)").arg(name))
          .match(geometry)
          .captured(1)
          .toInt();
    };
    const QRect client(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    const QRegularExpressionMatch extents =
        QRegularExpression(R"((\d+), (\d+), (\d+), (\d+))")
            .match(session_->Run(QStringLiteral("xprop"), {"-id", window, "_NET_FRAME_EXTENTS"}));
    if (!extents.hasMatch()) return client;
    return client.marginsAdded(QMargins(extents.captured(1).toInt(), extents.captured(3).toInt(),
                                        extents.captured(2).toInt(), extents.captured(4).toInt()));
  }

  std::optional<XSession> session_;
};

TEST_F(WindowManagerEndToEndTest, AboutAndBoxesBelongToTheMainWindow) {
  program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  ASSERT_TRUE(StartProgram(session_->Environment()));
  const QStringList mains = WaitForWindows("^Grafolin$", 1);
  ASSERT_EQ(mains.size(), 1) << "no main window appeared";
  const QString main = mains.front();
  Tool({"windowactivate", "--sync", main});

  // About, with an edit in its memo, is tied to the main window.
  Keys({"alt+o"});
  const QStringList abouts = WaitForWindows("^O programu$", 1);
  ASSERT_EQ(abouts.size(), 1) << "the About window did not open";
  const QString about = abouts.front();
  EXPECT_EQ(TransientFor(about), main);
  ASSERT_TRUE(WaitForFocus(about)) << "About has no keyboard";
  // Tab takes the focus on to "Konec", so that no blinking caret is in the pictures.
  Type("abc");
  Keys({"Tab"});
  const QRect screen(0, 0, 1024, 768);
  const QImage before = SettledScreenshot(screen);

  // Minimising the main window hides both; restoring it brings both back as they were, About
  // still modal above it with its edit.
  Tool({"windowminimize", "--sync", main});
  EXPECT_TRUE(WaitForState(main, "Iconic"));
  EXPECT_TRUE(WaitForState(about, "Iconic")) << "About stayed on the screen alone";
  Tool({"windowactivate", "--sync", main});
  EXPECT_TRUE(WaitForState(about, "Normal"));
  EXPECT_TRUE(WaitUntil([&] { return session_->Screenshot() == before; }))
      << "the screen is not as it was";
  EXPECT_TRUE(session_->Run(QStringLiteral("xprop"), {"-id", about, "_NET_WM_STATE"})
                  .contains("_NET_WM_STATE_MODAL"));
  ASSERT_TRUE(WaitForFocus(about)) << "About has no keyboard";
  Keys({"Return"});
  ASSERT_TRUE(WaitForWindows("^O programu$", 0).isEmpty()) << "About did not close";

  // A message box (here the rejection of an emptied n) and the close confirmation.
  Tool({"windowactivate", "--sync", main});
  Keys({"ctrl+a", "BackSpace", "Tab", "space"});
  const QStringList boxes = WaitForWindows("^Grafolin$", 2);
  ASSERT_EQ(boxes.size(), 2) << "no message box";
  EXPECT_EQ(TransientFor(boxes.back()), main) << "the message box";
  ASSERT_TRUE(WaitForFocus(boxes.back())) << "the message box has no keyboard";
  Keys({"Return"});
  ASSERT_EQ(WaitForWindows("^Grafolin$", 1).size(), 1) << "the message box did not close";
  Tool({"windowactivate", "--sync", main});
  Keys({"alt+F4"});
  const QStringList confirmations = WaitForWindows("^Confirm$", 1);
  ASSERT_EQ(confirmations.size(), 1) << "no confirmation";
  EXPECT_EQ(TransientFor(confirmations.front()), main) << "the confirmation";
  ASSERT_TRUE(WaitForFocus(confirmations.front())) << "the confirmation has no keyboard";
  Keys({"y"});
  EXPECT_TRUE(program_.waitForFinished(30000));
}

// On a screen smaller than the design at twice the density (800x600 is 400x300 logical pixels),
// the window opens within the screen, the form scrolling inside it, as Wayland's and X's users
// with a small laptop at 200 % have it.
class SmallScreenTest : public WindowManagerEndToEndTest {
 protected:
  QSize ScreenSize() const override { return QSize(800, 600); }
};

TEST_F(SmallScreenTest, TheWindowOpensWithinTheScreen) {
  QProcessEnvironment environment = session_->Environment();
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  ASSERT_TRUE(StartProgram(environment));
  const QStringList mains = WaitForWindows("^Grafolin$", 1);
  ASSERT_EQ(mains.size(), 1) << "no main window appeared";
  QRect frame;
  EXPECT_TRUE(WaitUntil([&] {
    frame = Frame(mains.front());
    return QRect(0, 0, 800, 600).contains(frame);
  })) << "the frame "
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
      << " is beyond the screen";
}

}  // namespace
}  // namespace grafolin
