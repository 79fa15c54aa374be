// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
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

struct Box {
  int left, top, right, bottom;
};

// Keeps where the canvas put its labels: their text is drawn in another face in the SVG.
class LabelBoxes : public CanvasRecorder {
 public:
  void Line(Point, Point, int) override {}
  void Text(Point topLeft, int width, int height, std::string_view, int, Color, Color) override {
    boxes.push_back({topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height});
  }
  void Fill(int, int, int, int, Color) override {}
  void Clear() override { boxes.clear(); }

  std::vector<Box> boxes;
};

bool Dark(std::uint32_t pixel) {
  const int sum = (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
  return sum < 3 * 128;
}

// The dark pixels of `from` outside the boxes (grown by a pixel, as glyphs of another face
// may stray that far) with no dark pixel of `to` within one pixel.
int DarkPixelsWithoutMatch(const PngPicture& from, const PngPicture& to,
                           const std::vector<Box>& boxes) {
  int unmatched = 0;
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      if (!Dark(from.Pixel(x, y))) continue;
      if (std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
            return x >= b.left - 1 && x <= b.right && y >= b.top - 1 && y <= b.bottom;
          })) {
        continue;
      }
      bool matched = false;
      for (int dy = -1; dy <= 1 && !matched; ++dy) {
        for (int dx = -1; dx <= 1 && !matched; ++dx) {
          const int nx = x + dx, ny = y + dy;
          matched = nx >= 0 && ny >= 0 && nx < to.width && ny < to.height && Dark(to.Pixel(nx, ny));
        }
      }
      if (!matched) ++unmatched;
    }
  }
  return unmatched;
}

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

    LabelBoxes labels;
    SetDecimalSeparator(c.options[0] == "--separator" ? c.options[1] : ".");
    Picture picture(raster->width, raster->height, kBlack, c.scale);
    picture.GetCanvas().SetRecorder(&labels);
    for (std::size_t i = 0; i < c.fields.size(); i += 4) {
      DrawGraph(std::get<GraphInput>(
                    ReadGraphInput(c.fields[i], c.fields[i + 1], c.fields[i + 2], c.fields[i + 3])),
                raster->width, raster->height, picture);
    }
    SetDecimalSeparator(LocaleDecimalSeparator());
    EXPECT_EQ(DarkPixelsWithoutMatch(*raster, *vector, labels.boxes), 0);
    EXPECT_EQ(DarkPixelsWithoutMatch(*vector, *raster, labels.boxes), 0);
  }
}

}  // namespace
}  // namespace grafolin
