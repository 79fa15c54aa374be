// SPDX-License-Identifier: MIT
// The web page's explore mode in headless Chromium: its keys, its readouts in the live region
// against the window's (computed natively by grafolin_explore_points), the marker where the
// window puts it, a tap on a phone, the focus given back, and a saved picture without a marker.
//   node explore_mode_test.mjs SITE_DIR RENDERER EXPLORE_POINTS
// Exits 77 (a skip for CTest) only when there is no Chromium to run.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {harnessOrExit, skipWithoutChromium} from './page_test_start.mjs';

const [siteDir, renderer, explorePoints] = process.argv.slice(2);
skipWithoutChromium();
if (!siteDir || !renderer || !explorePoints || !existsSync(join(siteDir, 'index.html'))) {
  console.error(
      'usage: node explore_mode_test.mjs SITE_DIR RENDERER EXPLORE_POINTS ' +
      '(build the page: make web)');
  process.exit(2);
}
const {
  accessibilityProblems,
  canvasPicture,
  chooseFromPictureMenu,
  closeSiteAndChromium,
  decodedPng,
  drawGroups,
  firstDifference,
  loadPage,
  openDownloadingContext,
  openPage,
  renderedPicture,
  serveSiteToChromium,
  waitFor
} = await harnessOrExit();

const START = ['2', '1', '-3', '3'];
const PHONE = {
  width: 375,
  height: 667,
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true
};

let site;
let browser;
before(async () => {
  ({site, browser} = await serveSiteToChromium(siteDir));
});
after(() => closeSiteAndChromium({site, browser}));

// The window's readout and marker row of the last group at each column, for a picture of the
// canvas's raster size and density.
function windowPoints(groups, {width, height, ratio}, columns) {
  const lines =
      execFileSync(
          explorePoints, [`${width}x${height}`, String(ratio), columns.join(','), ...groups.flat()])
          .toString()
          .split('\n')
          .slice(0, -1);
  return lines.map((line) => {
    const [readout, row] = line.split('\t');
    return {readout, row: Number(row)};
  });
}

// What explore mode shows: the live region's text, the canvas's name, whether it has the focus,
// the marker's ring centre and readout box in CSS pixels from the canvas's corner, and the
// canvas's raster.
const explored = (page) => page.evaluate(() => {
  const canvas = document.getElementById('obrazek');
  const marker = document.getElementById('PictureMarker');
  const box = canvas.getBoundingClientRect();
  const [ring, readout] = [...marker.children].map((element) => element.getBoundingClientRect());
  return {
    heard: document.getElementById('PictureReadout').textContent,
    live: document.getElementById('PictureReadout').getAttribute('aria-live'),
    name: canvas.getAttribute('aria-label'),
    focused: document.activeElement === canvas,
    shown: !marker.hidden,
    shownText: marker.lastChild.textContent,
    ring: {x: ring.x + ring.width / 2 - box.x, y: ring.y + ring.height / 2 - box.y},
    readout: {
      left: readout.left - box.x,
      top: readout.top - box.y,
      right: readout.right - box.x,
      bottom: readout.bottom - box.y,
    },
    css: {width: box.width, height: box.height},
    raster: {width: canvas.width, height: canvas.height, ratio: window.devicePixelRatio},
  };
});

// What axe-core finds beyond the heading's designed red on silver, which the page keeps.
async function accessibilityProblemsBeyondTheDesign(page) {
  return (await accessibilityProblems(page))
      .filter((problem) => problem !== 'color-contrast: #Label4');
}

