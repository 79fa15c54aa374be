// SPDX-License-Identifier: MIT
#include "core/draw_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Fce.h"
#include "core/axis_ticks.h"
#include "platform/number_text/float_to_str.h"
#include "platform/raster/builtin_font.h"
#include "platform/raster/picture_density.h"

namespace grafolin {

namespace {

// The curve's pen, in designed pixels.
constexpr int kCurvePenWidth = 3;

// The labels' offsets are designed pixels at 96 dots per inch; on a denser display the text
// grows, and so must the gaps between it, the axes and the edges, or a label runs into an axis
// or out of the picture.
int Scaled(const Canvas& canvas, int designed) {
  return PixelsAt(designed, canvas.TextScale());
}

// The corner that keeps ink from inkStart to inkEnd (relative to the corner) short of the
// edge at `size`, moving it back no further than to where the ink starts at 0.
int KeptInside(int corner, int inkStart, int inkEnd, int size) {
  const long long inside = std::max<long long>(static_cast<long long>(size) - inkEnd, -inkStart);
  return static_cast<int>(std::min<long long>(corner, inside));
}

// A label whose ink would run past the right or bottom edge moves left or up just enough to
// show whole: a cut label can read as another number ("-9" as "9"). One wider than the
// picture starts at the left edge, so it is its end that is lost. Labels never move right or
// down, so one that fits stays where it is.
void DrawLabel(Canvas& canvas, int x, int y, std::string_view text, int W, int H) {
  const BuiltinFont::InkBox ink = canvas.Font().InkBounds(text);
  if (ink.right > ink.left) {
    x = KeptInside(x, ink.left, ink.right, W);
    y = KeptInside(y, ink.top, ink.bottom, H);
  }
  canvas.TextOut(x, y, text);
}

void DrawLabels(Canvas& canvas, const GraphInput& g, Extended Ymin, Extended Ymax, int W, int H) {
  const int cx = W / 2;
  const int b = (H + 2) / 2;
  const auto s = [&canvas](int designed) { return Scaled(canvas, designed); };
  DrawLabel(canvas, s(5), b + s(5), g.XminText, W, H);
  DrawLabel(canvas, W - s(14), b + s(5), g.XmaxText, W, H);
  DrawLabel(canvas, cx + s(10), H - s(16), FloatToStr(Ymin), W, H);
  DrawLabel(canvas, cx + s(10), s(2), FloatToStr(Ymax), W, H);
  DrawLabel(canvas, cx + s(5), b + s(5), "0", W, H);
  DrawLabel(canvas, W - s(14), b - s(18), "x", W, H);
  DrawLabel(canvas, cx - s(10), s(1), "y", W, H);
}

// One LineTo per pixel, as the axes have always been drawn: the horizontal one stops a pixel
// short of the right edge, the vertical one reaches the bottom row.
void DrawAxes(Canvas& canvas, int W, int H) {
  const int cx = W / 2;
  const int b = (H + 2) / 2;
  canvas.MoveTo(0, b);
  for (int i = 0; i <= W - 1; ++i) canvas.LineTo(i, b);
  canvas.MoveTo(cx, 0);
  for (int j = 0; j <= H + 1; ++j) canvas.LineTo(cx, j);
}

// The curve's row, in 1/perPixel steps from the top, at column `step` of (W - 1) * perPixel,
// the raster's row when perPixel is 1; `reach` is how far the curve's pen reaches either side of
// its path, in pixels.
std::int64_t CurveRow(const GraphInput& g, Extended Ymin, Extended xSpan, Extended ySpan, int W,
                      int H, int reach, std::int64_t step, int perPixel) {
  const Extended x = (Extended(step) * xSpan) / Extended(std::int64_t{W - 1} * perPixel) + g.Xmin;
  const Extended y = IntegerPower(g.n, x) * g.a;
  const Extended fromTop = Extended(1) - (y - Ymin) / ySpan;
  std::int64_t row = Round(fromTop * Extended(std::int64_t{H + 1} * perPixel));
  // A constant lies on the range's very edge, where the wide pen would leave the picture
  // (wholly, at H + 1, for a < 0): it is drawn on the last rows that show it whole.
  if (g.n == 0 && H >= 2 * reach + 1) {
    row = std::clamp<std::int64_t>(row, std::int64_t{reach} * perPixel,
                                   std::int64_t{H - 1 - reach} * perPixel);
  }
  return row;
}

// The curve as a recorder that prints finer than the raster asks for it: the same arithmetic
// at perPixel points a column, so no pixel step shows. Empty where a point faults, and the
// recorder then hears the raster's lines, which fault where the raster stops.
std::vector<FinePoint> FineCurve(const GraphInput& g, Extended Ymin, Extended xSpan, Extended ySpan,
                                 int W, int H, int reach, int perPixel) {
  std::vector<FinePoint> points;
  try {
    for (std::int64_t step = 0; step <= std::int64_t{W - 1} * perPixel; ++step) {
      const double row =
          static_cast<double>(CurveRow(g, Ymin, xSpan, ySpan, W, H, reach, step, perPixel));
      points.push_back({static_cast<double>(step) / perPixel + 0.5, row / perPixel + 0.5});
    }
  } catch (const FloatFault&) {
    points.clear();
  }
  return points;
}

void DrawCurve(Canvas& canvas, const GraphInput& g, Extended Ymin, Extended Ymax, int W, int H) {
  // Either span overflows only where it would on the first column too, before anything of the
  // curve is drawn, so working them out once changes no picture and no fault.
  const Extended xSpan = g.Xmax - g.Xmin;
  const Extended ySpan = Ymax - Ymin;
  CanvasRecorder* const recorder = canvas.Recorder();
  const int perPixel = recorder != nullptr
                           ? CurvePointsPerPixel(recorder->CurveDotsPerInch(), canvas.TextScale())
                           : 1;
  const int reach = canvas.PenWidth() / 2;
  std::vector<FinePoint> fine;
  if (perPixel > 1) fine = FineCurve(g, Ymin, xSpan, ySpan, W, H, reach, perPixel);
  // Where the recorder takes the finer curve, the raster's lines are the raster's alone.
  const bool rasterOnly = !fine.empty();
  for (int i = 0; i <= W - 1; ++i) {
    const int row = static_cast<int>(CurveRow(g, Ymin, xSpan, ySpan, W, H, reach, i, 1));
    if (i == 0) {
      canvas.MoveTo(0, row);
    } else if (rasterOnly) {
      canvas.RasterLineTo(i, row);
    } else {
      canvas.LineTo(i, row);
    }
  }
  if (rasterOnly) recorder->Curve(fine, canvas.PenWidth());
}

}  // namespace

Extended GraphYmax(const GraphInput& g) {
  return IntegerPower(g.n, g.Xmax) * Abs(g.a);
}

int CurveRowAtColumn(const GraphInput& g, Picture& picture, int column) {
  const Extended Ymax = GraphYmax(g);
  const Extended Ymin = -Ymax;
  const int reach = picture.GetCanvas().ScaledStroke(kCurvePenWidth) / 2;
  return static_cast<int>(CurveRow(g, Ymin, g.Xmax - g.Xmin, Ymax - Ymin, picture.Width(),
                                   picture.Height(), reach, column, 1));
}

void DrawGraph(const GraphInput& g, int W, int H, Picture& picture) {
  // Computed before anything is shown, so an overflow here leaves the picture untouched.
  const Extended Ymax = GraphYmax(g);
  const Extended Ymin = -Ymax;
  const int cx = W / 2;
  const int b = (H + 2) / 2;

  picture.SetVisible(true);
  Canvas& canvas = picture.GetCanvas();
  canvas.SetFontSize(10);
  // A shorter label over a longer earlier one would leave the earlier one's last digits beside
  // it, reading as a number no graph has. Every earlier label's box is whitened before any new
  // label is drawn, so that none of this graph's own labels is whitened with them.
  canvas.CoverTexts();
  DrawLabels(canvas, g, Ymin, Ymax, W, H);

  canvas.SetFontSize(10);
  canvas.SetPenWidth(1);
  DrawAxes(canvas, W, H);

  canvas.SetPenWidth(kCurvePenWidth);
  DrawCurve(canvas, g, Ymin, Ymax, W, H);

  // These settings stay on the canvas, so only the first graph's labels are drawn in the
  // window-text colour and every later one's in black.
  canvas.SetPenWidth(1);
  canvas.SetFontColor(kBlack);

  // A tick reaches 3 pixels either side of its axis: designed pixels on paper, as the pens are.
  const int tick = canvas.ScaledStroke(3);
  ForEachTickOffset(g.Xmin, g.Xmax, g.Xmax - g.Xmin, W - 1, [&](std::int64_t t) {
    canvas.MoveTo(cx + static_cast<int>(t), b - tick);
    canvas.LineTo(cx + static_cast<int>(t), b + tick);
  });
  ForEachTickOffset(Ymin, Ymax, Ymax - Ymin, H + 1, [&](std::int64_t t) {
    canvas.MoveTo(cx - tick, b - static_cast<int>(t));
    canvas.LineTo(cx + tick, b - static_cast<int>(t));
  });
}

}  // namespace grafolin
