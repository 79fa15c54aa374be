// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QMargins>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>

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
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import"}) {
      if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed (make deps installs it)";
    }
    session_.emplace(ScreenSize());
    ASSERT_TRUE(session_->Started()) << "Xvfb did not start";
    ASSERT_TRUE(session_->StartWindowManager(WindowManagerConfig())) << "openbox did not start";
  }

  virtual QSize ScreenSize() const { return QSize(1024, 768); }
  // openbox's own settings where empty.
  virtual QString WindowManagerConfig() { return {}; }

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

  // Where the window manager put the window: its client area on the screen, and that area grown
  // by the frame's extents the window manager announces; none until it has announced them. The
  // corner is xwininfo's: xdotool's getwindowgeometry adds the client's offset within its frame
  // to it once more, so that a client at 0,0 under a title bar above the screen looked framed
  // from 0,0.
  struct Placed {
    QRect client;
    QRect frame;
  };
  std::optional<Placed> Placement(const QString& window) {
    const QString info = session_->Run(QStringLiteral("xwininfo"), {"-id", window});
    const auto value = [&](const char* label) {
      return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(label))
          .match(info)
          .captured(1)
          .toInt();
    };
    const QRect client(value("Absolute upper-left X"), value("Absolute upper-left Y"),
                       value("Width"), value("Height"));
    const QRegularExpressionMatch extents =
        QRegularExpression(R"((\d+), (\d+), (\d+), (\d+))")
            .match(session_->Run(QStringLiteral("xprop"), {"-id", window, "_NET_FRAME_EXTENTS"}));
    if (!extents.hasMatch()) return std::nullopt;
    const QMargins frame(extents.captured(1).toInt(), extents.captured(3).toInt(),
                         extents.captured(2).toInt(), extents.captured(4).toInt());
    return Placed{client, client.marginsAdded(frame)};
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

// A screen, a density and a window manager's frame.
struct Screen {
  const char* name;
  QSize size;
  int scalePercent;
  // A title bar taller than the design's frame, which the window cannot know before it is shown.
  bool tallTitleBar;
  bool designFits;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

std::string Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toStdString();
}

// Where the design does not fit the screen's free area (a small screen, or a large scale for its
// size), the main window and About open within it with their frames, title bars included; where
// it fits, they open at their designed places and sizes, scaled by the density.
class WindowPlacementTest : public WindowManagerEndToEndTest,
                            public testing::WithParamInterface<Screen> {
 protected:
  QSize ScreenSize() const override { return GetParam().size; }
  QString WindowManagerConfig() override {
    if (!GetParam().tallTitleBar) return {};
    const QString path = config_.filePath(QStringLiteral("rc.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(R"(<openbox_config xmlns="http://openbox.org/3.4/rc"><theme>
<font place="ActiveWindow"><name>sans</name><size>40</size></font>
<font place="InactiveWindow"><name>sans</name><size>40</size></font>
</theme></openbox_config>)");
    return path;
  }

  // The window's designed place and size, frame included, at 96 dots per inch.
  void ExpectPlaced(const QString& window, QRect designed) {
    const Screen& screen = GetParam();
    const auto scaled = [&](int designedPixels) {
      return designedPixels * screen.scalePercent / 100;
    };
    const QPoint designedCorner(scaled(designed.x()), scaled(designed.y()));
    const QSize designedClient(scaled(designed.width() - 8), scaled(designed.height() - 27));
    std::optional<Placed> placed;
    const bool asExpected = WaitUntil([&] {
      placed = Placement(window);
      if (!placed) return false;
      if (screen.designFits)
        return placed->frame.topLeft() == designedCorner && placed->client.size() == designedClient;
      return QRect(QPoint(0, 0), screen.size).contains(placed->frame);
    });
    ASSERT_TRUE(placed.has_value()) << "the window manager announced no frame";
    EXPECT_TRUE(asExpected) << "the frame is at " << Describe(placed->frame) << ", the client at "
                            << Describe(placed->client);
  }

  QTemporaryDir config_;
};

TEST_P(WindowPlacementTest, TheFramesAreWithinTheScreenAndAsDesignedWhereTheDesignFits) {
  QProcessEnvironment environment = session_->Environment();
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"),
                     QString::number(GetParam().scalePercent / 100.0));
  ASSERT_TRUE(StartProgram(environment));
  const QStringList mains = WaitForWindows("^Grafolin$", 1);
  ASSERT_EQ(mains.size(), 1) << "no main window appeared";
  {
    SCOPED_TRACE("the main window");
    ExpectPlaced(mains.front(), QRect(5, 3, 794, 568));
  }
  Tool({"windowactivate", "--sync", mains.front()});
  Keys({"alt+o"});
  const QStringList abouts = WaitForWindows("^O programu$", 1);
  ASSERT_EQ(abouts.size(), 1) << "the About window did not open";
  SCOPED_TRACE("About");
  ExpectPlaced(abouts.front(), QRect(146, 188, 469, 260));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    testing::Values(
        Screen{"800x600 at 200 %", QSize(800, 600), 200, false, false},
        Screen{"1024x600 at 150 %", QSize(1024, 600), 150, false, false},
        Screen{"800x600 at 200 % with a tall title bar", QSize(800, 600), 200, true, false},
        Screen{"1024x768 at 100 %, where the design fits", QSize(1024, 768), 100, false, true},
        Screen{"1920x1200 at 200 %, where the design fits", QSize(1920, 1200), 200, false, true}),
    [](const testing::TestParamInfo<Screen>& info) {
      std::string name;
      for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
}  // namespace grafolin
