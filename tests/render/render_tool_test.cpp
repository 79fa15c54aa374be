// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "png_reading.h"
#include "run_process.h"
#include "scratch_directory.h"

namespace grafolin {
namespace {

class RenderToolTest : public testing::Test {
 protected:
  ProcessRun Render(const std::vector<std::string>& arguments) const {
    return RunProcess(GRAFOLIN_RENDER_PATH, arguments, dir_.Path());
  }
  ScratchDirectory dir_;
};

// What the core draws for the same groups, with black labels as the renderer has no desktop
// palette.
Picture CorePicture(int width, int height, double scale, const std::string& separator,
                    const std::vector<std::string>& fields) {
  SetDecimalSeparator(separator);
  Picture picture(width, height, kBlack, scale);
  for (std::size_t i = 0; i < fields.size(); i += 4) {
    DrawGraph(std::get<GraphInput>(
                  ReadGraphInput(fields[i], fields[i + 1], fields[i + 2], fields[i + 3])),
              width, height, picture);
  }
  SetDecimalSeparator(LocaleDecimalSeparator());
  return picture;
}

TEST_F(RenderToolTest, WritesTheSamePictureAsTheCore) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    int width, height;
    double scale;
    std::string separator;
  } cases[] = {
      {"default size", {"--separator", ","}, 657, 441, 1.0, ","},
      // The labels come from the font nearest 26 pixels; the pens stay as they are.
      {"twice the density", {"--scale", "2", "--separator", "\u066B"}, 1314, 882, 2.0, "\u066B"},
      {"scaled size rounds half up", {"--size", "101x81", "--scale", "1.5"}, 152, 122, 1.5, "."},
  };
  const std::vector<std::string> fields = {"2", "1", "-2.5", "2.5", "3", "0.5", "-3", "3"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"-o", dir_ / "g.png"});
    arguments.insert(arguments.end(), fields.begin(), fields.end());
    const ProcessRun run = Render(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    Picture expected = CorePicture(c.width, c.height, c.scale, c.separator, fields);
    const Canvas& canvas = expected.GetCanvas();
    const auto written = ReadPng(ReadFile(dir_ / "g.png"));
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->indexed);
    ASSERT_EQ(written->width, c.width);
    ASSERT_EQ(written->height, c.height);
    EXPECT_TRUE(std::equal(written->pixels.begin(), written->pixels.end(), canvas.Pixels()));
  }
}

TEST_F(RenderToolTest, PpmIsBinaryRgbAfterItsHeader) {
  const ProcessRun run = Render({"--size", "40x30", "-o", dir_ / "g.ppm", "1", "1", "-1", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string ppm = ReadFile(dir_ / "g.ppm");
  const std::string header = "P6\n40 30\n255\n";
  EXPECT_EQ(ppm.substr(0, header.size()), header);
  EXPECT_EQ(ppm.size(), header.size() + 40 * 30 * 3);
}

TEST_F(RenderToolTest, StandardOutputTakesTheFormatGiven) {
  const struct {
    const char* format;
    const char* start;
    std::size_t size;  // 0 for any
  } cases[] = {
      {"png", "\x89PNG\r\n\x1A\n", 0},
      {"ppm", "P6\n20 10\n255\n", 13 + 20 * 10 * 3},
      {"svg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const ProcessRun run =
        Render({"--size", "20x10", "--format", c.format, "-o", "-", "2", "1", "-3", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output.substr(0, std::string(c.start).size()), c.start);
    if (c.size != 0) {
      EXPECT_EQ(run.output.size(), c.size);
    }
    EXPECT_EQ(run.errors, "");
  }
}

TEST_F(RenderToolTest, TheFormatOptionWinsOverTheFileName) {
  ASSERT_EQ(Render({"--format", "png", "-o", dir_ / "g.ppm", "2", "1", "-3", "3"}).exitCode, 0);
  EXPECT_TRUE(ReadPng(ReadFile(dir_ / "g.ppm")));
}

TEST_F(RenderToolTest, ExitCodesTellWhatHappened) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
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
      {"unknown format", {"-o", "out.gif", "2", "1", "-3", "3"}, 1, ".png, .ppm or .svg", false},
      {"format not known",
       {"--format", "gif", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--format needs png, ppm or svg",
       false},
      {"standard output without format",
       {"-o", "-", "2", "1", "-3", "3"},
       1,
       "-o - needs --format",
       false},
      {"incomplete group", {"-o", "out.png", "2", "1", "-3"}, 1, "groups of four", false},
      {"bad size", {"--size", "0x5", "-o", "out.png", "2", "1", "-3", "3"}, 1, "--size", false},
      {"scale too small",
       {"--scale", "0.5", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--scale needs a decimal from 1 to 3",
       false},
      {"scale not a decimal",
       {"--scale", "2x", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--scale needs",
       false},
      {"scaled too large",
       {"--size", "10923x100", "--scale", "1.5", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "16385x150, more than 16384 a side",
       false},
      {"two-character separator",
       {"--separator", "ab", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--separator needs one character",
       false},
      {"separator not UTF-8",
       {"--separator", "\xC3", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--separator needs one character",
       false},
      {"unknown option", {"--colour", "-o", "out.png", "2", "1", "-3", "3"}, 1, "--colour", false},
      {"unwritable", {"-o", "missing/out.png", "2", "1", "-3", "3"}, 1, "cannot write", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.arguments;
    for (std::string& argument : arguments)
      if (argument.find("out.") != std::string::npos) argument = dir_ / argument;
    const ProcessRun run = Render(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    EXPECT_EQ(std::filesystem::exists(dir_ / "out.png"), c.written);
    std::filesystem::remove(dir_ / "out.png");
  }
}

// AddressSanitizer's allocator neither fits under a small address-space limit nor throws
// std::bad_alloc, so this only runs in an ordinary build.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(RenderToolTest, APictureTooLargeForMemoryIsSaidSo) {
  const ProcessRun run =
      RunProcess("/bin/sh",
                 {"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", GRAFOLIN_RENDER_PATH, "--size",
                  "16384x16384", "-o", dir_ / "out.png", "2", "1", "-3", "3"},
                 dir_.Path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, "grafolin-render: not enough memory for a 16384x16384 picture\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out.png"));
}
#endif

TEST_F(RenderToolTest, HelpGoesToStandardOutput) {
  const ProcessRun run = Render({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output.rfind("Usage: grafolin-render", 0), 0u);
  EXPECT_NE(run.output.find("--scale R"), std::string::npos);
}

}  // namespace
}  // namespace grafolin
