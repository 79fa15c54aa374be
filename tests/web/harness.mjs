// SPDX-License-Identifier: MIT
// What the browser tests, the screenshot and the budget measurement share: a static server for
// the built page on 127.0.0.1, the system's Chromium driven headless, and the renderer's
// pictures to compare the page's canvas with.

import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {extname, join, normalize} from 'node:path';
import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';

import {CHROMIUM} from './chromium_path.mjs';

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// Serves the files of siteDir; `requests` lists every path asked for, in order.
export async function serveSite(siteDir) {
  const requests = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(path);
    const file = normalize(join(siteDir, path === '/' ? 'index.html' : path));
    if (!file.startsWith(normalize(siteDir)) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    // As a plain static server answers: the file's time, and "not modified" to a browser that
    // has it already.
    const modified = statSync(file).mtime;
    modified.setMilliseconds(0);
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    if (since >= modified.getTime()) {
      response.writeHead(304).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': CONTENT_TYPES[extname(file)] ?? 'text/plain',
      'Last-Modified': modified.toUTCString(),
    });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Headless Chromium. Without a userDataDir puppeteer gives it a new, empty profile and removes
// that again on close.
export function launchChromium() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// The built page served and a Chromium to open it in, as a test file's before() starts them;
// the server is closed again when Chromium does not start.
export async function serveSiteToChromium(siteDir) {
  const site = await serveSite(siteDir);
  try {
    return {site, browser: await launchChromium()};
  } catch (error) {
    await site.close();
    throw error;
  }
}

// Ends what serveSiteToChromium started, or what of it a failed before() left.
export async function closeSiteAndChromium({site, browser}) {
  await browser?.close();
  await site?.close();
}

// A new tab at device pixel ratio 1, with every uncaught error, console error and breach of the
// page's Content-Security-Policy collected in `errors`. `languages` are the browser's
// (navigator.languages), Czech unless given, so that the page shows the design's texts.
export async function openPage(browser, {locale, languages = ['cs']} = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`uncaught: ${error.stack}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  // The browser reports a breach only to its own log, which puppeteer does not pass on.
  await page.exposeFunction('reportPolicyViolation', (what) => errors.push(`CSP: ${what}`));
  await page.evaluateOnNewDocument((preferred) => {
    Object.defineProperty(navigator, 'languages', {get: () => preferred});
    Object.defineProperty(navigator, 'language', {get: () => preferred[0]});
  }, languages);
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      window.reportPolicyViolation(`${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  await page.setViewport({width: 900, height: 640, deviceScaleFactor: 1});
  if (locale) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', {locale});
  }
  return {page, errors};
}

// A browser context of the test's own, allowed `permissions` on `url`, whose downloads land in a
// new folder of the test's; `completedDownloads()` counts those finished so far. The CDP session
// stays the caller's, to detach when done.
export async function openDownloadingContext(browser, {url, permissions = []} = {}) {
  const context = await browser.createBrowserContext();
  if (permissions.length) await context.overridePermissions(url, permissions);
  const downloads = mkdtempSync(join(tmpdir(), 'grafolin-downloads-'));
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    browserContextId: context.id,
    downloadPath: downloads,
    eventsEnabled: true,
  });
  let completed = 0;
  session.on('Browser.downloadProgress', (event) => {
    if (event.state === 'completed') completed += 1;
  });
  return {context, downloads, session, completedDownloads: () => completed};
}

// The page is ready once its core has loaded, which the commands wait for.
export async function loadPage(page, url) {
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => document.activeElement?.id === 'Edit1');
}

// Types each group of four field texts into n, a, Xmin and Xmax and presses "Kreslení", as a
// user does, without waiting for the picture.
export async function pressDraw(page, groups) {
  for (const group of groups) {
    await page.evaluate((texts) => {
      ['Edit1', 'Edit2', 'Edit4', 'Edit5'].forEach((id, i) => {
        document.getElementById(id).value = texts[i];
      });
    }, group);
    await page.click('#Button1');
  }
}

// The same, waiting until the picture's caption names every graph drawn.
export async function drawGroups(page, groups) {
  await pressDraw(page, groups);
  await page.waitForFunction(
      (count) => document.getElementById('obrazekCaption').textContent.split('\n').length === count,
      {}, groups.length);
}

