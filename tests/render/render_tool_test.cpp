#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QTemporaryDir>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/decimal_separator.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {
namespace {

struct RenderRun {
  int exitCode;
  QString errors;
};

RenderRun RunRenderer(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(GRAFOLIN_RENDER_PATH), arguments);
  EXPECT_TRUE(process.waitForFinished(30000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

class RenderToolTest : public testing::Test {
 protected:
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

TEST_F(RenderToolTest, WritesTheSamePictureAsTheCore) {
  const RenderRun run = RunRenderer(
      {"--separator", ",", "-o", Path("g.png"), "2", "1", "-3", "3", "3", "0.5", "-3", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

  SetDecimalSeparator(",");
  Picture picture(657, 441, ToColor(QGuiApplication::palette().color(QPalette::WindowText)));
  DrawGraph(std::get<GraphInput>(ReadGraphInput("2", "1", "-3", "3")), 657, 441, picture);
  DrawGraph(std::get<GraphInput>(ReadGraphInput("3", "0.5", "-3", "3")), 657, 441, picture);
  const QImage written(Path("g.png"));
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), RasterImage(picture.GetCanvas()));

  ASSERT_EQ(RunRenderer({"--size", "40x30", "-o", Path("g.ppm"), "1", "1", "-1", "1"}).exitCode, 0);
  QFile ppm(Path("g.ppm"));
  ASSERT_TRUE(ppm.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ppm.readAll().startsWith("P6\n40 30\n255\n"));
}

TEST_F(RenderToolTest, ExitCodesTellWhatHappened) {
  const struct {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* error;
    bool written;
  } cases[] = {
      {"rejected",
       {"-o", "out.png", "2", "1", "-3", "3", "2", "0", "-3", "3"},
       2,
       "group 2: Chybně zadaný údaj a",
       false},
      {"fault",
       {"-o", "out.png", "2", "1", "-3", "3", "2", "1e5120", "-3", "3"},
       3,
       "group 2: Invalid floating point operation",
       true},
      {"read fault",
       {"-o", "out.png", "2", "1e5000", "-3", "3"},
       3,
       "group 1: Floating point overflow",
       true},
      {"no output", {"2", "1", "-3", "3"}, 1, "-o FILE", false},
      {"unknown format", {"-o", "out.gif", "2", "1", "-3", "3"}, 1, ".png or .ppm", false},
      {"incomplete group", {"-o", "out.png", "2", "1", "-3"}, 1, "groups of four", false},
      {"bad size", {"--size", "0x5", "-o", "out.png", "2", "1", "-3", "3"}, 1, "--size", false},
      {"unknown option", {"--colour", "-o", "out.png", "2", "1", "-3", "3"}, 1, "--colour", false},
      {"unwritable", {"-o", "missing/out.png", "2", "1", "-3", "3"}, 1, "cannot write", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList arguments = c.arguments;
    for (QString& argument : arguments)
      if (argument.contains(QLatin1String("out."))) argument = dir_.filePath(argument);
    const RenderRun run = RunRenderer(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.error))) << run.errors.toStdString();
    EXPECT_EQ(QFile::exists(Path("out.png")), c.written);
    QFile::remove(Path("out.png"));
  }
}

TEST_F(RenderToolTest, HelpGoesToStandardOutput) {
  QProcess process;
  process.start(QStringLiteral(GRAFOLIN_RENDER_PATH), {"--help"});
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_TRUE(process.readAllStandardOutput().startsWith("Usage: grafolin-render"));
}

}  // namespace
}  // namespace grafolin
