// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <optional>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/widgets/qt_bridge.h"
#include "program_test.h"
#include "qt_printers.h"
#include "wait_until.h"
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

class WindowEndToEndTest : public ProgramTest {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed (make deps installs it)";
    }
    session_.emplace();
    ASSERT_TRUE(session_->Started()) << "Xvfb did not start";
  }

  const XSession& Display() const override { return *session_; }

  void ClickAt(QPoint screen) {
    Tool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y())});
    Tool({"click", "1"});
  }

  // Starts the program and waits until its window has the keyboard; empty when no window
  // appeared.
  QString StartWindow(const QStringList& arguments = {}) {
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!StartProgram(session_->Environment(), arguments)) return {};
    const QStringList windows = WaitForWindows("^Grafolin$", 1);
    if (windows.isEmpty()) return {};
    Tool({"windowfocus", "--sync", windows.front()});
    return windows.front();
  }

  // Waits until the screen shows the expected picture; where it shows it, or the last place an
  // axis like it was seen, which the caller's comparison then reports.
  std::optional<QPoint> WaitForPicture(const QImage& expected) {
    std::optional<QPoint> picture;
    WaitUntil([&] {
      const QImage screen = session_->Screenshot();
      picture = FindPicture(screen, expected);
      return picture && screen.copy(QRect(*picture, expected.size())) == expected;
    });
    return picture;
  }

  std::optional<XSession> session_;
};

TEST_F(WindowEndToEndTest, DrawClearAndQuitInARealWindow) {
  SetDecimalSeparator(".");
  ASSERT_FALSE(StartWindow().isEmpty()) << "no window appeared";

  // The focus starts in the n field with its text selected: type n, then Shift+Tab goes round
  // to the a field, the last in the tab order; Tab twice reaches "Kreslení".
  Type("3");
  Keys({"shift+Tab"});
  Type("0.5");
  Keys({"Tab", "Tab", "space"});
  // On a bare X server the desktop's text colour, which the first labels take, is black.
  const QImage cubic = CoreDrawing("3", "0.5", "-3", "3");
  const std::optional<QPoint> picture = WaitForPicture(cubic);
  ASSERT_TRUE(picture.has_value()) << "no axis on the screen";
  const QPoint client = *picture - kPictureInClient;
  EXPECT_EQ(session_->Screenshot().copy(QRect(*picture, QSize(W, H))), cubic);

  // "Mazání" hides the picture and empties the fields.
  ClickAt(client + kButton4);
  EXPECT_TRUE(WaitUntil([&] {
    return session_->Screenshot().pixel(*picture + QPoint(10, b)) != qRgb(0, 0, 0);
  })) << "the picture is hidden";

  // Typed into by clicking, the emptied fields take the defaults; "Kreslení" draws the
  // parabola on a white raster, pixel for pixel as the core draws it.
  const std::pair<QPoint, const char*> fields[] = {
      {kEdit1, "2"}, {kEdit2, "1"}, {kEdit4, "-3"}, {kEdit5, "3"}};
  for (const auto& [field, text] : fields) {
    ClickAt(client + field);
    Type(text);
  }
  ClickAt(client + kButton1);
  const QImage parabola = CoreDrawing("2", "1", "-3", "3");
  EXPECT_EQ(WaitForPicture(parabola), picture) << "the picture moved";
  EXPECT_EQ(session_->Screenshot().copy(QRect(*picture, QSize(W, H))), parabola);

  // "Konec" asks; once the question has the keyboard, the Y key answers "&Yes" and the
  // program ends normally.
  ClickAt(client + kButton3);
  const QStringList confirmations = WaitForWindows("^Confirm$", 1);
  ASSERT_EQ(confirmations.size(), 1) << "no confirmation";
  ASSERT_TRUE(WaitForFocus(confirmations.front())) << "the confirmation has no keyboard";
  Keys({"y"});
  ASSERT_TRUE(program_.waitForFinished(30000)) << "the program did not end";
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
}

// The picture grafolin-render draws for the arguments, in the locale the program runs in.
QImage RenderedPicture(const QStringList& groups) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("graphs.png"));
  QProcess render;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  render.setProcessEnvironment(environment);
  render.start(QStringLiteral(GRAFOLIN_RENDER_PATH), QStringList{"-o", file, "--"} + groups);
  render.waitForFinished(30000);
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Qt takes its own options, a display's name among them, and leaves the groups, which are drawn as
// the window opens, as the renderer draws them.
TEST_F(WindowEndToEndTest, OpensWithTheGraphsOfItsCommandLine) {
  const QStringList groups{"2", "1", "-3", "3", "3", "0.5", "-3", "3"};
  const QString display = session_->Environment().value(QStringLiteral("DISPLAY"));
  ASSERT_FALSE(StartWindow(QStringList{"-display", display, "-style", "fusion"} + groups).isEmpty())
      << "no window appeared";
  const QImage expected = RenderedPicture(groups);
  ASSERT_FALSE(expected.isNull()) << "the renderer wrote no picture";
  const std::optional<QPoint> picture = WaitForPicture(expected);
  ASSERT_TRUE(picture.has_value()) << "no axis on the screen";
  EXPECT_EQ(session_->Screenshot().copy(QRect(*picture, expected.size())), expected);
}

