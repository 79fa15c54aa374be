// SPDX-License-Identifier: MIT
// The page's offline copy where things go wrong: a new version whose script arrives cut short, an
// entry of the cache deleted or altered, and a browser that gives the page no room. Each case
// runs in a private window of its own, with a fresh service worker and caches, against a copy of
// the built page that the test changes as a server's files change.
//   node page_heals_test.mjs SITE_DIR
// Exits 77 (a skip for CTest) only when there is no Chromium to run.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {harnessOrExit, skipWithoutChromium} from './page_test_start.mjs';

const [siteDir] = process.argv.slice(2);
skipWithoutChromium();
if (!siteDir || !existsSync(join(siteDir, 'sw.js'))) {
  console.error('usage: node page_heals_test.mjs SITE_DIR (the page built with make web)');
  process.exit(2);
}
const {launchChromium, loadPage, openPage, serveSite, waitFor} = await harnessOrExit();

const WEB_SOURCES = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');
// The files the worker keeps, as the build gave them to its writer.
const workerText = readFileSync(join(siteDir, 'sw.js'), 'utf8');
const WORKER_FILES =
    JSON.parse(workerText.match(/const FILES = (\[.*\]);/)[1])
        .concat(Object.values(JSON.parse(workerText.match(/const CATALOGUES = (\{.*\});/)[1])));
const cacheName = (text) => `grafolin-${text.match(/const CACHE = 'grafolin-([0-9a-f]+)';/)[1]}`;

let browser;
const copies = [];
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  for (const copy of copies) {
    await copy.close();
    rmSync(copy.dir, {recursive: true, force: true});
  }
});

// The built page in a folder of its own, served; `write` changes one of its files. The server
// says "not modified" to a browser that has a file of the same second, so the copy's files are
// made a minute old, and every change is then news to the browser.
async function servedCopy() {
  const dir = mkdtempSync(join(tmpdir(), 'grafolin-site-'));
  cpSync(siteDir, dir, {recursive: true});
  const minuteAgo = new Date(Date.now() - 60000);
  for (const file of readdirSync(dir, {recursive: true})) {
    utimesSync(join(dir, file), minuteAgo, minuteAgo);
  }
  const site = {...await serveSite(dir), dir};
  copies.push(site);
  return {...site, write: (file, bytes) => writeFileSync(join(dir, file), bytes)};
}

// A new version of the copy's page: its script with a line more, and the worker written again
// for it as the build writes it. Returns the new script.
function newVersion(site) {
  const script = Buffer.concat([readFileSync(join(site.dir, 'grafolin.js')), Buffer.from('\n')]);
  site.write('grafolin.js', script);
  execFileSync(process.execPath, [
    join(WEB_SOURCES, 'write_service_worker.mjs'), join(WEB_SOURCES, 'page', 'sw.js.in'), site.dir,
    ...WORKER_FILES
  ]);
  return script;
}

// A tab in a new private window, the page loaded in it and kept by its worker.
async function keptPage(site, options) {
  const context = await browser.createBrowserContext();
  const opened = await openPage(context, options);
  await loadPage(opened.page, site.url);
  await opened.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return {...opened, context};
}

// Loads the page again, with the network or without it, and draws: whether the page works.
async function drawsAfterReload(page, {offline = false} = {}) {
  await page.setOfflineMode(offline);
  try {
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => document.activeElement?.id === 'Edit1');
    await page.click('#Button1');
    await page.waitForFunction(
        () => !document.getElementById('obrazek').classList.contains('hidden'));
  } finally {
    await page.setOfflineMode(false);
  }
}

const cacheNames = (page) => page.evaluate(() => caches.keys());
// The SHA-256 of what the page's cache holds for a file, in hex; null when it holds nothing.
const cachedDigest = (page, file) => page.evaluate(async (file) => {
  const cached = await caches.match(file);
  if (!cached) return null;
  const digest = await crypto.subtle.digest('SHA-256', await cached.arrayBuffer());
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}, file);
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

