// SPDX-License-Identifier: MIT
// The page's print in headless Chromium against the renderer's PDF: both rasterised at 600 dpi,
// the printed picture's axes and curve are as wide as the PDF's, the design's 1 and 3 pixels at
// 96 to the inch (0.26 and 0.79 mm).
//   node print_widths_test.mjs SITE_DIR RENDERER
// Exits 77 (a skip for CTest) only when there is no Chromium to run.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {harnessOrExit, skipWithoutChromium} from './page_test_start.mjs';

const [siteDir, renderer] = process.argv.slice(2);
skipWithoutChromium();
if (!siteDir || !renderer) {
  console.error('usage: node print_widths_test.mjs SITE_DIR RENDERER');
  process.exit(2);
}
const {closeSiteAndChromium, loadPage, openPage, serveSiteToChromium} = await harnessOrExit();

const DPI = 600;
// The parabola and the cubic both lie flat across the horizontal axis where they cross the
// vertical one, where the curve's width is measured.
const GROUPS = [['2', '1', '-3', '3'], ['3', '0.5', '-3', '3']];

let site;
let browser;
let dir;
before(async () => {
  ({site, browser} = await serveSiteToChromium(siteDir));
  dir = mkdtempSync(join(tmpdir(), 'grafolin-print-widths-'));
});
after(async () => {
  await closeSiteAndChromium({site, browser});
  rmSync(dir, {recursive: true, force: true});
});

test('the page\'s print has the strokes of the renderer\'s PDF, at 600 dpi', async () => {
  const {page, errors} = await openPage(browser);
  await loadPage(page, `${site.url}#${GROUPS.map((group) => group.join(',')).join(';')}`);
  await page.waitForFunction(
      () => document.getElementById('obrazekCaption').textContent.includes('Graf 2'));
  await page.emulateMediaType('print');
  await page.waitForFunction(() => document.getElementById('obrazek').width === 657 * 3);
  writeFileSync(join(dir, 'print.pdf'), await page.pdf({format: 'A4'}));
  execFileSync(renderer, ['-o', join(dir, 'render.pdf'), '--', ...GROUPS.flat()]);

  const printed = printedStrokes(rasterised(join(dir, 'print.pdf')));
  // The PDF's page is its picture, 657x441 pixels at 96 to the inch, with the caption under it.
  const pdf = printedStrokes(rasterised(
      join(dir, 'render.pdf'),
      {width: Math.floor(657 * DPI / 96), height: Math.floor(441 * DPI / 96)}));
  const what = `printed ${JSON.stringify(printed)}, the PDF's ${JSON.stringify(pdf)}`;
  assert.ok(Math.abs(pdf.verticalAxis - DPI / 96) <= 1, `the PDF's axis: ${what}`);
  assert.ok(Math.abs(pdf.curve - 3 * DPI / 96) <= 2, `the PDF's curve: ${what}`);
  // Within a tenth, or the dot by which pdftoppm rounds a vector stroke's edges to whole dots
  // (6.25 dots as 6 or 7, by where it lies on them): the page prints a raster, whose strokes it
  // resamples as wide as they are.
  for (const stroke of ['verticalAxis', 'horizontalAxis', 'curve']) {
    assert.ok(
        Math.abs(printed[stroke] - pdf[stroke]) <= Math.max(pdf[stroke] / 10, 1),
        `${stroke}: ${what}`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

// The first page of a PDF rasterised at DPI in grey (pdftoppm), its top left corner of `crop`
// dots only where that is given: {width, height, data} with a byte a dot.
function rasterised(file, crop) {
  const cropOptions = crop ? ['-W', String(crop.width), '-H', String(crop.height)] : [];
  execFileSync(
      'pdftoppm',
      ['-r', String(DPI), '-gray', '-singlefile', ...cropOptions, file, join(dir, 'page')]);
  const bytes = readFileSync(join(dir, 'page.pgm'));
  // "P5 width height 255" and one white space, then the dots.
  const header = bytes.subarray(0, 64).toString('latin1').match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
  assert.ok(header, 'pdftoppm wrote no PGM');
  return {
    width: Number(header[1]),
    height: Number(header[2]),
    data: bytes.subarray(header[0].length)
  };
}

// How wide the picture's strokes are on a rasterised page, in dots of black: across each axis a
// twelfth of the way along it, between its first two ticks and away from the curves, and the
// curve's vertical run at its lowest point, where it lies flat across the horizontal axis just
// right of the vertical one. Every dot with any ink counts by how much it holds, so that a
// stroke whose edges fall within dots counts as wide as it is.
function printedStrokes({width, height, data}) {
  const ink = (x, y) => (255 - data[y * width + x]) / 255;
  const longestRun = (lines, length, inkAt) => {
    let best = {length: 0, line: 0, start: 0};
    for (let line = 0; line < lines; ++line) {
      let run = 0;
      for (let i = 0; i < length; ++i) {
        run = inkAt(line, i) > 0.5 ? run + 1 : 0;
        if (run > best.length) best = {length: run, line, start: i - run + 1};
      }
    }
    return best;
  };
  const inkThrough = (at, length, inkAt) => {
    if (inkAt(at) <= 0.5) return 0;
    const anyInk = 0.02;
    let sum = inkAt(at);
    for (let i = at - 1; i >= 0 && inkAt(i) > anyInk; --i) sum += inkAt(i);
    for (let i = at + 1; i < length && inkAt(i) > anyInk; ++i) sum += inkAt(i);
    return sum;
  };
  const vertical = longestRun(width, height, (x, y) => ink(x, y));
  const horizontal = longestRun(height, width, (y, x) => ink(x, y));
  const across = (y) => inkThrough(vertical.line, width, (x) => ink(x, y));
  const down = (x) => inkThrough(horizontal.line, height, (y) => ink(x, y));
  const verticalAxis = across(vertical.start + Math.floor(vertical.length / 12));
  let curve = height;
  for (let x = vertical.line + Math.floor(2 * verticalAxis) + 1;
       x <= vertical.line + horizontal.length / 48; ++x) {
    curve = Math.min(curve, down(x));
  }
  return {
    verticalAxis,
    horizontalAxis: down(horizontal.start + Math.floor(horizontal.length / 12)),
    curve,
  };
}
