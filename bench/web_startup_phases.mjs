// SPDX-License-Identifier: MIT
// Where the page's start goes: warm loads (a returning visitor's own profile, through the service
// worker and from the browser's cache) traced in headless Chromium, and the page's main thread
// from navigation to the first graph on the canvas summed by phase, medians over the runs. Draw
// is pressed as soon as the page's script has run, as in web_budgets.mjs. Tracing slows the
// browser down, so the phases add up to more than web_budgets.mjs's times; they say where the
// time goes, not how much there is.
//   node bench/web_startup_phases.mjs SITE_DIR   (make web-bench)

import {launchChromium, openPage, serveSite} from '../tests/web/harness.mjs';

import {median, STAMP_PAINTS} from './first_graph.mjs';

const siteDir = process.argv[2];
if (!siteDir) {
  console.error('usage: node bench/web_startup_phases.mjs SITE_DIR');
  process.exit(2);
}
const RUNS = 7;
const CATEGORIES = [
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'disabled-by-default-v8.compile',
  'v8.wasm',
  'blink.user_timing',
];

// The phases, each the trace events whose durations it sums. Style and layout forced by the
// script count as style and layout, not as the script's.
const PHASES = {
  'parse HTML': ['ParseHTML'],
  'parse style sheet': ['ParseAuthorStyleSheet'],
  'script loaded (code cache)': ['ClassicPendingScript::NotifyFinished'],
  'style': ['UpdateLayoutTree'],
  'layout': ['Layout'],
  'paint': ['PrePaint', 'Paint'],
  'core compiled (sync)': ['wasm.SyncCompile'],
  'core instantiated': ['wasm.SyncInstantiate'],
  'core functions compiled lazily': ['wasm.CompileLazy'],
};
const SCRIPT = 'script and first Draw, the rest';

// The first put's time, and the trace's events, of one load in a new tab.
async function tracedLoad(context, url, {bypassServiceWorker, trace}) {
  const {page} = await openPage(context);
  await page.setBypassServiceWorker(bypassServiceWorker);
  await page.evaluateOnNewDocument(STAMP_PAINTS);
  if (trace) await page.tracing.start({categories: CATEGORIES});
  await page.goto(url);
  await page.waitForFunction(() => window.paints.length > 0);
  const firstPut = await page.evaluate(() => window.paints[0]);
  const events = trace ? JSON.parse(Buffer.from(await page.tracing.stop())).traceEvents : [];
  await page.close({runBeforeUnload: false});
  return {firstPut, events};
}

// Milliseconds of each phase on the page's main thread up to the first put.
function phaseTimes({firstPut, events}) {
  const isPageNavigation = (event) =>
      event.name === 'navigationStart' && event.args?.data?.documentLoaderURL?.startsWith('http');
  const navigation = events.filter(isPageNavigation).at(-1);
  const start = navigation.ts;
  const end = start + firstPut * 1000;
  const onMain = events.filter(
      (event) => event.pid === navigation.pid && event.tid === navigation.tid && event.ph === 'X' &&
          event.ts >= start && event.ts <= end);
  const sum = (list) => list.reduce((total, event) => total + event.dur / 1000, 0);
  const times = {};
  for (const [phase, names] of Object.entries(PHASES)) {
    times[phase] = sum(onMain.filter((event) => names.includes(event.name)));
  }
  // The script's own run and the DOMContentLoaded handler that draws, less what is counted above.
  const scripts = onMain.filter(
      (event) => (event.name === 'EvaluateScript' && event.args?.data?.url?.endsWith('.js')) ||
          (event.name === 'EventDispatch' && event.args?.data?.type === 'DOMContentLoaded'));
  const within = (event) =>
      scripts.some((script) => event.ts >= script.ts && event.ts < script.ts + script.dur);
  const counted = Object.values(PHASES).flat();
  times[SCRIPT] =
      sum(scripts) - sum(onMain.filter((event) => counted.includes(event.name) && within(event)));
  times['main thread busy'] = sum(onMain.filter((event) => event.name === 'RunTask'));
  times['first put (traced)'] = firstPut;
  return times;
}

const site = await serveSite(siteDir);
const browser = await launchChromium();
try {
  const context = browser.defaultBrowserContext();
  for (const [way, bypassServiceWorker] of [['service worker', false], ['HTTP cache', true]]) {
    // The worker installs and takes over, the caches fill and the script's code cache is made.
    for (let run = 0; run < 4; ++run) {
      await tracedLoad(context, site.url, {bypassServiceWorker, trace: false});
    }
    const runs = [];
    for (let run = 0; run < RUNS; ++run) {
      runs.push(
          phaseTimes(await tracedLoad(context, site.url, {bypassServiceWorker, trace: true})));
    }
    console.log(`warm, ${way}: the page's main thread to the first graph, median of ${RUNS}`);
    for (const phase of Object.keys(runs[0])) {
      const time = median(runs.map((times) => times[phase]));
      console.log(`  ${phase.padEnd(32)} ${time.toFixed(2).padStart(6)} ms`);
    }
  }
} finally {
  await browser.close();
  await site.close();
}
