// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/canvas.h"
#include "writers/svg_path_data.h"
#include "writers/vector_recorder.h"

namespace grafolin {
namespace {

// Tests two stages of vector output, each on its own. The first draws lines on a canvas with a
// recorder attached, counts the operations recorded and, where a single one is expected, compares
// its box with the canvas's own pixels. The second gives points to SvgPathData and decodes the
// resulting string with PlacesOf, so that relative offsets are checked as absolute positions in
// hundredths of a pixel.
struct Line {
  Point from, to;
};

// Lines drawn with one pen, side by side or not: the recorder keeps as many operations as
// the case says, and what they fill is exactly what the canvas marks, pixel for pixel.
TEST(VectorRecorderTest, LinesBesideOneAnotherWidenIntoABoxOfTheirPixels) {
  const struct {
    const char* name;
    int penWidth;
    std::vector<Line> lines;
    std::size_t operations;
  } cases[] = {
      {"rows downwards", 1, {{{2, 5}, {8, 5}}, {{2, 6}, {8, 6}}, {{2, 7}, {8, 7}}}, 1},
      {"rows upwards, drawn leftwards", 1, {{{8, 7}, {2, 7}}, {{8, 6}, {2, 6}}}, 1},
      {"columns rightwards", 1, {{{3, 1}, {3, 6}}, {{4, 1}, {4, 6}}, {{5, 1}, {5, 6}}}, 1},
      {"columns leftwards, drawn upwards", 1, {{{5, 6}, {5, 1}}, {{4, 6}, {4, 1}}}, 1},
      {"a row apart", 1, {{{2, 5}, {8, 5}}, {{2, 7}, {8, 7}}}, 2},
      {"of other lengths", 1, {{{2, 5}, {8, 5}}, {{2, 6}, {9, 6}}}, 2},
      {"one shifted along", 1, {{{2, 5}, {8, 5}}, {{3, 6}, {9, 6}}}, 2},
      {"a wider pen", 3, {{{2, 5}, {8, 5}}, {{2, 6}, {8, 6}}}, 2},
      {"slanting", 1, {{{2, 2}, {8, 5}}, {{2, 3}, {8, 6}}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VectorRecorder vectors(12, 10);
    Canvas canvas(12, 10, kBlack);
    canvas.SetRecorder(&vectors);
    canvas.SetPenWidth(c.penWidth);
    for (const Line& line : c.lines) {
      canvas.MoveTo(line.from.x, line.from.y);
      canvas.LineTo(line.to.x, line.to.y);
    }
    ASSERT_EQ(vectors.Operations().size(), c.operations);
    // The four cases that merge into one operation go on to the pixel comparison; the others end
    // with the count.
    if (c.penWidth != 1 || c.operations != 1) continue;
    const std::optional<VectorRecorder::Box> box =
        VectorRecorder::FilledBox(vectors.Operations().front());
    ASSERT_TRUE(box);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 12; ++x) {
        // The right and bottom edges lie outside the box. Comparing over the whole canvas catches
        // a box that is too large as well as one that is too small.
        const bool inBox = x >= box->left && x < box->right && y >= box->top && y < box->bottom;
        EXPECT_EQ(canvas.Pixel(x, y) == kBlack, inBox) << x << "," << y;
      }
    }
  }
}

// Reads path data back as SvgPathData writes it: each number an offset from the last point
// after the first, whole hundredths of a pixel; the subpaths' starts, every other point, and
// where each z returns to.
std::vector<std::string> PlacesOf(const std::string& data) {
  std::vector<std::string> places;
  std::int64_t x = 0, y = 0, startX = 0, startY = 0;
  char command = 0;
  std::size_t at = 0;
  const auto number = [&] {
    std::size_t length = 0;
    // stod skips leading spaces and stops where the number ends, so a minus sign is enough to part
    // two numbers, as in "10-20".
    const double value = std::stod(data.substr(at), &length);
    at += length;
    // Rounding keeps a product such as 3.07 * 100 from losing a hundredth to truncation, and sums
    // of whole numbers cannot drift.
    return static_cast<std::int64_t>(std::llround(value * 100));
  };
  while (at < data.size()) {
    if (data[at] == ' ') {
      ++at;
      continue;
    }
    // A number with no letter before it repeats the last command.
    if (std::isalpha(static_cast<unsigned char>(data[at]))) command = data[at++];
    if (command == 'z') {
      // The next m counts from the subpath's start: below, an offset of 0,-3 from (325, 440) gives
      // (325, 437), where counting from the last corner (331, 441) would give (331, 438).
      x = startX, y = startY;
    } else if (command == 'M') {
      x = number(), y = number();
    } else if (command == 'm' || command == 'l') {
      x += number(), y += number();
    } else if (command == 'h') {
      x += number();
    } else if (command == 'v') {
      y += number();
    }
    if (command == 'M' || command == 'm') startX = x, startY = y;
    places.push_back(std::string(1, command) + std::to_string(x) + "," + std::to_string(y));
  }
  return places;
}

TEST(SvgPathDataTest, OffsetsAddUpToEachPointsOwnPlace) {
  std::string data;
  SvgPathData path(data);
  path.MoveTo({0.5, 442.5});
  path.LineTo({10.5, 422.5});
  path.LineTo({11.25, 422.5});
  path.LineTo({11.25, 430.333});
  // The last point reads back as 430.33, so the offset to -1.5 has to be -431.83 for the sum to
  // land on -150 hundredths.
  path.LineTo({-3.07, -1.5});
  path.MoveTo({325, 440});
  path.LineTo({331, 440});
  path.LineTo({331, 441});
  path.Close();
  path.MoveTo({325, 437});
  // In hundredths these coordinates no longer fit 32 bits, hence the 64-bit sums in PlacesOf.
  path.LineTo({2147483647.5, -2147483648.5});
  EXPECT_EQ(PlacesOf(data), (std::vector<std::string>{
                                "M50,44250", "l1050,42250", "h1125,42250", "v1125,43033",
                                "l-307,-150", "m32500,44000", "h33100,44000", "v33100,44100",
                                "z32500,44000", "m32500,43700", "l214748364750,-214748364850"}))
      << data;
}

}  // namespace
}  // namespace grafolin