async function press(page, key, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

// The marker's ring on the window's point, and the readout inside the picture.
function assertMarkerAt(shown, column, {readout, row}) {
  assert.equal(shown.heard, readout);
  assert.equal(shown.shownText, readout);
  assert.equal(shown.live, 'polite');
  const toCss = shown.css.width / shown.raster.width;
  assert.ok(Math.abs(shown.ring.x - (column + 0.5) * toCss) < 0.51, `ring x ${shown.ring.x}`);
  assert.ok(Math.abs(shown.ring.y - (row + 0.5) * toCss) < 0.51, `ring y ${shown.ring.y}`);
  const {left, top, right, bottom} = shown.readout;
  assert.ok(
      left >= 0 && top >= 0 && right <= shown.css.width + 0.5 && bottom <= shown.css.height + 0.5,
      `the readout ${JSON.stringify(shown.readout)} leaves the picture`);
}

describe('explore mode', () => {
  test(
      'F2 reads the defaults at the keys\' columns as the window does, Esc gives the focus back, ' +
          'and the saved picture has no marker',
      async () => {
        const {context, downloads, session} = await openDownloadingContext(browser);
        try {
          const {page, errors} = await openPage(context);
          await loadPage(page, site.url);
          await drawGroups(page, [START]);
          await page.focus('#Edit2');
          await press(page, 'F2');
          let shown = await explored(page);
          assert.equal(shown.focused, true);
          assert.equal(shown.name, 'Graf, prozkoumávání');
          const last = shown.raster.width - 1;
          // End, Home, the ticks at -2 and -1, back to -2, one column right of it, the end.
          const steps = [
            {key: 'End', column: last, heard: 'x = 3; y = 9'},
            {key: 'Home', column: 0, heard: 'x = -3; y = 9'},
            {key: 'ArrowRight', modifier: 'Control', column: 110, heard: 'x = -2; y = 4'},
            {key: 'PageDown', column: 219, heard: 'x = -1; y = 1'},
            {key: 'ArrowLeft', modifier: 'Control', column: 110, heard: 'x = -2; y = 4'},
            {key: 'ArrowRight', column: 111},
            {key: 'End', column: last, heard: 'x = 3; y = 9'},
          ];
          const points = windowPoints([START], shown.raster, steps.map(({column}) => column));
          for (const [i, {key, modifier, column, heard}] of steps.entries()) {
            await press(page, key, modifier);
            shown = await explored(page);
            assertMarkerAt(shown, column, points[i]);
            if (heard) assert.equal(shown.heard, heard, `${modifier ?? ''} ${key}`);
          }
          assert.deepEqual(await accessibilityProblemsBeyondTheDesign(page), []);

          await press(page, 's', 'Control');
          await waitFor(() => readdirSync(downloads).includes('graf.png'), 'the saved picture');
          const expected = renderedPicture(renderer, [START]);
          assert.equal(
              firstDifference(decodedPng(readFileSync(join(downloads, 'graf.png'))), expected),
              null);
          assert.equal(firstDifference(await canvasPicture(page), expected), null);

          await press(page, 'Escape');
          shown = await explored(page);
          assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit2');
          assert.equal(shown.name, 'Graf');
          assert.equal(shown.shown, false);
          assert.equal(shown.heard, '');
          assert.equal(
              await page.$eval('#obrazek', (c) => c.hasAttribute('tabindex')), false,
              'outside explore mode the picture takes no focus');
          assert.deepEqual(errors, []);
        } finally {
          await context.close();
          await session.detach();
          rmSync(downloads, {recursive: true, force: true});
        }
      });

  test(
      'from the picture\'s menu, Up and Down step through the graphs since the last Clear, ' +
          'each at its own scale; a resize keeps the marker, a Draw and a Clear end it',
      async () => {
        const {page, errors} = await openPage(browser);
        await loadPage(page, site.url);
        const cubic = ['3', '0.5', '-3', '3'];
        await drawGroups(page, [START, cubic]);
        await chooseFromPictureMenu(page, 'Prozkoumat graf');
        await waitFor(async () => (await explored(page)).focused, 'the picture focused');
        const heard = async (key) => {
          await press(page, key);
          return (await explored(page)).heard;
        };
        assert.equal((await explored(page)).heard, 'x = 3; y = 13.5');
        assert.equal(await heard('ArrowUp'), 'x = 3; y = 13.5', 'the last graph stays');
        assert.equal(await heard('ArrowDown'), 'x = 3; y = 9');
        assert.equal(await heard('Home'), 'x = -3; y = 9');
        assert.equal(await heard('ArrowUp'), 'x = -3; y = -13.5');

        await press(page, 'End');
        await page.setViewport({width: 700, height: 800, deviceScaleFactor: 1});
        await waitFor(async () => (await explored(page)).raster.width !== 657, 'the new raster');
        const resized = await explored(page);
        assert.equal(resized.focused, true);
        assertMarkerAt(
            resized, resized.raster.width - 1,
            windowPoints([START, cubic], resized.raster, [resized.raster.width - 1])[0]);

        // As a browser that does not focus a pressed button (Safari) draws.
        await page.$eval('#Button1', (button) => button.click());
        await waitFor(async () => !(await explored(page)).shown, 'the marker gone after a Draw');
        assert.equal((await explored(page)).name, 'Graf');
        await press(page, 'F2');
        assert.equal((await explored(page)).shown, true);
        await page.$eval('#Button4', (button) => button.click());
        await waitFor(async () => !(await explored(page)).shown, 'the marker gone after a Clear');
        // With nothing drawn F2 does nothing.
        await press(page, 'F2');
        const empty = await explored(page);
        assert.equal(empty.shown, false);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
        assert.deepEqual(errors, []);
        await page.close();
      });

  test(
      'at 375x667 with touch, a tap and a drag move the marker to the column under the finger',
      async () => {
        const {page, errors} = await openPage(browser);
        await page.setViewport(PHONE);
        await loadPage(page, site.url);
        await drawGroups(page, [START]);
        await page.$eval('#obrazek', (canvas) => canvas.scrollIntoView({block: 'center'}));
        const box = await (await page.$('#obrazek')).boundingBox();
        await page.touchscreen.touchStart(Math.round(box.x + 20), Math.round(box.y + 20));
        await page.waitForSelector('#PictureMenu:not([hidden])');
        await page.touchscreen.touchEnd();
        const items = await page.$$('#PictureMenu > button');
        const texts = await Promise.all(items.map((item) => item.evaluate((b) => b.textContent)));
        await items[texts.indexOf('Prozkoumat graf')].tap();
        await waitFor(async () => (await explored(page)).shown, 'explore mode');

        const {raster} = await explored(page);
        assert.equal(raster.ratio, 2);
        const columnAt = (x) => Math.floor((x - box.x) * raster.width / box.width);
        const tapAt = {x: Math.round(box.x + box.width * 0.3), y: Math.round(box.y + 30)};
        await page.touchscreen.tap(tapAt.x, tapAt.y);
        await waitFor(async () => (await explored(page)).heard !== 'x = 3; y = 9', 'the tap');
        const dragTo = Math.round(box.x + box.width * 0.8);
        const [tapped, dragged] =
            windowPoints([START], raster, [columnAt(tapAt.x), columnAt(dragTo)]);
        assertMarkerAt(await explored(page), columnAt(tapAt.x), tapped);

        await page.touchscreen.touchStart(tapAt.x, tapAt.y);
        await page.touchscreen.touchMove(dragTo, tapAt.y + 5);
        await page.touchscreen.touchEnd();
        await waitFor(async () => (await explored(page)).heard === dragged.readout, 'the drag');
        assertMarkerAt(await explored(page), columnAt(dragTo), dragged);
        assert.equal((await explored(page)).focused, true);
        assert.deepEqual(await accessibilityProblemsBeyondTheDesign(page), []);
        assert.deepEqual(errors, []);
        await page.close();
      });
});
