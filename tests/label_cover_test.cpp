// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "raster_view.h"

namespace grafolin {
namespace {

using Graph = std::array<const char*, 4>;

// The cell of every text the canvas drew.
class TextCells : public CanvasRecorder {
 public:
  void Line(Point, Point, int) override {}
  void Fill(int, int, int, int, Color) override {}
  void Clear() override {}
  void Text(Point topLeft, int width, int height, std::string_view, int, Color, Color) override {
    cells.push_back({topLeft.x, topLeft.y, width, height});
  }

  std::vector<PixelRect> cells;
};

// The graphs drawn one after another on a new picture. Its window text is black, so that the
// first graph's labels are drawn as every later graph's are.
Picture Drawn(const std::vector<Graph>& graphs, int W, int H, double density,
              CanvasRecorder* recorder = nullptr) {
  Picture picture(W, H, kBlack, density);
  picture.SetRecorder(recorder);
  for (const auto& [n, a, Xmin, Xmax] : graphs)
    DrawGraph(std::get<GraphInput>(ReadGraphInput(n, a, Xmin, Xmax)), W, H, picture);
  picture.SetRecorder(nullptr);
  return picture;
}

bool Inside(const std::vector<PixelRect>& cells, int x, int y) {
  for (const PixelRect& cell : cells)
    if (x >= cell.left && x <= cell.Right() && y >= cell.top && y <= cell.Bottom()) return true;
  return false;
}

// A label drawn over an earlier graph's shows nothing of it: within every label's cell the
// picture is the last graph's as if drawn alone, its lines crossing its labels. Everywhere else
// each graph keeps what it drew, on its own scale.
TEST(LabelCoverTest, WithinTheLabelsThePictureIsTheLastGraphsAlone) {
  SetDecimalSeparator(",");
  const struct {
    const char* name;
    int W, H;
    double density;
    std::vector<Graph> graphs;
  } cases[] = {
      {"9 over 13,5", 657, 441, 1.0, {{"3", "0.5", "-3", "3"}, {"2", "-1", "-3", "3"}}},
      {"9 over 900 over 9",
       657,
       441,
       1.0,
       {{"2", "1", "-3", "3"}, {"2", "100", "-3", "3"}, {"2", "1", "-3", "3"}}},
      // The long range labels are moved in from the right edge; the short ones are not.
      {"short labels over long ones moved in, at twice the density",
       300,
       200,
       2.0,
       {{"1", "123456789012345678", "-1.000000", "1.000000"}, {"2", "1", "-1", "1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextCells labels;
    Picture overlay = Drawn(c.graphs, c.W, c.H, c.density, &labels);
    std::vector<Picture> alone;
    for (const Graph& graph : c.graphs) alone.push_back(Drawn({graph}, c.W, c.H, c.density));
    const Canvas& drawn = overlay.GetCanvas();
    const Canvas& last = alone.back().GetCanvas();
    int differing = 0, lost = 0, added = 0;
    for (int y = 0; y < c.H; ++y) {
      for (int x = 0; x < c.W; ++x) {
        if (Inside(labels.cells, x, y)) {
          differing += drawn.Pixel(x, y) != last.Pixel(x, y);
          continue;
        }
        bool inked = false;
        for (Picture& graph : alone) inked = inked || graph.GetCanvas().Pixel(x, y) == kBlack;
        lost += inked && drawn.Pixel(x, y) != kBlack;
        added += !inked && drawn.Pixel(x, y) != kWhite;
      }
    }
    EXPECT_EQ(differing, 0) << "pixels in the labels' cells unlike the last graph's";
    EXPECT_EQ(lost, 0) << "pixels of a graph lost outside the labels";
    EXPECT_EQ(added, 0) << "pixels no graph drew outside the labels";
  }
  SetDecimalSeparator(LocaleDecimalSeparator());
}

}  // namespace
}  // namespace grafolin
