// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/raster/builtin_font.h"
#include "platform/raster/color.h"
#include "png_reading.h"
#include "raster_match.h"
#include "run_process.h"
#include "scratch_directory.h"
#include "svg_labels.h"

namespace grafolin {
namespace {

// The SVG, rendered by another program, lies on the PNG's pixels: axes, ticks and curve
// within a pixel either way, outside the labels' boxes.
TEST(SvgOutputTest, IsValidXmlThatRendersOnTheRastersPixels) {
  if (std::string(XMLLINT_PATH).empty() || std::string(RSVG_CONVERT_PATH).empty())
    GTEST_SKIP() << "needs xmllint and rsvg-convert (scripts/install-deps.sh)";
  const struct {
    const char* name;
    std::vector<std::string> options;
    double scale;
    std::vector<std::string> fields;
  } cases[] = {
      // "<" as the separator puts markup into the labels' text.
      {"parabola", {"--separator", "<"}, 1.0, {"2", "1", "-2.5", "2.5"}},
      // More whole numbers than pixels: the ticks stand side by side, drawn as one box.
      {"ticks a pixel apart", {}, 1.0, {"3", "40", "-3", "3"}},
      {"two graphs at twice the density",
       {"--scale", "2", "--size", "300x200"},
       2.0,
       {"2", "1", "-3", "3", "3", "-0.5", "-3", "3"}},
  };
  ScratchDirectory dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* file : {"g.svg", "g.png"}) {
      std::vector<std::string> arguments = c.options;
      arguments.insert(arguments.end(), {"-o", dir / file});
      arguments.insert(arguments.end(), c.fields.begin(), c.fields.end());
      const ProcessRun run = RunProcess(GRAFOLIN_RENDER_PATH, arguments, dir.Path());
      ASSERT_EQ(run.exitCode, 0) << run.errors;
    }
    const ProcessRun lint = RunProcess(XMLLINT_PATH, {"--noout", dir / "g.svg"}, dir.Path());
    EXPECT_EQ(lint.exitCode, 0) << lint.errors;
    const ProcessRun convert =
        RunProcess(RSVG_CONVERT_PATH, {"-o", dir / "svg.png", dir / "g.svg"}, dir.Path());
    ASSERT_EQ(convert.exitCode, 0) << convert.errors;

    const auto raster = ReadPng(ReadFile(dir / "g.png"));
    const auto vector = ReadPng(ReadFile(dir / "svg.png"));
    ASSERT_TRUE(raster && vector);
    ASSERT_EQ(vector->width, raster->width);
    ASSERT_EQ(vector->height, raster->height);

    const std::vector<Box> labels =
        LabelBoxes(c.fields, raster->width, raster->height, c.scale,
                   !c.options.empty() && c.options[0] == "--separator" ? c.options[1] : ".");
    EXPECT_EQ(DarkPixelsWithoutMatch(*raster, *vector, labels), 0);
    EXPECT_EQ(DarkPixelsWithoutMatch(*vector, *raster, labels), 0);
  }
}

// Where the canvas filled a label's box before it drew the text.
struct Cell {
  int left, top, right, bottom;

  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool Meets(const Cell& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

Cell CellOf(const SvgLabel& label) {
  const BuiltinFont& font = BuiltinFont::Nearest(label.pixelSize);
  const int top = label.baseline - font.Ascent();
  return {label.x, top, label.x + font.TextWidth(label.text), top + font.CellHeight()};
}

// The SVG's labels say what the raster's say: the range's ends as typed, the vertical range's
// ends with the separator given, 0 and the axes' names, graph after graph. The raster shows
// the ink of each of these texts, as the built-in font draws it at the SVG's place and size,
// in black, except where a label drawn later covers it.
TEST(SvgOutputTest, LabelsHoldTheTextsTheRasterShows) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> fields;
    std::vector<std::string> labels;
  } cases[] = {
      {"a decimal a with a comma",
       {"--separator", ","},
       {"2", "1.5", "-2.5", "2.5"},
       {"-2.5", "2.5", "-9,375", "9,375", "0", "x", "y"}},
      // "<" as the separator is markup, and the long labels move in from the right edge; the
      // second graph's labels cover the first's, whose texts are gone.
      {"two graphs at twice the density",
       {"--scale", "2", "--size", "300x200", "--separator", "<"},
       {"3", "-0.5", "-3", "3", "1", "123456789012345678", "-1", "1"},
       {"-1", "1", "-1<23456789012346E17", "1<23456789012346E17", "0", "x", "y"}},
  };
  ScratchDirectory dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto render = [&](const char* format) {
      std::vector<std::string> arguments = c.options;
      arguments.insert(arguments.end(), {"--format", format, "-o", "-"});
      arguments.insert(arguments.end(), c.fields.begin(), c.fields.end());
      const ProcessRun run = RunProcess(GRAFOLIN_RENDER_PATH, arguments, dir.Path());
      EXPECT_EQ(run.exitCode, 0) << run.errors;
      return run.output;
    };
    const std::vector<SvgLabel> labels = SvgLabels(render("svg"));
    std::vector<std::string> texts;
    for (const SvgLabel& label : labels) texts.push_back(label.text);
    ASSERT_EQ(texts, c.labels);

    const auto raster = ReadPng(render("png"));
    ASSERT_TRUE(raster);
    const int W = raster->width, H = raster->height;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "label \"" << c.labels[i] << "\"");
      const Cell cell = CellOf(labels[i]);
      std::vector<Cell> later;
      for (std::size_t k = i + 1; k < labels.size(); ++k) later.push_back(CellOf(labels[k]));
      std::vector<std::uint32_t> ink(static_cast<std::size_t>(W) * static_cast<std::size_t>(H),
                                     kWhite);
      BuiltinFont::Nearest(labels[i].pixelSize)
          .Draw(ink.data(), W, H, W, cell.left, cell.top, c.labels[i], kBlack);
      int shown = 0, missing = 0;
      for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
          if (ink[static_cast<std::size_t>(y * W + x)] != kBlack) continue;
          if (std::any_of(later.begin(), later.end(), [&](const Cell& l) { return l.Holds(x, y); }))
            continue;
          ++shown;
          missing += raster->Pixel(x, y) != kBlack;
        }
      }
      EXPECT_EQ(missing, 0) << "pixels not black of the " << shown
                            << " of its ink that no later label covers";
      if (std::none_of(later.begin(), later.end(), [&](const Cell& l) { return l.Meets(cell); })) {
        EXPECT_GT(shown, 0) << "a label no other covers is on the raster";
      }
    }
  }
}

}  // namespace
}  // namespace grafolin