// Arguments that are no graphs end the program with the line that says what was wrong and one
// that points to --help, and status 1, before any window.
TEST_F(WindowEndToEndTest, ArgumentsThatAreNoGraphsAreAUsageError) {
  const std::pair<QStringList, const char*> cases[] = {
      {{"2", "1", "-3"}, "grafolin: the field texts must come in groups of four: N A XMIN XMAX\n"},
      {{"2", "1", "-3", "3", "3"},
       "grafolin: the field texts must come in groups of four: N A XMIN XMAX\n"},
      {{"--colour", "2", "1", "-3", "3"}, "grafolin: unknown option --colour\n"},
  };
  for (const auto& [arguments, error] : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    ASSERT_TRUE(StartProgram(session_->Environment(), arguments));
    ASSERT_TRUE(program_.waitForFinished(30000)) << "the program did not end";
    EXPECT_EQ(program_.exitCode(), 1);
    // Qt may have warned about the session before them; the program's own two lines are last.
    const QString errors = QString::fromUtf8(program_.readAllStandardError());
    EXPECT_TRUE(
        errors.endsWith(QString::fromUtf8(error) + "Try 'grafolin --help' for more information.\n"))
        << errors.toStdString();
  }
}

// Chosen with Alt+O, the menu item is not left highlighted behind the About window, and
// chooses it again once the window is closed.
TEST_F(WindowEndToEndTest, MenuItemLetsGoWhileTheAboutWindowIsOpen) {
  ASSERT_FALSE(StartWindow().isEmpty()) << "no window appeared";
  // The About window opens well below the menu bar.
  const QRect menuBar(0, 0, 1024, 40);
  const QImage idle = SettledScreenshot(menuBar);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Keys({"alt+o"});
    const QStringList abouts = WaitForWindows("^O programu$", 1);
    ASSERT_EQ(abouts.size(), 1) << "the About window did not open";
    EXPECT_TRUE(WaitUntil([&] { return session_->Screenshot().copy(menuBar) == idle; }))
        << "the menu item stayed highlighted";
    // Tab leaves the memo for "Konec", which Enter presses; the window must be gone before it
    // is opened again, or the second opening would only find the first.
    ASSERT_TRUE(WaitForFocus(abouts.front())) << "the About window has no keyboard";
    Keys({"Tab", "Return"});
    ASSERT_TRUE(WaitForWindows("^O programu$", 0).isEmpty()) << "the About window did not close";
  }
}

// Qt Print Support, which the first paint does not need, is loaded at the first print, whose
// dialog it then shows.
TEST_F(WindowEndToEndTest, PrintSupportIsLoadedAtTheFirstPrint) {
  ASSERT_FALSE(StartWindow({"2", "1", "-3", "3"}).isEmpty()) << "no window appeared";
  const auto printSupportLoaded = [&] {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program_.processId()));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport.so");
  };
  EXPECT_FALSE(printSupportLoaded()) << "loaded before the first print";
  Keys({"ctrl+p"});
  const QStringList dialogs = WaitForWindows("^Tisk$", 1);
  ASSERT_EQ(dialogs.size(), 1) << "the print dialog did not open";
  EXPECT_TRUE(printSupportLoaded());
  ASSERT_TRUE(WaitForFocus(dialogs.front())) << "the print dialog has no keyboard";
  Keys({"Escape"});
  EXPECT_TRUE(WaitForWindows("^Tisk$", 0).isEmpty()) << "the print dialog did not close";
}

// A program whose print module is missing (a copy of it with none beside it) says so in a box
// at Ctrl+P, and goes on.
TEST_F(WindowEndToEndTest, APrintWithoutItsModuleSaysSo) {
  QTemporaryDir folder;
  programPath_ = folder.filePath(QStringLiteral("grafolin"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(GRAFOLIN_PATH), programPath_));
  ASSERT_FALSE(StartWindow({"2", "1", "-3", "3"}).isEmpty()) << "no window appeared";
  Keys({"ctrl+p"});
  // The box is titled after the program's file, "grafolin", which xdotool's search, ignoring
  // case, finds beside the window.
  const QStringList windows = WaitForWindows("^Grafolin$", 2);
  ASSERT_EQ(windows.size(), 2) << "no box";
  EXPECT_TRUE(Windows("^Tisk$").isEmpty());
  ASSERT_TRUE(WaitForFocus(windows.back())) << "the box has no keyboard";
  Keys({"Return"});
  EXPECT_EQ(WaitForWindows("^Grafolin$", 1).size(), 1) << "the box did not close";
  EXPECT_EQ(program_.state(), QProcess::Running);
}

}  // namespace
}  // namespace grafolin
