// SPDX-License-Identifier: MIT
// The web page's size and speed: what a browser downloads (gzip), manifest, icons and service
// worker included; the time from navigation to the first graph on the canvas in headless
// Chromium, cold and warm (a returning visitor's own profile, and a private window), from the
// network and from the service worker, each beside the time a blank page (bench/blank_page)
// takes to a canvas painted on load; one Draw; a step of explore mode's marker; and the answer to
// a megabyte pasted into a field.
//   node bench/web_budgets.mjs SITE_DIR   (make web-bench)

import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {launchChromium, openPage, serveSite} from '../tests/web/harness.mjs';

import {firstPaint, firstPaintInNewWindow, median, STAMP_PAINTS} from './first_graph.mjs';

const siteDir = process.argv[2];
if (!siteDir) {
  console.error('usage: node bench/web_budgets.mjs SITE_DIR');
  process.exit(2);
}
const DOWNLOAD_BUDGET_KB = 100;
const FIRST_GRAPH_BUDGET_RATIO = 1.8;
const RUNS = 21;

const ms = (value) => `${value.toFixed(2)} ms`;

// Every file of the page, as its service worker keeps them, and the worker itself.
const swText = readFileSync(join(siteDir, 'sw.js'), 'utf8');
const files = JSON.parse(swText.match(/const FILES = (\[.*\]);/)[1])
                  .filter((file) => file !== './')
                  .concat('sw.js');
let total = 0;
for (const file of files) {
  const bytes = readFileSync(join(siteDir, file));
  const gzipped = gzipSync(bytes, {level: 9}).length;
  total += gzipped;
  console.log(`${file.padEnd(24)} ${String(bytes.length).padStart(7)} B, gzip ${gzipped} B`);
}
console.log(
    `transferred (gzip)       ${(total / 1024).toFixed(1)} KB ` +
    `(budget ${DOWNLOAD_BUDGET_KB} KB: ` +
    `${total <= DOWNLOAD_BUDGET_KB * 1024 ? 'met' : 'EXCEEDED'})`);

const site = await serveSite(siteDir);
const blank = await serveSite(join(dirname(fileURLToPath(import.meta.url)), 'blank_page'));
const browser = await launchChromium();
try {
  // Each way of loading, the page and the blank page taken in turns. Cold is a new private
  // window every time, or one whose service worker has been stopped. Warm is a returning
  // visitor's browser: its own profile, with the page's files in the browser's cache (the service
  // worker passed by) or in the service worker's, and the compiled script kept. The budget is for
  // these and for cold online. The same in a private window, which keeps no compiled script and
  // starts each tab from scratch, is shown beside them.
  const ways = {
    'cold, online': {
      profile: 'private',
      budgeted: true,
      load: (url) => firstPaintInNewWindow(browser, url),
    },
    'cold, service worker (stopped)': {
      profile: 'private',
      load: (url, context) => firstPaint(context, url, {stopWorkers: true}),
    },
    'warm, online (HTTP cache)': {
      profile: 'own',
      budgeted: true,
      load: (url, context) => firstPaint(context, url, {bypassServiceWorker: true}),
    },
    'warm, service worker': {
      profile: 'own',
      budgeted: true,
      load: (url, context) => firstPaint(context, url),
    },
    'warm, private window, online': {
      profile: 'private',
      load: (url, context) => firstPaint(context, url, {bypassServiceWorker: true}),
    },
    'warm, private window, worker': {
      profile: 'private',
      load: (url, context) => firstPaint(context, url),
    },
  };
  console.log(
      `navigation to the first graph put on the canvas, and to the frame showing it, ` +
      `median of ${RUNS}, beside the blank page:`);
  for (const [way, {profile, budgeted, load}] of Object.entries(ways)) {
    const contextFor = () =>
        profile === 'own' ? browser.defaultBrowserContext() : browser.createBrowserContext();
    const contexts = {page: await contextFor(), blank: await contextFor()};
    const urls = {page: site.url, blank: blank.url};
    const times = {page: [], blank: []};
    // Two loads first: the service worker installs and takes over, the caches fill.
    for (const which of ['page', 'blank']) {
      await firstPaint(contexts[which], urls[which]);
      await firstPaint(contexts[which], urls[which]);
    }
    for (let run = 0; run < RUNS; ++run) {
      for (const which of ['page', 'blank']) {
        times[which].push(await load(urls[which], contexts[which]));
      }
    }
    if (profile === 'private') {
      await contexts.page.close();
      await contexts.blank.close();
    }
    const medianOf = (which, stamp) => median(times[which].map((time) => time[stamp]));
    const [page, blankPage] = [medianOf('page', 'put'), medianOf('blank', 'put')];
    const ratio = page / blankPage;
    const verdict = budgeted ? ` (budget ${FIRST_GRAPH_BUDGET_RATIO}: ` +
            `${ratio <= FIRST_GRAPH_BUDGET_RATIO ? 'met' : 'EXCEEDED'})` :
                               '';
    console.log(
        `  ${way.padEnd(31)} page ${ms(page)}, blank ${ms(blankPage)}, ` +
        `ratio ${ratio.toFixed(2)}${verdict}; frame ${ms(medianOf('page', 'frame'))}, ` +
        `blank ${ms(medianOf('blank', 'frame'))}`);
  }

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

  // A step of explore mode's marker: the key press to the readout and the marker placed, their
  // layout included (the readout's box is measured to keep it inside the picture), on the last
  // of the graphs drawn above; what is left for the frame is painting two small boxes.
  const steps = await page.evaluate(async () => {
    const picture = document.getElementById('obrazek');
    window.dispatchEvent(new KeyboardEvent('keydown', {key: 'F2'}));
    const times = [];
    for (let i = 0; i < 200; ++i) {
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
      const key = i % 2 === 0 ? 'ArrowLeft' : 'ArrowRight';
      const start = performance.now();
      picture.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true}));
      times.push(performance.now() - start);
    }
    return {times, heard: document.getElementById('PictureReadout').textContent};
  });
  if (!steps.heard) throw new Error('explore mode did not start');
  console.log(
      `an explore step (key to readout placed): median ${ms(median(steps.times))}, ` +
      `max ${ms(Math.max(...steps.times))} (budget one frame, 16.7 ms at 60 Hz: ` +
      `${median(steps.times) <= 1000 / 60 ? 'met' : 'EXCEEDED'})`);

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
  await blank.close();
}
