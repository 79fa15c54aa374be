// SPDX-License-Identifier: MIT
#include "raster_match.h"

#include <algorithm>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/raster/picture.h"

namespace grafolin {
namespace {

// Finds where labels fall by drawing the graphs with a recorder that keeps only the rectangles of
// the text, and counts the dark pixels of one picture that have no near counterpart in another.
// LabelBoxes gives the boxes that DarkPixelsWithoutMatch leaves out of its count. Clearing the
// canvas also drops the boxes recorded so far, so that wiped labels leave none behind.
class LabelRecorder : public CanvasRecorder {
 public:
  void Line(Point, Point, int) override {}
  void Text(Point topLeft, int width, int height, std::string_view, int, Color, Color) override {
    boxes.push_back({topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height});
  }
  void Fill(int, int, int, int, Color) override {}
  void Clear() override { boxes.clear(); }

  std::vector<Box> boxes;
};

// Alpha is ignored: 0x7F7F7F sums to 381 and is dark, 0x808080 sums to 384 and is not.
bool Dark(std::uint32_t pixel) {
  const int sum = (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
  return sum < 3 * 128;
}

}  // namespace

std::vector<Box> LabelBoxes(const std::vector<std::string>& fields, int width, int height,
                            double scale, const std::string& separator) {
  LabelRecorder labels;
  SetDecimalSeparator(separator);
  Picture picture(width, height, kBlack, scale);
  picture.GetCanvas().SetRecorder(&labels);
  // An incomplete last group is left out: of six fields only the first four are drawn.
  for (std::size_t i = 0; i + 3 < fields.size(); i += 4) {
    DrawGraph(std::get<GraphInput>(
                  ReadGraphInput(fields[i], fields[i + 1], fields[i + 2], fields[i + 3])),
              width, height, picture);
  }
  SetDecimalSeparator(LocaleDecimalSeparator());
  return labels.boxes;
}

int DarkPixelsWithoutMatch(const PngPicture& from, const PngPicture& to,
                           const std::vector<Box>& boxes) {
  int unmatched = 0;
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      if (!Dark(from.Pixel(x, y))) continue;
      if (std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
            // The right and bottom edges lie one past the box, so left 10 and width 5 leave out x
            // from 9 to 15.
            return x >= b.left - 1 && x <= b.right && y >= b.top - 1 && y <= b.bottom;
          })) {
        continue;
      }
      bool matched = false;
      for (int dy = -1; dy <= 1 && !matched; ++dy) {
        for (int dx = -1; dx <= 1 && !matched; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // The bounds are tested before Pixel is called, so the two pictures may differ in size.
          matched = nx >= 0 && ny >= 0 && nx < to.width && ny < to.height && Dark(to.Pixel(nx, ny));
        }
      }
      if (!matched) ++unmatched;
    }
  }
  return unmatched;
}

}  // namespace grafolin
