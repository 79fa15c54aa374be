// SPDX-License-Identifier: MIT
// The web page's first graph beside the same parabola drawn by function-plot (the library pinned
// in bench/'s package.json) on the page in bench/function_plot_page, in headless Chromium, the
// two taken in turns: cold (a new private window for every load) and warm (the browser's own
// profile, through its HTTP cache), to the graph in place (the page's first putImageData,
// function-plot's return) and to the frame that shows it. The page is to be at least 1.2 times
// ahead cold, to the frame.
//   node bench/web_vs_function_plot.mjs SITE_DIR   (make web-bench)

import {copyFileSync, mkdtempSync, readdirSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchChromium, serveSite} from '../tests/web/harness.mjs';

import {
  firstPaint,
  firstPaintInNewWindow,
  median,
  STAMP_FUNCTION_PLOT,
  STAMP_PAINTS,
} from './first_graph.mjs';

const siteDir = process.argv[2];
if (!siteDir) {
  console.error('usage: node bench/web_vs_function_plot.mjs SITE_DIR');
  process.exit(2);
}
const AHEAD_RATIO = 1.2;
const RUNS = 21;

const ms = (value) => `${value.toFixed(2)} ms`;

// The reference page with the library's browser build beside it, as a site would serve them.
const benchDir = dirname(fileURLToPath(import.meta.url));
const pageDir = join(benchDir, 'function_plot_page');
const library = join(
    dirname(createRequire(import.meta.url).resolve('function-plot/package.json')), 'dist',
    'function-plot.js');
const referenceDir = mkdtempSync(join(tmpdir(), 'function-plot-page-'));
for (const file of readdirSync(pageDir))
  copyFileSync(join(pageDir, file), join(referenceDir, file));
copyFileSync(library, join(referenceDir, 'function-plot.js'));

const site = await serveSite(siteDir);
const reference = await serveSite(referenceDir);
const browser = await launchChromium();
try {
  const pages = {
    page: {url: site.url, stamp: STAMP_PAINTS},
    'function-plot': {url: reference.url, stamp: STAMP_FUNCTION_PLOT},
  };
  const ways = {
    'cold (a new private window each load)': {
      budgeted: true,
      load: (url, stamp) => firstPaintInNewWindow(browser, url, {stamp}),
    },
    // Both from the browser's cache: function-plot's page has no service worker to answer it.
    'warm (the browser\'s own profile, its HTTP cache)': {
      load: (url, stamp) =>
          firstPaint(browser.defaultBrowserContext(), url, {stamp, bypassServiceWorker: true}),
    },
  };
  console.log(`the first graph beside function-plot, median of ${RUNS}:`);
  for (const [way, {budgeted, load}] of Object.entries(ways)) {
    const times = {};
    // Two loads first, that the browser's caches and compilers have seen both pages.
    for (const [which, {url, stamp}] of Object.entries(pages)) {
      times[which] = [];
      await load(url, stamp);
      await load(url, stamp);
    }
    for (let run = 0; run < RUNS; ++run) {
      for (const [which, {url, stamp}] of Object.entries(pages)) {
        times[which].push(await load(url, stamp));
      }
    }
    const medianOf = (which, stamp) => median(times[which].map((time) => time[stamp]));
    console.log(`  ${way}:`);
    for (const [stamp, what] of [['put', 'graph in place'], ['frame', 'frame showing it']]) {
      const [page, plot] = [medianOf('page', stamp), medianOf('function-plot', stamp)];
      const ratio = plot / page;
      const verdict = budgeted && stamp === 'frame' ?
          ` (at least ${AHEAD_RATIO}: ${ratio >= AHEAD_RATIO ? 'met' : 'NOT MET'})` :
          '';
      console.log(
          `    ${what.padEnd(17)} page ${ms(page)}, function-plot ${ms(plot)}, ` +
          `function-plot/page ${ratio.toFixed(2)}${verdict}`);
    }
  }
} finally {
  await browser.close();
  await site.close();
  await reference.close();
  rmSync(referenceDir, {recursive: true, force: true});
}
