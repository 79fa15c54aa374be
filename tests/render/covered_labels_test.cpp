// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "png_reading.h"
#include "ppm_reading.h"
#include "raster_match.h"
#include "run_process.h"
#include "scratch_directory.h"
#include "svg_labels.h"
#include "text_words.h"

namespace grafolin {
namespace {

constexpr int W = 657, H = 441;

// Graphs drawn over one another whose earlier range labels are longer than the last one's.
struct Overlay {
  const char* name;
  std::vector<std::string> fields;
  std::string covered;              // the earlier graphs' top label, which only the caption may say
  std::vector<std::string> labels;  // the last graph's, the only ones the picture holds
};

const Overlay kOverlays[] = {
    {"9 over 13.5",
     {"3", "0.5", "-3", "3", "2", "-1", "-3", "3"},
     "13.5",
     {"-3", "3", "-9", "9", "0", "x", "y"}},
    {"9 over 900 over 9",
     {"2", "1", "-3", "3", "2", "100", "-3", "3", "2", "1", "-3", "3"},
     "900",
     {"-3", "3", "-9", "9", "0", "x", "y"}},
};

std::vector<std::string> LastGraph(const std::vector<std::string>& fields) {
  return {fields.end() - 4, fields.end()};
}

void Render(const std::vector<std::string>& fields, const std::filesystem::path& file,
            const ScratchDirectory& dir) {
  std::vector<std::string> arguments = {"--separator", ".", "-o", file};
  arguments.insert(arguments.end(), fields.begin(), fields.end());
  const ProcessRun run = RunProcess(GRAFOLIN_RENDER_PATH, arguments, dir.Path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// A face's picture as pixels: the raster formats read back, SVG and PDF drawn by another
// program at 96 dots per inch, the PDF's caption cut off below the picture.
std::optional<std::vector<std::uint32_t>> Pixels(const std::string& face,
                                                 const std::vector<std::string>& fields,
                                                 const ScratchDirectory& dir) {
  const std::filesystem::path file = dir / ("g." + face);
  Render(fields, file, dir);
  std::optional<PngPicture> png;
  if (face == "ppm") {
    const auto ppm = ReadPpm(ReadFile(file));
    if (ppm) return ppm->pixels;
    return std::nullopt;
  }
  if (face == "png") png = ReadPng(ReadFile(file));
  if (face == "svg" &&
      RunProcess(RSVG_CONVERT_PATH, {"-o", dir / "svg.png", file}, dir.Path()).exitCode == 0)
    png = ReadPng(ReadFile(dir / "svg.png"));
  if (face == "pdf" && RunProcess(PDFTOPPM_PATH,
                                  {"-png", "-singlefile", "-r", "96", "-x", "0", "-y", "0", "-W",
                                   std::to_string(W), "-H", std::to_string(H), file, dir / "pdf"},
                                  dir.Path())
                               .exitCode == 0)
    png = ReadPng(ReadFile(dir / "pdf.png"));
  if (!png || png->width != W || png->height != H) return std::nullopt;
  return png->pixels;
}

// Within the cells of every label drawn, each face's picture of the overlay is its picture
// of the last graph alone: no pixel of an earlier, longer label is left beside the last one's.
TEST(CoveredLabelsTest, EveryFaceShowsOnlyTheLastGraphsLabels) {
  const bool poppler = !std::string(PDFTOPPM_PATH).empty();
  const bool rsvg = !std::string(RSVG_CONVERT_PATH).empty();
  ScratchDirectory dir;
  for (const Overlay& overlay : kOverlays) {
    SCOPED_TRACE(overlay.name);
    const std::vector<Box> cells = LabelBoxes(overlay.fields, W, H, 1.0, ".");
    for (const std::string face : {"png", "ppm", "svg", "pdf"}) {
      if ((face == "svg" && !rsvg) || (face == "pdf" && !poppler)) continue;
      SCOPED_TRACE(face);
      const auto drawn = Pixels(face, overlay.fields, dir);
      const auto alone = Pixels(face, LastGraph(overlay.fields), dir);
      ASSERT_TRUE(drawn && alone);
      int differing = 0;
      for (const Box& cell : cells) {
        for (int y = std::max(cell.top, 0); y < std::min(cell.bottom, H); ++y) {
          for (int x = std::max(cell.left, 0); x < std::min(cell.right, W); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x);
            differing += (*drawn)[at] != (*alone)[at];
          }
        }
      }
      EXPECT_EQ(differing, 0);
    }
  }
}

// In the vector files a covered label is not text any more: neither the SVG nor the PDF's
// picture has it to be read, searched or selected. The PDF's caption still says what every
// graph's range is.
TEST(CoveredLabelsTest, VectorFilesHoldOnlyTheLastGraphsLabelsAsText) {
  ScratchDirectory dir;
  for (const Overlay& overlay : kOverlays) {
    SCOPED_TRACE(overlay.name);
    Render(overlay.fields, dir / "g.svg", dir);
    std::vector<std::string> texts;
    for (const SvgLabel& label : SvgLabels(ReadFile(dir / "g.svg"))) texts.push_back(label.text);
    EXPECT_EQ(texts, overlay.labels);

    if (std::string(PDFTOTEXT_PATH).empty()) continue;
    Render(overlay.fields, dir / "g.pdf", dir);
    const ProcessRun picture =
        RunProcess(PDFTOTEXT_PATH,
                   {"-enc", "UTF-8", "-r", "96", "-x", "0", "-y", "0", "-W", std::to_string(W),
                    "-H", std::to_string(H), dir / "g.pdf", "-"},
                   dir.Path());
    ASSERT_EQ(picture.exitCode, 0) << picture.errors;
    std::vector<std::string> found = Words(picture.output), expected = overlay.labels;
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << picture.output;

    const ProcessRun page =
        RunProcess(PDFTOTEXT_PATH, {"-enc", "UTF-8", dir / "g.pdf", "-"}, dir.Path());
    ASSERT_EQ(page.exitCode, 0) << page.errors;
    const std::string text = Joined(Words(page.output));
    const std::string range = "y od -" + overlay.covered + " do " + overlay.covered + ".";
    EXPECT_NE(text.find(range), std::string::npos) << text;
    int times = 0;
    for (std::size_t at = text.find(overlay.covered); at != std::string::npos;
         at = text.find(overlay.covered, at + 1))
      ++times;
    EXPECT_EQ(times, 2) << "the caption's range only:\n" << text;
  }
}

}  // namespace
}  // namespace grafolin
