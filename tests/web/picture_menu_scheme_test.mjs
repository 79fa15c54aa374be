// SPDX-License-Identifier: MIT
// The web page's picture menu on every device (a long press on a phone, a right click, the Menu
// key and Shift+F10), the page under a dark colour scheme, and the commands pressed before the
// page has its language's texts, in headless Chromium.
//   node picture_menu_scheme_test.mjs SITE_DIR RENDERER
// Exits 77 (a skip for CTest) only when there is no Chromium to run.

import assert from 'node:assert/strict';
import {existsSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {harnessOrExit, skipWithoutChromium} from './page_test_start.mjs';

const [siteDir, renderer] = process.argv.slice(2);
skipWithoutChromium();
if (!siteDir || !renderer || !existsSync(join(siteDir, 'index.html'))) {
  console.error(
      'usage: node picture_menu_scheme_test.mjs SITE_DIR RENDERER (build the page: make web)');
  process.exit(2);
}
const {
  accessibilityProblems,
  canvasPicture,
  closeSiteAndChromium,
  decodedPng,
  firstDifference,
  loadPage,
  openDownloadingContext,
  openPage,
  renderedPicture,
  serveSiteToChromium,
  waitFor
} = await harnessOrExit();

const START = ['2', '1', '-3', '3'];
// The window's items, then the page's own where the browser can share a file.
const MENU_TEXTS =
    ['Kopírovat', 'Uložit…', 'Tisk…', 'Prozkoumat graf', 'Přehrát graf', 'Tabulka hodnot'];
const SHARE_TEXT = 'Sdílet…';
const PHONE = {width: 375, height: 667, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const DESIGN = JSON.parse(readFileSync(join(siteDir, 'design.json'), 'utf8'));
// The heading's red on silver is the design's colour and stays, below the contrast axe asks.
const HEADING = DESIGN.forms.Form1.controls.find((c) => c.kind === 'heading');
const DESIGNED_CONTRAST = `color-contrast: #${HEADING.id}`;

let site;
let browser;
before(async () => {
  ({site, browser} = await serveSiteToChromium(siteDir));
});
after(() => closeSiteAndChromium({site, browser}));

function assertSamePicture(actual, expected, what) {
  const difference = firstDifference(actual, expected);
  assert.equal(difference, null, `${what}: ${difference}`);
}

// The menu as shown: null while it is hidden.
const shownMenu = (page) => page.evaluate(() => {
  const menu = document.getElementById('PictureMenu');
  if (menu.hidden) return null;
  const {left, top} = menu.getBoundingClientRect();
  const items = [...menu.children];
  return {
    role: menu.getAttribute('role'),
    name: document.getElementById(menu.getAttribute('aria-labelledby'))?.getAttribute('aria-label'),
    roles: items.map((item) => item.getAttribute('role')),
    texts: items.map((item) => item.textContent),
    focused: items.indexOf(document.activeElement),
    left,
    top,
  };
});
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? null);
const pictureCorner = (page) => page.$eval('#obrazek', (canvas) => {
  const {left, top} = canvas.getBoundingClientRect();
  return {left, top};
});

async function pressWith(page, modifier, key) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

// Chooses the menu's item with this text from the keyboard: the arrows to it, then Enter.
async function chooseByKeys(page, text) {
  const {texts, focused} = await shownMenu(page);
  for (let at = focused; at !== texts.indexOf(text); at = (at + 1) % texts.length) {
    await page.keyboard.press('ArrowDown');
  }
  await page.keyboard.press('Enter');
}

async function drawn(page) {
  await page.waitForFunction(
      () => !document.getElementById('obrazek').classList.contains('hidden'));
}

describe('the picture\'s menu', () => {
  test(
      'at 375x667 with touch a long press on the picture opens its menu, the finger lifted ' +
          'chooses nothing, and its Save downloads the picture as graf.png, but not with ' +
          'nothing drawn',
      async () => {
        const {context, downloads, session, completedDownloads} =
            await openDownloadingContext(browser);
        const {page, errors} = await openPage(context);
        await page.setViewport(PHONE);
        await loadPage(page, site.url);
        const longPressAndSave = async () => {
          await page.$eval('#obrazek', (canvas) => canvas.scrollIntoView({block: 'center'}));
          const box = await (await page.$('#obrazek')).boundingBox();
          // High enough on the picture that the menu, six items tall, opens below the finger.
          const at = {x: Math.round(box.x + box.width / 3), y: Math.round(box.y + 10)};
          await page.touchscreen.touchStart(at.x, at.y);
          await page.waitForSelector('#PictureMenu:not([hidden])');
          await page.touchscreen.touchEnd();
          const menu = await shownMenu(page);
          assert.deepEqual(menu.texts, MENU_TEXTS, 'Chromium on Linux cannot share files');
          assert.deepEqual([menu.left, menu.top], [at.x, at.y], 'the menu at the finger');
          const items = await page.$$('#PictureMenu [role=menuitem]');
          const {height} = await items[1].boundingBox();
          assert.ok(height >= 44, `an item ${height} pixels high, too small for a finger`);
          await items[1].tap();
          await page.waitForSelector('#PictureMenu[hidden]', {});
        };

        await longPressAndSave();
        await page.tap('#Button1');
        await drawn(page);
        await longPressAndSave();
        await waitFor(async () => completedDownloads() === 1, 'the picture downloaded');
        // One file: the Save with nothing drawn downloaded nothing, and no lifted finger chose.
        assert.deepEqual(readdirSync(downloads), ['graf.png']);
        assertSamePicture(
            decodedPng(readFileSync(join(downloads, 'graf.png'))), await canvasPicture(page),
            'downloaded PNG');
        assert.deepEqual(errors, []);
        await context.close();
        await session.detach();
        rmSync(downloads, {recursive: true, force: true});
      });

  test(
      'a right click on the picture, Shift+F10 and the Menu key open it where the focus is not ' +
          'in a field; the arrows, Escape and Tab work it and the focus comes back; copy, print ' +
          'and share do what the keys do, and nothing with nothing drawn',
      async () => {
        const {page, errors} = await openPage(browser);
        // The browser's print, its clipboard and a share sheet, as the page hands them its
        // picture.
        await page.evaluateOnNewDocument(() => {
          const base64 = async (blob) => {
            const bytes = new Uint8Array(await blob.arrayBuffer());
            let binary = '';
            for (let i = 0; i < bytes.length; i += 0x8000) {
              binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
            }
            return btoa(binary);
          };
          // Noted in the order handed over, the PNG once it is read.
          window.handedOver = [];
          const note = async (what, png) => {
            window.handedOver.push(what);
            if (png) what.png = await base64(await png);
          };
          window.print = () => note({to: 'print'});
          Clipboard.prototype.write =
              ([item]) => note({to: 'clipboard', types: item.types}, item.getType('image/png'));
          Object.defineProperty(navigator, 'canShare', {
            value: (data) =>
                Array.isArray(data?.files) && data.files.every((f) => f.type === 'image/png'),
          });
          Object.defineProperty(navigator, 'share', {
            value: async ({files}) => {
              for (const file of files) {
                await note({to: 'share', name: file.name, type: file.type}, file);
              }
            },
          });
        });
        await page.setBypassServiceWorker(true);
        await loadPage(page, site.url);
        const handedOver = () => page.evaluate(() => window.handedOver);
        const allTexts = [...MENU_TEXTS, SHARE_TEXT];

        // A field keeps the browser's own menu.
        for (const [modifier, key] of [['Shift', 'F10'], [null, 'ContextMenu']]) {
          await pressWith(page, modifier, key);
          assert.equal(await shownMenu(page), null, `${key} in a field`);
        }
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), 'Button1');
        await pressWith(page, 'Shift', 'F10');
        const corner = await pictureCorner(page);
        assert.deepEqual(await shownMenu(page), {
          role: 'menu',
          name: 'Graf',
          roles: allTexts.map(() => 'menuitem'),
          texts: allTexts,
          focused: 0,
          left: corner.left,
          top: corner.top,
        });
        const keys = [
          ['ArrowDown', 1], ['ArrowDown', 2], ['ArrowUp', 1], ['End', 6], ['ArrowDown', 0],
          ['ArrowUp', 6], ['Home', 0],
        ];
        for (const [key, focused] of keys) {
          await page.keyboard.press(key);
          assert.equal((await shownMenu(page)).focused, focused, key);
        }
        for (const [modifier, closer] of [[null, 'Escape'], [null, 'Tab'], ['Shift', 'Tab']]) {
          if (!(await shownMenu(page))) await page.keyboard.press('ContextMenu');
          await pressWith(page, modifier, closer);
          assert.deepEqual(
              [await shownMenu(page), await focusedId(page)], [null, 'Button1'],
              `${modifier ?? ''} ${closer}`);
        }

        // With nothing drawn the items do nothing, and the focus comes back.
        for (const text of allTexts) {
          await page.keyboard.press('ContextMenu');
          await chooseByKeys(page, text);
          assert.deepEqual([await shownMenu(page), await focusedId(page)], [null, 'Button1']);
        }
        assert.deepEqual(await handedOver(), []);

        await page.keyboard.press('Enter');
        await drawn(page);
        const picture = await canvasPicture(page);
        const box = await (await page.$('#obrazek')).boundingBox();
        const at = {x: Math.round(box.x + 100), y: Math.round(box.y + 50)};
        await page.mouse.click(at.x, at.y, {button: 'right'});
        const byMouse = await shownMenu(page);
        assert.deepEqual([byMouse.left, byMouse.top], [at.x, at.y], 'the menu at the pointer');
        await page.click('#PictureMenu [role=menuitem]:first-child');
        assert.equal(await focusedId(page), 'Button1', 'a right click leaves the focus');
        await page.keyboard.press('ContextMenu');
        await chooseByKeys(page, 'Tisk…');
        await page.keyboard.press('ContextMenu');
        await chooseByKeys(page, SHARE_TEXT);
        await waitFor(
            async () =>
                (await handedOver()).filter((what) => what.to === 'print' || what.png).length === 3,
            'the picture handed over');
        const [copied, printed, shared] = await handedOver();
        assert.deepEqual([copied.to, copied.types], ['clipboard', ['image/png']]);
        assertSamePicture(decodedPng(Buffer.from(copied.png, 'base64')), picture, 'copied');
        assert.deepEqual(printed, {to: 'print'});
        assert.deepEqual([shared.to, shared.name, shared.type], ['share', 'graf.png', 'image/png']);
        assertSamePicture(decodedPng(Buffer.from(shared.png, 'base64')), picture, 'shared');

        // The window's Alt keys act from the menu, the box they open giving the focus back past it.
        await page.keyboard.press('ContextMenu');
        await pressWith(page, 'Alt', 'KeyO');
        await page.waitForSelector('#Form2[open]');
        assert.equal(await shownMenu(page), null, 'Alt+O closes the menu');
        await page.click('#Form2Button1');
        await page.waitForFunction(() => !document.querySelector('dialog[open]'));
        assert.equal(await focusedId(page), 'Button1', 'About gives the focus back');
        assert.deepEqual(errors, []);
        await page.close();
      });
});

