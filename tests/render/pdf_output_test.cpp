// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "embedded_fonts.h"
#include "platform/raster/picture_density.h"
#include "png_reading.h"
#include "raster_match.h"
#include "run_process.h"
#include "scratch_directory.h"
#include "text_words.h"
#include "writers/pdf_recorder.h"

namespace grafolin {
namespace {

bool PopplerMissing() {
  return std::string(PDFTOPPM_PATH).empty() || std::string(PDFFONTS_PATH).empty() ||
         std::string(PDFTOTEXT_PATH).empty();
}

void Render(const std::vector<std::string>& options, const std::vector<std::string>& fields,
            const std::filesystem::path& file, const ScratchDirectory& dir) {
  std::vector<std::string> arguments = options;
  arguments.insert(arguments.end(), {"-o", file});
  arguments.insert(arguments.end(), fields.begin(), fields.end());
  const ProcessRun run = RunProcess(GRAFOLIN_RENDER_PATH, arguments, dir.Path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// The PDF's picture, drawn by poppler at 96 dots per inch times the scale, lies on the PNG's
// pixels: axes, ticks and curve within a pixel either way, outside the labels' boxes; the
// caption lies below it.
TEST(PdfOutputTest, RastersOnThePngsPixels) {
  if (PopplerMissing()) GTEST_SKIP() << "needs poppler-utils (scripts/install-deps.sh)";
  const struct {
    const char* name;
    std::vector<std::string> options;
    double scale;
    std::vector<std::string> fields;
  } cases[] = {
      {"parabola", {}, 1.0, {"2", "1", "-2.5", "2.5"}},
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
    Render(c.options, c.fields, dir / "g.png", dir);
    Render(c.options, c.fields, dir / "g.pdf", dir);
    const ProcessRun draw = RunProcess(
        PDFTOPPM_PATH,
        {"-png", "-singlefile", "-r", std::to_string(96 * c.scale), dir / "g.pdf", dir / "page"},
        dir.Path());
    ASSERT_EQ(draw.exitCode, 0) << draw.errors;

    const auto raster = ReadPng(ReadFile(dir / "g.png"));
    auto page = ReadPng(ReadFile(dir / "page.png"));
    ASSERT_TRUE(raster && page);
    ASSERT_EQ(page->width, raster->width);
    ASSERT_GT(page->height, raster->height) << "the caption is under the picture";
    page->height = raster->height;
    page->pixels.resize(static_cast<std::size_t>(raster->width) *
                        static_cast<std::size_t>(raster->height));

    const std::vector<Box> labels =
        LabelBoxes(c.fields, raster->width, raster->height, c.scale, ".");
    EXPECT_EQ(DarkPixelsWithoutMatch(*raster, *page, labels), 0);
    EXPECT_EQ(DarkPixelsWithoutMatch(*page, *raster, labels), 0);
  }
}

// The labels are text in DejaVu Sans embedded in the file: poppler reads them back from the
// picture, and under it the caption, a line a graph in the words of its description.
TEST(PdfOutputTest, LabelsAndCaptionAreTextInEmbeddedDejaVuSans) {
  if (PopplerMissing()) GTEST_SKIP() << "needs poppler-utils (scripts/install-deps.sh)";
  const struct {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> fields;
    std::vector<std::string> labels;
    std::vector<std::string> caption;
  } cases[] = {
      {"a parabola",
       {},
       {"2", "1", "-3", "3"},
       {"-3", "3", "-9", "9", "0", "x", "y"},
       {"Graf 1: y = a·x^n, n = 2, a = 1; x od -3 do 3, y od -9 do 9."}},
      {"two graphs with a comma at twice the density",
       {"--separator", ",", "--scale", "2"},
       {"2", "1.5", "-2.5", "2.5", "3", "-0.5", "-2.5", "2.5"},
       {"-2.5", "2.5", "-7,8125", "7,8125", "0", "x", "y"},
       {"Graf 1: y = a·x^n, n = 2, a = 1,5; x od -2.5 do 2.5, y od -9,375 do 9,375.",
        "Graf 2: y = a·x^n, n = 3, a = -0,5; x od -2.5 do 2.5, y od -7,8125 do 7,8125."}},
  };
  ScratchDirectory dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Render(c.options, c.fields, dir / "g.pdf", dir);

    ASSERT_NO_FATAL_FAILURE(ExpectOnlyEmbeddedDejaVuSans(dir / "g.pdf", dir.Path()));

    // The picture's area alone, in its pixels, holds the labels: a graph's cover those of the
    // graphs before it, whose ranges only the caption tells.
    const int scale = c.options.size() > 2 ? 2 : 1;
    const ProcessRun picture = RunProcess(
        PDFTOTEXT_PATH,
        {"-enc", "UTF-8", "-r", std::to_string(96 * scale), "-x", "0", "-y", "0", "-W",
         std::to_string(657 * scale), "-H", std::to_string(441 * scale), dir / "g.pdf", "-"},
        dir.Path());
    ASSERT_EQ(picture.exitCode, 0) << picture.errors;
    std::vector<std::string> found = Words(picture.output), expected = c.labels;
    for (std::vector<std::string>* words : {&found, &expected}) {
      std::sort(words->begin(), words->end());
      words->erase(std::unique(words->begin(), words->end()), words->end());
    }
    EXPECT_EQ(found, expected) << picture.output;

    const ProcessRun all =
        RunProcess(PDFTOTEXT_PATH, {"-enc", "UTF-8", dir / "g.pdf", "-"}, dir.Path());
    ASSERT_EQ(all.exitCode, 0) << all.errors;
    const std::string text = Joined(Words(all.output));
    for (const std::string& line : c.caption)
      EXPECT_NE(text.find(line), std::string::npos) << "\"" << line << "\" in\n" << all.output;
  }
}

// Keeps the curve a recorder asks for at finer points than the raster's.
class CurveKeeper : public CanvasRecorder {
 public:
  explicit CurveKeeper(double dotsPerInch) : dotsPerInch_(dotsPerInch) {}
  double CurveDotsPerInch() const override { return dotsPerInch_; }
  void Line(Point, Point, int penWidth) override { thickLines += penWidth == 3; }
  void Text(Point, int, int, std::string_view, int, Color, Color) override {}
  void Fill(int, int, int, int, Color) override {}
  void Curve(const std::vector<FinePoint>& points, int) override { curves.push_back(points); }
  void Clear() override {}

  std::vector<std::vector<FinePoint>> curves;
  int thickLines = 0;

 private:
  double dotsPerInch_;
};

// A PDF asks for the curve at a 600-dot printer's points, whatever the scale: its points lie
// 1/k of a pixel apart and climb in steps of 1/k, where the raster's climb a whole pixel, and
// it takes the curve in place of the raster's lines.
TEST(PdfOutputTest, CurveIsComputedAtThePrintersDots) {
  for (const double scale : {1.0, 1.5, 3.0}) {
    SCOPED_TRACE(scale);
    const double dotsPerInch = PdfRecorder(10, 10, scale).CurveDotsPerInch();
    const int k = CurvePointsPerPixel(dotsPerInch, scale);
    EXPECT_GE(k * 96 * scale, 600);
    EXPECT_LT((k - 1) * 96 * scale, 600);

    CurveKeeper keeper(dotsPerInch);
    Picture picture(657, 441, kBlack, scale);
    picture.GetCanvas().SetRecorder(&keeper);
    DrawGraph(std::get<GraphInput>(ReadGraphInput("2", "1", "-3", "3")), 657, 441, picture);
    ASSERT_EQ(keeper.curves.size(), 1u);
    EXPECT_EQ(keeper.thickLines, 0);
    const std::vector<FinePoint>& curve = keeper.curves[0];
    ASSERT_EQ(curve.size(), static_cast<std::size_t>(656 * k + 1));
    double smallestClimb = 1;
    for (std::size_t i = 1; i < curve.size(); ++i) {
      EXPECT_NEAR(curve[i].x - curve[i - 1].x, 1.0 / k, 1e-9);
      const double climb = std::abs(curve[i].y - curve[i - 1].y);
      if (climb > 1e-9) smallestClimb = std::min(smallestClimb, climb);
    }
    EXPECT_NEAR(smallestClimb, 1.0 / k, 1e-9);
  }
}

}  // namespace
}  // namespace grafolin
