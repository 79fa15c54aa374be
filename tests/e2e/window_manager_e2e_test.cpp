// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QThread>
#include <optional>

#include "x_program_test.h"
#include "x_session.h"

namespace grafolin {
namespace {

// The program under a real window manager, which reads the hints that tie a window to its
// owner: it keeps the About window and the boxes above the main window and minimises and
// restores them together with it.
class WindowManagerEndToEndTest : public XProgramTest {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "import"}) {
      if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed (make deps installs it)";
    }
    session_.emplace();
    ASSERT_TRUE(session_->Started()) << "Xvfb did not start";
    ASSERT_TRUE(session_->StartWindowManager()) << "openbox did not start";
  }

  static void Settle() { QThread::msleep(400); }

  // The shown windows of that name, in the order X made them; waits for one to show unless
  // told not to.
  QStringList Windows(const char* name, bool wait = true) {
    QStringList arguments = {"search", "--onlyvisible", "--name", name};
    if (wait) arguments.insert(1, "--sync");
    return Tool(arguments).split('\n', Qt::SkipEmptyParts);
  }
  // The window the window manager keeps this one above, as a decimal id like xdotool's.
  std::optional<QString> TransientFor(const QString& window) {
    const QString hint =
        session_->Run(QStringLiteral("xprop"), {"-id", window, "WM_TRANSIENT_FOR"});
    const QRegularExpressionMatch id = QRegularExpression("# (0x[0-9a-f]+)").match(hint);
    if (!id.hasMatch()) return std::nullopt;
    return QString::number(id.captured(1).toULongLong(nullptr, 16));
  }
  QString WindowState(const QString& window) {
    return session_->Run(QStringLiteral("xprop"), {"-id", window, "WM_STATE"});
  }
};

TEST_F(WindowManagerEndToEndTest, AboutAndBoxesBelongToTheMainWindow) {
  program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment environment = session_->Environment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  program_.setProcessEnvironment(environment);
  program_.start(QStringLiteral(GRAFOLIN_PATH), {});
  ASSERT_TRUE(program_.waitForStarted(10000));
  const QStringList mains = Windows("^Grafolin$");
  ASSERT_EQ(mains.size(), 1) << "no main window appeared";
  const QString main = mains.front();
  Tool({"windowactivate", "--sync", main});
  Settle();

  // About, with an edit in its memo, is tied to the main window.
  Keys({"alt+o"});
  const QStringList abouts = Windows("^O programu$");
  ASSERT_EQ(abouts.size(), 1) << "the About window did not open";
  const QString about = abouts.front();
  EXPECT_EQ(TransientFor(about), main);
  // Tab takes the focus on to "Konec", so that no blinking caret is in the pictures.
  Tool({"type", "--delay", "30", "--", "abc"});
  Keys({"Tab"});
  Settle();
  const QImage before = session_->Screenshot();

  // Minimising the main window hides both; restoring it brings both back as they were, About
  // still modal above it with its edit.
  Tool({"windowminimize", "--sync", main});
  Settle();
  EXPECT_TRUE(WindowState(main).contains("Iconic"));
  EXPECT_TRUE(WindowState(about).contains("Iconic")) << "About stayed on the screen alone";
  Tool({"windowactivate", "--sync", main});
  Settle();
  EXPECT_TRUE(WindowState(about).contains("Normal"));
  EXPECT_EQ(session_->Screenshot(), before);
  EXPECT_TRUE(session_->Run(QStringLiteral("xprop"), {"-id", about, "_NET_WM_STATE"})
                  .contains("_NET_WM_STATE_MODAL"));
  Keys({"Return"});
  Settle();
  ASSERT_TRUE(Windows("^O programu$", false).isEmpty()) << "About did not close";

  // A message box (here the rejection of an emptied n) and the close confirmation.
  Tool({"windowactivate", "--sync", main});
  Keys({"ctrl+a", "BackSpace", "Tab", "space"});
  Settle();
  const QStringList boxes = Windows("^Grafolin$");
  ASSERT_EQ(boxes.size(), 2) << "no message box";
  EXPECT_EQ(TransientFor(boxes.back()), main) << "the message box";
  Keys({"Return"});
  Settle();
  Tool({"windowactivate", "--sync", main});
  Keys({"alt+F4"});
  const QStringList confirmations = Windows("^Confirm$");
  ASSERT_EQ(confirmations.size(), 1) << "no confirmation";
  EXPECT_EQ(TransientFor(confirmations.front()), main) << "the confirmation";
  Keys({"y"});
  EXPECT_TRUE(program_.waitForFinished(10000));
}

}  // namespace
}  // namespace grafolin
