// What the browser tests, the screenshot and the budget measurement share: a static server for
// the built page on 127.0.0.1, the system's Chromium driven headless, and the renderer's
// pictures to compare the page's canvas with.

import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {createServer} from 'node:http';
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
};

// Serves the files of siteDir; `requests` lists every path asked for, in order.
export async function serveSite(siteDir) {
  const requests = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(path);
    const file = normalize(join(siteDir, path === '/' ? 'index.html' : path));
    if (!file.startsWith(normalize(siteDir)) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': CONTENT_TYPES[extname(file)] ?? 'text/plain'});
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

// A new tab at device pixel ratio 1, with every uncaught error and console error collected in
// `errors`.
export async function openPage(browser, {locale} = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`uncaught: ${error.stack}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  await page.setViewport({width: 900, height: 640, deviceScaleFactor: 1});
  if (locale) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', {locale});
  }
  return {page, errors};
}

// The page is ready once its core has loaded, which the commands wait for.
export async function loadPage(page, url) {
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => document.activeElement?.id === 'Edit1');
}

// The picture grafolin-render draws for the given groups of four field texts, as RGBA rows.
// scale is the device pixel ratio the page was drawn at; size, the picture's size in CSS pixels
// when it is not the designed one.
export function renderedPicture(renderer, groups, {separator = '.', scale = 1, size} = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'grafolin-render-'));
  const output = join(dir, 'g.png');
  try {
    execFileSync(
        renderer,
        [
          ...(size ? ['--size', `${size.width}x${size.height}`] : []), '--separator', separator,
          '--scale', String(scale), '-o', output, '--', ...groups.flat()
        ],
        {stdio: ['ignore', 'ignore', 'pipe']});
  } catch (error) {
    // Exit status 3 is an arithmetic fault, with the picture written as it stood.
    if (error.status !== 3) throw error;
  }
  try {
    const png = PNG.sync.read(readFileSync(output));
    return {width: png.width, height: png.height, data: new Uint8Array(png.data)};
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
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
