// SPDX-License-Identifier: MIT
// What the page's timing benchmarks share: how a load counts as having drawn its first graph,
// the time a load takes to it, and the median they report.

import {openPage} from '../tests/web/harness.mjs';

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

// The same stamps for a page that plots with function-plot: its graph is in place once a call
// of the library's global has returned with the curve's path in the document (it draws
// synchronously), and the frame showing it is stamped as above. The global is caught as the
// library's script sets it.
export const STAMP_FUNCTION_PLOT = () => {
  window.paints = [];
  window.firstFrame = null;
  let plot;
  Object.defineProperty(window, 'functionPlot', {
    configurable: true,
    get: () => plot,
    set: (library) => {
      plot = Object.assign((...args) => {
        const chart = library(...args);
        if (!document.querySelector('path.line[d]')) return chart;
        window.paints.push(performance.now());
        if (window.paints.length > 1) return chart;
        const stampFrame = () => {
          window.firstFrame = performance.now();
        };
        requestAnimationFrame(() => setTimeout(stampFrame));
        return chart;
      }, library);
    },
  });
};

// Milliseconds from the start of a navigation in a new tab of `context` to the first graph in
// place (`put`), and to the frame that shows it (`frame`), as `stamp` counts them.
export async function firstPaint(
    context, url, {stamp = STAMP_PAINTS, bypassServiceWorker = false, stopWorkers = false} = {}) {
  const {page} = await openPage(context);
  if (bypassServiceWorker) await page.setBypassServiceWorker(true);
  if (stopWorkers) {
    const session = await page.createCDPSession();
    await session.send('ServiceWorker.enable');
    await session.send('ServiceWorker.stopAllWorkers');
  }
  await page.evaluateOnNewDocument(stamp);
  await page.goto(url);
  await page.waitForFunction(() => window.firstFrame !== null);
  const times = await page.evaluate(() => ({put: window.paints[0], frame: window.firstFrame}));
  await page.close({runBeforeUnload: false});
  return times;
}

// The same in a new private window of `browser`, closed after: a cold load.
export async function firstPaintInNewWindow(browser, url, options) {
  const context = await browser.createBrowserContext();
  const time = await firstPaint(context, url, options);
  await context.close();
  return time;
}

export const median = (values) => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
