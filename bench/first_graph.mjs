// SPDX-License-Identifier: MIT
// What the page's timing benchmarks share: how a load counts as having drawn its first graph,
// and the median they report.

// Run in the page before its own scripts: every putImageData is stamped, so that a graph counts
// as drawn once it is on the canvas, and Draw is pressed as soon as the page's script has run
// (the blank page paints by itself). The frame that first shows a graph is stamped too, once a
// task queued from its animation frame runs, after the frame's style, layout and paint.
export const STAMP_PAINTS = () => {
  window.paints = [];
  window.firstFrame = null;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    put.apply(this, args);
    window.paints.push(performance.now());
    if (window.paints.length > 1) return;
    const stampFrame = () => {
      window.firstFrame = performance.now();
    };
    requestAnimationFrame(() => setTimeout(stampFrame));
  };
  document.addEventListener('DOMContentLoaded', () => document.getElementById('Button1')?.click());
};

export const median = (values) => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
