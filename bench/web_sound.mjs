// SPDX-License-Identifier: MIT
// The page's sound in headless Chromium: from the key (H in explore mode, its event's timeStamp)
// to the AudioBufferSourceNode's start, the first in a new tab (which makes the audio context)
// and later ones, against the one animation frame asked of it, and the same for a marker's step
// and its tone; and the core's synthesis of a whole graph's 3 s in WebAssembly, against its
// 5 ms. Medians.
//   node bench/web_sound.mjs SITE_DIR   (make web-bench)

import {launchChromium, loadPage, openPage, serveSite} from '../tests/web/harness.mjs';

import {median} from './first_graph.mjs';

const siteDir = process.argv[2];
if (!siteDir) {
  console.error('usage: node bench/web_sound.mjs SITE_DIR');
  process.exit(2);
}
const TABS = 15;
const PRESSES = 41;
const SYNTHESES = 41;
const FRAME_MS = 1000 / 60;
const SYNTHESIS_BUDGET_MS = 5;

const ms = (value) => `${value.toFixed(2)} ms`;

// Run in the page before its scripts: each keydown and each source's start, stamped.
const STAMP_PLAYS = () => {
  window.keys = [];
  window.starts = [];
  window.addEventListener('keydown', (event) => {
    window.keys.push(event.timeStamp);
  }, true);
  const {start} = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function(...args) {
    window.starts.push(performance.now());
    return start.apply(this, args);
  };
};

// A tab with the defaults drawn and explore mode started at the graph's left end.
async function exploringTab() {
  const {page} = await openPage(browser);
  await page.evaluateOnNewDocument(STAMP_PLAYS);
  await loadPage(page, site.url);
  await page.click('#Button1');
  await page.waitForFunction(() => document.getElementById('obrazekCaption').textContent !== '');
  await page.keyboard.press('F2');
  await page.keyboard.press('Home');
  // The step's tone is a start of its own; only H's are timed.
  await page.evaluate(() => {
    window.starts = [];
  });
  return page;
}

const keyToStart = (page) => page.evaluate(() => window.starts.at(-1) - window.keys.at(-1));

const site = await serveSite(siteDir);
const browser = await launchChromium();
try {
  const first = [];
  for (let tab = 0; tab < TABS; ++tab) {
    const page = await exploringTab();
    await page.keyboard.press('h');
    first.push(await keyToStart(page));
    await page.close();
  }
  console.log(
      `H to the first start in a new tab (the audio context made): median ${ms(median(first))}` +
      ` of ${TABS}, max ${ms(Math.max(...first))} (budget one frame, ${ms(FRAME_MS)}: ` +
      `${median(first) <= FRAME_MS ? 'met' : 'EXCEEDED'})`);

  const page = await exploringTab();
  const later = [];
  for (let press = 0; press < PRESSES; ++press) {
    await page.keyboard.press('h');
    later.push(await keyToStart(page));
    await page.keyboard.press('Space');
  }
  console.log(
      `H to the start, later in the tab: median ${ms(median(later))} of ${PRESSES}, ` +
      `max ${ms(Math.max(...later))}`);

  const steps = [];
  for (let press = 0; press < PRESSES; ++press) {
    await page.keyboard.press(press % 2 === 0 ? 'ArrowRight' : 'ArrowLeft');
    steps.push(await keyToStart(page));
  }
  console.log(
      `a marker's step to its tone's start: median ${ms(median(steps))} of ${PRESSES}, ` +
      `max ${ms(Math.max(...steps))}`);

  // The core's own synthesis, in a core of the bench's beside the page's, called as the page's
  // bridge calls it: the first call (in the browser's baseline code) and the later ones.
  const syntheses = await page.evaluate(async (runs) => {
    const times = {};
    for (const group of [['2', '1', '-3', '3'], ['1', '1', '-3', '3']]) {
      const core = await GraphCore.load(657, 441, 1, 0xFF000000);
      core.draw(group);
      const runTimes = [];
      for (let run = 0; run < runs; ++run) {
        const start = performance.now();
        core.graphSound(0);
        runTimes.push(performance.now() - start);
      }
      times[group.join(' ')] = runTimes;
    }
    return times;
  }, SYNTHESES);
  for (const [group, times] of Object.entries(syntheses)) {
    console.log(
        `a whole graph's 3 s synthesised in WebAssembly, ${group}: median ${ms(median(times))} ` +
        `of ${SYNTHESES}, the first ${ms(times[0])} (budget ${ms(SYNTHESIS_BUDGET_MS)}: ` +
        `${median(times) <= SYNTHESIS_BUDGET_MS ? 'met' : 'EXCEEDED'})`);
  }
  await page.close();
} finally {
  await browser.close();
  await site.close();
}
