// SPDX-License-Identifier: MIT
// What the page's timing benchmarks share: how a load counts as having drawn its first graph,
// and the median they report.

// Run in the page before its own scripts: every putImageData is stamped, so that a graph counts
// as drawn once it is on the canvas, and Draw is pressed as soon as the page's script has run
// (the blank page paints by itself).
export const STAMP_PAINTS = () => {
  window.paints = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    put.apply(this, args);
    window.paints.push(performance.now());
  };
  document.addEventListener('DOMContentLoaded', () => document.getElementById('Button1')?.click());
};

export const median = (values) =>
    [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