// The relative luminance of an 'rgb(r, g, b)' colour, as the contrast ratio counts it.
function luminance(cssColor) {
  const [r, g, b] = cssColor.match(/\d+(\.\d+)?/g).slice(0, 3).map((c) => {
    const v = Number(c) / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

describe('the colour scheme', () => {
  test(
      'under a dark scheme the page is dark and its picture white, the first labels black as ' +
          'the page\'s light text does not read on white, and axe finds every text readable ' +
          'in every state, the menu\'s in either scheme',
      async () => {
        const cases = [
          {scheme: 'dark', screen: null},
          {scheme: 'dark', screen: PHONE},
          {scheme: 'light', screen: null, only: 'with the picture\'s menu'},
          {scheme: 'light', screen: PHONE, only: 'with the picture\'s menu'},
        ];
        for (const {scheme, screen, only} of cases) {
          const what = `${scheme}, ${screen ? 'phone' : 'desktop'}`;
          const {page, errors} = await openPage(browser);
          await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
          if (screen) await page.setViewport(screen);
          await loadPage(page, site.url);
          const colours = await page.evaluate(() => ({
            page: getComputedStyle(document.documentElement).backgroundColor,
            text: getComputedStyle(document.getElementById('Form1')).color,
          }));
          if (scheme === 'dark') {
            assert.ok(luminance(colours.page) < 0.05, `${what}: the page is ${colours.page}`);
            assert.ok(
                (1.05 / (luminance(colours.text) + 0.05)) < 4.5,
                `${what}: the text ${colours.text} would read on white`);
          }
          const states = {
            'at the start': async () => {},
            'after Draw': async () => {
              await page.click('#Button1');
              await drawn(page);
              if (screen || scheme !== 'dark') return;
              assertSamePicture(
                  await canvasPicture(page), renderedPicture(renderer, [START]),
                  `${what}: the picture`);
            },
            'with the picture\'s menu': async () => {
              await page.keyboard.press('ContextMenu');
              await page.waitForSelector('#PictureMenu:not([hidden])');
              await page.keyboard.press('ArrowDown');
            },
            'with a message box': async () => {
              await page.keyboard.press('Escape');
              await page.$eval('#Edit1', (field) => {
                field.value = 'x';
              });
              await page.click('#Button1');
              await page.waitForSelector('#MessageBox[open]');
            },
            'with the close confirmation': async () => {
              await page.keyboard.press('Enter');
              await page.waitForFunction(() => !document.querySelector('dialog[open]'));
              await page.click('#Button3');
              await page.waitForSelector('#ConfirmBox[open]');
            },
            'with the About window': async () => {
              await page.keyboard.press('Escape');
              await page.waitForFunction(() => !document.querySelector('dialog[open]'));
              await page.click('#Oprogramu1');
              await page.waitForSelector('#Form2[open]');
            },
          };
          for (const [state, reach] of Object.entries(states)) {
            await reach();
            if (only && state !== only) continue;
            const problems =
                (await accessibilityProblems(page)).filter((p) => p !== DESIGNED_CONTRAST);
            assert.deepEqual(problems, [], `${what} ${state}`);
          }
          assert.deepEqual(errors, []);
          await page.close({runBeforeUnload: false});
        }
      });
});

describe('the first moment', () => {
  test(
      'Draw pressed as the page loads is drawn, and its texts are the page\'s language\'s, ' +
          'however late the catalogue arrives',
      async () => {
        const cases = [
          {languages: ['cs'], texts: {}, before: 'Kreslení', after: 'Kreslení',
           description: 'Poslední graf: y = a·x^n, n = 2', menu: MENU_TEXTS},
          {languages: ['en-US'], texts: {}, before: 'Kreslení', after: 'Draw',
           description: 'Last graph: y = a·x^n, n = 2', menu: ['Copy', 'Save…', 'Print…', 'Explore the graph', 'Play the graph', 'Table of values']},
          {languages: ['en-US'], texts: {Edit2: '0'}, before: 'Kreslení', after: 'Draw',
           message: 'Invalid value of a'},
        ];
        for (const c of cases) {
          const what = `${c.languages} ${JSON.stringify(c.texts)}`;
          const {page, errors} = await openPage(browser, {languages: c.languages});
          await page.setBypassServiceWorker(true);
          // The catalogue is held back until the Draw has been pressed.
          let catalogue = null;
          await page.setRequestInterception(true);
          page.on('request', (request) => {
            if (request.url().includes('/catalogues/')) {
              catalogue = request;
            } else {
              request.continue();
            }
          });
          await page.evaluateOnNewDocument((texts) => {
            document.addEventListener('DOMContentLoaded', () => {
              for (const [id, text] of Object.entries(texts)) {
                document.getElementById(id).value = text;
              }
              const draw = document.getElementById('Button1');
              draw.click();
              window.pressedOn = draw.textContent;
            });
          }, c.texts);
          await page.goto(site.url, {waitUntil: 'domcontentloaded'});
          await page.waitForFunction(() => window.pressedOn !== undefined);
          assert.equal(await page.evaluate(() => window.pressedOn), c.before, what);
          if (c.languages[0] !== 'cs') {
            await waitFor(async () => catalogue !== null, 'the catalogue asked for');
            await catalogue.continue();
          }
          await page.waitForFunction(
              () => document.querySelector('dialog[open]') ||
                  !document.getElementById('obrazek').classList.contains('hidden'));
          assert.equal(await page.$eval('#Button1', (b) => b.textContent), c.after, what);
          if (c.message) {
            assert.equal(await page.$eval('#MessageBoxText', (p) => p.textContent), c.message);
          } else {
            const description = await page.$eval('#obrazekDescription', (p) => p.textContent);
            assert.ok(description.startsWith(c.description), `${what}: ${description}`);
            assertSamePicture(await canvasPicture(page), renderedPicture(renderer, [START]), what);
            await page.focus('#Button1');
            await page.keyboard.press('ContextMenu');
            assert.deepEqual((await shownMenu(page)).texts, c.menu, `${what}: the menu`);
          }
          assert.deepEqual(errors, []);
          await page.close();
        }
      });
});
