// SPDX-License-Identifier: MIT
// The web page's size and speed: what a browser downloads (gzip), the time from navigation to
// the first graph on the canvas in headless Chromium, one Draw, and the answer to a megabyte
// pasted into a field.   node bench/web_budgets.mjs SITE_DIR   (make web-bench)

import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

import {launchChromium, openPage, serveSite} from '../tests/web/harness.mjs';

const siteDir = process.argv[2];
if (!siteDir) {
  console.error('usage: node bench/web_budgets.mjs SITE_DIR');
  process.exit(2);
}

const median = (values) => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(2)} ms`;

let total = 0;
for (const file of ['index.html', 'style.css', 'grafolin.js', 'grafolin.wasm']) {
  const bytes = readFileSync(join(siteDir, file));
  const gzipped = gzipSync(bytes, {level: 9}).length;
  total += gzipped;
  console.log(`${file.padEnd(14)} ${String(bytes.length).padStart(7)} B, gzip ${gzipped} B`);
}
console.log(`transferred (gzip)     ${(total / 1024).toFixed(1)} KB`);

// Every putImageData is stamped, so that a graph counts as drawn once it is on the canvas;
// Draw is pressed as soon as the page's script has run.
const STAMP_PAINTS = () => {
  window.paints = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    put.apply(this, args);
    window.paints.push(performance.now());
  };
  document.addEventListener('DOMContentLoaded', () => document.getElementById('Button1').click());
};

const site = await serveSite(siteDir);
const browser = await launchChromium();
try {
  const firstGraph = [];
  for (let run = 0; run < 15; ++run) {
    const {page} = await openPage(browser);
    await page.evaluateOnNewDocument(STAMP_PAINTS);
    await page.goto(site.url);
    await page.waitForFunction(() => window.paints.length > 0);
    // performance.now() counts from the start of the navigation.
    firstGraph.push(await page.evaluate(() => window.paints[0]));
    // The first runs warm the browser's caches of the page's script and module.
    await page.close({runBeforeUnload: false});
  }
  console.log(
      `navigation to first graph: median ${ms(median(firstGraph.slice(5)))}, ` +
      `first run ${ms(firstGraph[0])}`);

  const {page} = await openPage(browser);
  await page.evaluateOnNewDocument(STAMP_PAINTS);
  await page.goto(site.url);
  await page.waitForFunction(() => window.paints.length > 0);
  const draws = await page.evaluate(async () => {
    const times = [];
    for (let i = 0; i < 200; ++i) {
      const start = performance.now();
      document.getElementById('Button1').click();
      await new Promise((resolve) => setTimeout(resolve));
      times.push(window.paints.at(-1) - start);
    }
    return times;
  });
  console.log(
      `one Draw (click to canvas): median ${ms(median(draws))}, ` +
      `max ${ms(Math.max(...draws))}`);

  const megabyte = await page.evaluate(async () => {
    const answers = {};
    const nextFrame = () =>
        new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    const fields = {n: 'Edit1', a: 'Edit2', Xmin: 'Edit4', Xmax: 'Edit5'};
    for (const [name, id] of Object.entries(fields)) {
      document.getElementById(id).value = '9'.repeat(1 << 20);
      await nextFrame();
      const start = performance.now();
      document.getElementById('Button1').click();
      await nextFrame();
      answers[name] = performance.now() - start;
      document.querySelector('dialog[open]')?.close();
      document.getElementById(id).value = {n: '2', a: '1', Xmin: '-3', Xmax: '3'}[name];
      await nextFrame();
    }
    return answers;
  });
  for (const [name, time] of Object.entries(megabyte)) {
    console.log(`a megabyte of 9s in ${name.padEnd(4)}: answered and painted in ${ms(time)}`);
  }
} finally {
  await browser.close();
  await site.close();
}