// Opens the picture's menu with a right click over the picture and clicks its item `text`.
export async function chooseFromPictureMenu(page, text) {
  await page.click('#obrazek', {button: 'right'});
  await page.waitForSelector('#PictureMenu:not([hidden])');
  const items = await page.$$('#PictureMenu > button');
  const texts = await Promise.all(items.map((item) => item.evaluate((b) => b.textContent)));
  if (!texts.includes(text)) throw new Error(`the menu has no "${text}": ${texts}`);
  await items[texts.indexOf(text)].click();
}

// A PNG's pixels as RGBA rows.
export function decodedPng(bytes) {
  const png = PNG.sync.read(Buffer.from(bytes));
  return {width: png.width, height: png.height, data: new Uint8Array(png.data)};
}

// A PDF as a reader sees it: its first page rasterised at `dpi` (pdftoppm) as RGBA rows, and
// its text (pdftotext).
export function readPdf(pdf, dpi) {
  const dir = mkdtempSync(join(tmpdir(), 'grafolin-pdf-'));
  try {
    const file = join(dir, 'printed.pdf');
    writeFileSync(file, pdf);
    execFileSync('pdftoppm', ['-r', String(dpi), '-png', '-singlefile', file, join(dir, 'page')]);
    const text = execFileSync('pdftotext', [file, '-']).toString();
    return {page: decodedPng(readFileSync(join(dir, 'page.png'))), text};
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

// The picture a program writes to the PNG file named last on its command line, as RGBA rows.
// Exit status 3 is the renderer's arithmetic fault, with the picture written as it stood.
function writtenPicture(program, argumentsBeforeFile, argumentsAfterFile) {
  const dir = mkdtempSync(join(tmpdir(), 'grafolin-render-'));
  const output = join(dir, 'g.png');
  try {
    try {
      execFileSync(
          program, [...argumentsBeforeFile, output, ...argumentsAfterFile],
          {stdio: ['ignore', 'ignore', 'pipe']});
    } catch (error) {
      if (error.status !== 3) throw error;
    }
    return decodedPng(readFileSync(output));
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

// The picture grafolin-render draws for the given groups of four field texts, as RGBA rows.
// scale is the device pixel ratio the page was drawn at, size the picture's 'WxH' in CSS pixels
// when it is not the designed one.
export function renderedPicture(renderer, groups, {separator = '.', scale = 1, size} = {}) {
  const sizeOptions = size ? ['--size', size] : [];
  return writtenPicture(
      renderer, ['--separator', separator, '--scale', String(scale), ...sizeOptions, '-o'],
      ['--', ...groups.flat()]);
}

// The designed picture of the given groups with the first graph's labels in the colour
// [r, g, b], as the page draws it when its text has that colour (tests/web/coloured_labels.cpp).
export function colouredLabelsPicture(tool, [r, g, b], groups) {
  const hex = [r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('');
  return writtenPicture(tool, [hex], groups.flat());
}

// The canvas's pixels as RGBA rows, carried out of the page as base64, which is far quicker than
// an array of numbers.
export async function canvasPicture(page) {
  const {width, height, base64} = await page.$eval('#obrazek', (canvas) => {
    const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let binary = '';
    for (let i = 0; i < image.data.length; i += 0x8000) {
      binary += String.fromCharCode(...image.data.subarray(i, i + 0x8000));
    }
    return {width: image.width, height: image.height, base64: btoa(binary)};
  });
  return {width, height, data: new Uint8Array(Buffer.from(base64, 'base64'))};
}

// Where two pictures differ, or null when they are the same pixel for pixel.
export function firstDifference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
  }
  for (let i = 0; i < expected.data.length; i += 4) {
    const same = [0, 1, 2, 3].every((k) => actual.data[i + k] === expected.data[i + k]);
    if (!same) {
      const pixel = i / 4;
      const rgba = (picture) => Array.from(picture.data.subarray(i, i + 4)).join(',');
      return `pixel (${pixel % expected.width}, ${Math.floor(pixel / expected.width)}) is ` +
          `${rgba(actual)}, expected ${rgba(expected)}`;
    }
  }
  return null;
}

const AXE_SOURCE =
    readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What axe-core finds wrong with the page as it stands, as 'rule: selector' lines. The page's own
// policy allows no script of the test's, so axe runs as the browser's tools run code.
export async function accessibilityProblems(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(AXE_SOURCE);
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations.flatMap(
      (violation) => violation.nodes.map((node) => `${violation.id}: ${node.target.join(' ')}`));
}

// Polls until condition() holds, for as long as a loaded machine may need; fails the test with
// what it waited for once that time is up. A test waits for the state its next step needs,
// never for a fixed time.
export async function waitFor(condition, what, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}
