// SPDX-License-Identifier: MIT
#include "core/draw_graph.h"

#include "core/Fce.h"
#include "core/axis_ticks.h"
#include "platform/number_text/float_to_str.h"

namespace grafolin {

namespace {

void DrawLabels(Canvas& canvas, const GraphInput& g, Extended Ymin, Extended Ymax, int W, int H) {
  const int cx = W / 2;
  const int b = (H + 2) / 2;
  canvas.TextOut(5, b + 5, g.XminText);
  canvas.TextOut(W - 14, b + 5, g.XmaxText);
  canvas.TextOut(cx + 10, H - 16, FloatToStr(Ymin));
  canvas.TextOut(cx + 10, 2, FloatToStr(Ymax));
  canvas.TextOut(cx + 5, b + 5, "0");
  canvas.TextOut(W - 14, b - 18, "x");
  canvas.TextOut(cx - 10, 1, "y");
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

void DrawCurve(Canvas& canvas, const GraphInput& g, Extended Ymin, Extended Ymax, int W, int H) {
  // Either span overflows only where it would on the first column too, before anything of the
  // curve is drawn, so working them out once changes no picture and no fault.
  const Extended xSpan = g.Xmax - g.Xmin;
  const Extended ySpan = Ymax - Ymin;
  for (int i = 0; i <= W - 1; ++i) {
    const Extended x = (Extended(i) * xSpan) / Extended(W - 1) + g.Xmin;
    const Extended y = IntegerPower(g.n, x) * g.a;
    const Extended fromTop = Extended(1) - (y - Ymin) / ySpan;
    const int row = static_cast<int>(Round(fromTop * Extended(H + 1)));
    if (i == 0) {
      canvas.MoveTo(0, row);
    } else {
      canvas.LineTo(i, row);
    }
  }
}

}  // namespace

Extended GraphYmax(const GraphInput& g) {
  return IntegerPower(g.n, g.Xmax) * Abs(g.a);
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
  DrawLabels(canvas, g, Ymin, Ymax, W, H);

  canvas.SetFontSize(10);
  canvas.SetPenWidth(1);
  DrawAxes(canvas, W, H);

  canvas.SetPenWidth(3);
  DrawCurve(canvas, g, Ymin, Ymax, W, H);

  // These settings stay on the canvas, so only the first graph's labels are drawn in the
  // window-text colour and every later one's in black.
  canvas.SetPenWidth(1);
  canvas.SetFontColor(kBlack);

  ForEachTickOffset(g.Xmin, g.Xmax, g.Xmax - g.Xmin, W - 1, [&](std::int64_t t) {
    canvas.MoveTo(cx + static_cast<int>(t), b - 3);
    canvas.LineTo(cx + static_cast<int>(t), b + 3);
  });
  ForEachTickOffset(Ymin, Ymax, Ymax - Ymin, H + 1, [&](std::int64_t t) {
    canvas.MoveTo(cx - 3, b - static_cast<int>(t));
    canvas.LineTo(cx + 3, b - static_cast<int>(t));
  });
}

}  // namespace grafolin