test(
    'a new version whose script arrives cut short leaves the old one working, until the ' +
        'network has the whole script',
    async () => {
      const site = await servedCopy();
      const {page, errors, context} = await keptPage(site);
      const oldCache = cacheName(readFileSync(join(site.dir, 'sw.js'), 'utf8'));
      assert.deepEqual(await cacheNames(page), [oldCache]);
      const script = newVersion(site);
      const newCache = cacheName(readFileSync(join(site.dir, 'sw.js'), 'utf8'));
      // Half the script, with its status 200.
      site.write('grafolin.js', script.subarray(0, script.length >> 1));
      const asked = site.requests.length;
      await drawsAfterReload(page);
      // The browser found the new worker, which fetched the cut script and did not install.
      await waitFor(() => page.evaluate(async (asked, requests) => {
        const registration = await navigator.serviceWorker.getRegistration();
        return requests.slice(asked).includes('/grafolin.js') && registration.installing === null &&
            registration.waiting === null;
      }, asked, site.requests), 'the new version to fail');
      assert.deepEqual(await cacheNames(page), [oldCache]);
      await drawsAfterReload(page);
      await drawsAfterReload(page, {offline: true});
      assert.equal(
          await cachedDigest(page, 'grafolin.js'),
          sha256(readFileSync(join(siteDir, 'grafolin.js'))));
      // The whole script on the network: the next visit brings the new version.
      site.write('grafolin.js', script);
      await drawsAfterReload(page);
      await waitFor(
          async () => (await cacheNames(page)).join() === newCache, 'the new version to take over');
      await drawsAfterReload(page, {offline: true});
      assert.equal(await cachedDigest(page, 'grafolin.js'), sha256(script));
      assert.deepEqual(errors, []);
      await context.close();
    });

test('an entry of the cache deleted or altered is put back from the network', async () => {
  const site = await servedCopy();
  const script = readFileSync(join(siteDir, 'grafolin.js'));
  for (const change of ['delete', 'alter']) {
    const {page, errors, context} = await keptPage(site);
    await page.evaluate(async (change) => {
      const cache = await caches.open((await caches.keys())[0]);
      if (change === 'delete') {
        await cache.delete('grafolin.js');
      } else {
        await cache.put('grafolin.js', new Response('alert(1);'));
      }
    }, change);
    // The page opens and draws from the network, its script never the altered one.
    await drawsAfterReload(page);
    await waitFor(
        async () => (await cachedDigest(page, 'grafolin.js')) === sha256(script),
        `the ${change}d script to be put back`);
    await drawsAfterReload(page, {offline: true});
    assert.deepEqual(errors, [], change);
    await context.close();
  }
});

test('a browser that gives the page no room has it say so once, and it works online', async () => {
  const site = await servedCopy();
  const context = await browser.createBrowserContext();
  const {page, errors} = await openPage(context, {languages: ['en']});
  const session = await page.createCDPSession();
  await session.send(
      'Storage.overrideQuotaForOrigin', {origin: new URL(site.url).origin, quotaSize: 20000});
  await loadPage(page, site.url);
  await page.waitForSelector('.offline-notice');
  // The worker tries every file, and tells every page; the page says it once.
  await waitFor(
      () => page.evaluate(async () => !(await navigator.serviceWorker.getRegistration())),
      'the worker to fail');
  const notices =
      await page.$$eval('.offline-notice', (notices) => notices.map((p) => p.textContent));
  assert.deepEqual(
      notices,
      ['This browser will not keep the page: it will not open without an internet connection.']);
  await page.click('#Button1');
  await page.waitForFunction(
      () => !document.getElementById('obrazek').classList.contains('hidden'));
  assert.deepEqual(await cacheNames(page), []);
  assert.deepEqual(errors, []);
  await context.close();
});
