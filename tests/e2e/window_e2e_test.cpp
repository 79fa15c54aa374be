// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QPoint>
#include <QThread>
#include <optional>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/widgets/qt_bridge.h"
#include "qt_printers.h"
#include "x_program_test.h"
#include "x_session.h"

namespace grafolin {
namespace {

constexpr int W = 657, H = 441, b = 221;
// Where the picture and the controls sit in the window's client area.
const QPoint kPictureInClient(120, 72);
const QPoint kEdit1(84, 66), kEdit2(84, 98), kEdit4(84, 130), kEdit5(84, 162);
const QPoint kButton1(48, 376), kButton4(44, 432), kButton3(40, 488);

QImage CoreDrawing(const char* n, const char* a, const char* Xmin, const char* Xmax) {
  Picture picture(W, H, kBlack);
  DrawGraph(std::get<GraphInput>(ReadGraphInput(n, a, Xmin, Xmax)), W, H, picture);
  return RasterImage(picture.GetCanvas()).copy();
}

class WindowEndToEndTest : public XProgramTest {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed (make deps installs it)";
    }
    session_.emplace();
    ASSERT_TRUE(session_->Started()) << "Xvfb did not start";
  }

  void Type(const QString& text) { Tool({"type", "--delay", "30", "--", text}); }
  void ClickAt(QPoint screen) {
    Tool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y())});
    Tool({"click", "1"});
  }
  // Lets the program handle what was sent and repaint before the next look.
  static void Settle() { QThread::msleep(400); }

  // Starts the program and gives its window the keyboard; empty when no window appeared.
  QString StartProgram() {
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = session_->Environment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program_.setProcessEnvironment(environment);
    program_.start(QStringLiteral(GRAFOLIN_PATH), {});
    if (!program_.waitForStarted(10000)) return {};
    const QString window = FindWindow("^Grafolin$");
    if (!window.isEmpty()) Tool({"windowfocus", "--sync", window});
    Settle();
    return window;
  }
  QString FindWindow(const char* name) {
    return Tool({"search", "--sync", "--onlyvisible", "--name", name}).section('\n', 0, 0);
  }
};

TEST_F(WindowEndToEndTest, DrawClearAndQuitInARealWindow) {
  SetDecimalSeparator(".");
  ASSERT_FALSE(StartProgram().isEmpty()) << "no window appeared";

  // The focus starts in the n field with its text selected: type n, then Shift+Tab goes round
  // to the a field, the last in the tab order; Tab twice reaches "Kreslení".
  Type("3");
  Keys({"shift+Tab"});
  Type("0.5");
  Keys({"Tab", "Tab", "space"});
  Settle();
  QImage screen = session_->Screenshot();
  const std::optional<QPoint> picture = FindPicture(screen, CoreDrawing("3", "0.5", "-3", "3"));
  ASSERT_TRUE(picture.has_value()) << "no axis on the screen";
  const QPoint client = *picture - kPictureInClient;
  // On a bare X server the desktop's text colour, which the first labels take, is black.
  EXPECT_EQ(screen.copy(QRect(*picture, QSize(W, H))), CoreDrawing("3", "0.5", "-3", "3"));

  // "Mazání" hides the picture and empties the fields.
  ClickAt(client + kButton4);
  Settle();
  screen = session_->Screenshot();
  EXPECT_NE(screen.pixel(*picture + QPoint(10, b)), qRgb(0, 0, 0)) << "the picture is hidden";

  // Typed into by clicking, the emptied fields take the defaults; "Kreslení" draws the
  // parabola on a white raster, pixel for pixel as the core draws it.
  const std::pair<QPoint, const char*> fields[] = {
      {kEdit1, "2"}, {kEdit2, "1"}, {kEdit4, "-3"}, {kEdit5, "3"}};
  for (const auto& [field, text] : fields) {
    ClickAt(client + field);
    Type(text);
  }
  ClickAt(client + kButton1);
  Settle();
  screen = session_->Screenshot();
  EXPECT_EQ(screen.copy(QRect(*picture, QSize(W, H))), CoreDrawing("2", "1", "-3", "3"));

  // "Konec" asks; the Y key answers "&Yes" and the program ends normally.
  ClickAt(client + kButton3);
  Settle();
  Keys({"y"});
  ASSERT_TRUE(program_.waitForFinished(10000)) << "the program did not end";
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
}

// Chosen with Alt+O, the menu item is not left highlighted behind the About window, and
// chooses it again once the window is closed.
TEST_F(WindowEndToEndTest, MenuItemLetsGoWhileTheAboutWindowIsOpen) {
  ASSERT_FALSE(StartProgram().isEmpty()) << "no window appeared";
  // The About window opens well below the menu bar.
  const QRect menuBar(0, 0, 1024, 40);
  const QImage idle = session_->Screenshot().copy(menuBar);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Keys({"alt+o"});
    ASSERT_FALSE(FindWindow("^O programu$").isEmpty()) << "the About window did not open";
    Settle();
    EXPECT_EQ(session_->Screenshot().copy(menuBar), idle);
    // Tab leaves the memo for "Konec", which Enter presses.
    Keys({"Tab", "Return"});
    Settle();
  }
}

}  // namespace
}  // namespace grafolin
