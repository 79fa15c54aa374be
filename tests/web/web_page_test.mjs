// SPDX-License-Identifier: MIT
// The web page in headless Chromium, driven with real clicks and keys: its pictures against the
// renderer's, pixel for pixel, and its commands and boxes against the window's behaviour.
//   node web_page_test.mjs SITE_DIR RENDERER COLOURED_LABELS
// (COLOURED_LABELS is tests/web/coloured_labels.cpp built.)
// Exits 77 (a skip for CTest) only when there is no Chromium to run.

import assert from 'node:assert/strict';
import {existsSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {harnessOrExit, skipWithoutChromium} from './page_test_start.mjs';

const [siteDir, renderer, colouredLabels] = process.argv.slice(2);
skipWithoutChromium();
if (!siteDir || !renderer || !colouredLabels) {
  console.error('usage: node web_page_test.mjs SITE_DIR RENDERER COLOURED_LABELS');
  process.exit(2);
}
if (!existsSync(join(siteDir, 'index.html'))) {
  console.error(`FAILED: no page in ${siteDir}; build it with make web`);
  process.exit(1);
}
// The windows' design as the page's generator wrote it beside the page.
const DESIGN = JSON.parse(readFileSync(join(siteDir, 'design.json'), 'utf8'));
const {Form1: FORM1, Form2: FORM2} = DESIGN.forms;
// The harness needs the npm packages, which make test installs.
const {
  accessibilityProblems,
  canvasPicture,
  chooseFromPictureMenu,
  closeSiteAndChromium,
  colouredLabelsPicture,
  decodedPng,
  firstDifference,
  loadPage,
  openDownloadingContext,
  openPage,
  readPdf,
  renderedPicture,
  serveSiteToChromium,
  waitFor
} = await harnessOrExit();
process.on('exit', (code) => {
  console.log(code === 0 ? 'PASSED: the web page in Chromium' : 'FAILED: the web page in Chromium');
});

const START = {
  n: '2',
  a: '1',
  Xmin: '-3',
  Xmax: '3'
};
// Every file of the page, as the service worker lists them, and its languages' catalogues,
// which it keeps in the browser's own languages only.
const WORKER_TEXT = readFileSync(join(siteDir, 'sw.js'), 'utf8');
const PAGE_FILES = JSON.parse(WORKER_TEXT.match(/const FILES = (\[.*\]);/)[1])
                       .map((file) => new URL(file, 'http://page/').pathname)
                       .concat('/sw.js');
const CATALOGUE_FILES =
    Object.values(JSON.parse(WORKER_TEXT.match(/const CATALOGUES = (\{.*\});/)[1]))
        .map((file) => new URL(file, 'http://page/').pathname);
const FIELD_IDS = {
  n: 'Edit1',
  a: 'Edit2',
  Xmin: 'Edit4',
  Xmax: 'Edit5'
};
let site;
let browser;
before(async () => {
  ({site, browser} = await serveSiteToChromium(siteDir));
});
after(() => closeSiteAndChromium({site, browser}));

// A freshly loaded page; `errors` collects uncaught exceptions and console errors.
async function freshPage(options) {
  const opened = await openPage(browser, options);
  await loadPage(opened.page, site.url);
  return opened;
}

async function fieldTexts(page) {
  return page.evaluate((ids) => {
    const texts = {};
    for (const [name, id] of Object.entries(ids)) texts[name] = document.getElementById(id).value;
    return texts;
  }, FIELD_IDS);
}

// Sets field texts the way a paste does, which is also how a megabyte gets in.
async function setFields(page, texts) {
  await page.evaluate(
      (ids, values) => {
        for (const [name, value] of Object.entries(values)) {
          const field = document.getElementById(ids[name]);
          field.value = value;
          field.dispatchEvent(new Event('input', {bubbles: true}));
        }
      },
      FIELD_IDS,
      texts,
  );
}

// The focused field's selection start, end and text length; nulls when no field has the focus.
const fieldSelection = (page) => page.evaluate(() => {
  const field = document.activeElement;
  if (field?.tagName !== 'INPUT') return [null, null, null];
  return [field.selectionStart, field.selectionEnd, field.value.length];
});

// Clicks into the field just inside its left or right edge: before or after its text.
async function clickInField(page, id, end) {
  const box = await (await page.$(`#${id}`)).boundingBox();
  const x = end === 'start' ? box.x + 3 : box.x + box.width - 3;
  await page.mouse.click(x, box.y + box.height / 2);
}

const openDialogId = (page) =>
    page.evaluate(() => document.querySelector('dialog[open]')?.id ?? null);
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? null);
const pictureHidden = (page) =>
    page.$eval('#obrazek', (c) => getComputedStyle(c).visibility === 'hidden');

async function waitForDialog(page, id) { await page.waitForSelector(`#${id}[open]`); }

async function waitForNoDialog(page) {
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
}

// Presses the button and waits for the answer: a box, or the picture shown again (it is hidden
// here first, and every Draw that reaches the drawing shows it).
async function clickAndAnswered(page, selector) {
  await page.$eval('#obrazek', (canvas) => canvas.classList.add('hidden'));
  await page.click(selector);
  await page.waitForFunction(
      () => document.querySelector('dialog[open]') ||
          !document.getElementById('obrazek').classList.contains('hidden'));
}

// The address that keeps the given groups of four field texts, as the page writes it.
const linkTo = (groups) =>
    `${site.url}#${groups.map((texts) => texts.map(encodeURIComponent).join(',')).join(';')}`;
// The most graphs a link draws.
const LINK_GRAPH_LIMIT = 100;

async function openLink(page, groups) { await page.goto(linkTo(groups), {waitUntil: 'load'}); }

// Closes the page as a user leaving it would; returns the questions the browser asked (each
// answered "leave").
async function leavePage(page) {
  const questions = [];
  page.on('dialog', async (dialog) => {
    questions.push(dialog.type());
    await dialog.accept();
  });
  const gone = new Promise((resolve) => page.once('close', resolve));
  await page.close({runBeforeUnload: true});
  await gone;
  return questions;
}

function assertSamePicture(actual, expected, what) {
  const difference = firstDifference(actual, expected);
  assert.equal(difference, null, `${what}: ${difference}`);
}

// Each control of a window as the page shows it: its id, its box relative to the window's client
// area (whose top-left corner is `client`'s), the width of its text, its texts and its style.
async function shownControls(page, form, clientSelector) {
  return page.evaluate((controls, clientSelector) => {
    const client = document.querySelector(clientSelector).getBoundingClientRect();
    return controls.map(({id}) => {
      const control = document.getElementById(id);
      const box = control.getBoundingClientRect();
      const text = document.createRange();
      text.selectNodeContents(control);
      const style = getComputedStyle(control);
      return {
        id,
        tag: control.tagName.toLowerCase(),
        left: box.left - client.left,
        top: box.top - client.top,
        width: box.width,
        height: box.height,
        textWidth: text.getBoundingClientRect().width,
        text: control.matches('input, textarea') ? control.value : control.textContent,
        accessibleName: control.getAttribute('aria-label') ?? '',
        htmlFor: control.htmlFor ?? null,
        fontSize: style.fontSize,
        fontWeight: style.fontWeight,
        color: style.color,
        background: style.backgroundColor,
      };
    });
  }, form.controls, clientSelector);
}

const cssRgb = (hex) =>
    `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;

// The design's place, size, text, font and colours of every control, against the page; a
// label's box is its designed one, grown only as far as its text needs.
function assertShownAsDesigned(form, shown) {
  for (const [i, c] of form.controls.entries()) {
    const actual = shown[i];
    const {left, top, width, height} = c.bounds;
    assert.deepEqual([actual.left, actual.top], [left, top], `${c.id} place`);
    if (c.kind === 'label' || c.kind === 'heading') {
      const expectedWidth = Math.max(width, actual.textWidth);
      assert.ok(
          Math.abs(actual.width - expectedWidth) < 0.02,
          `${c.id} width ${actual.width}, expected ${expectedWidth}`);
      assert.equal(actual.height, height, `${c.id} height`);
    } else {
      assert.deepEqual([actual.width, actual.height], [width, height], `${c.id} size`);
    }
    if (c.kind === 'picture') {
      assert.equal(actual.accessibleName, c.accessibleName, `${c.id} name`);
    } else {
      assert.equal(actual.text, c.text, `${c.id} text`);
    }
    assert.equal(
        actual.htmlFor, c.focusControl ?? (actual.tag === 'label' ? '' : null),
        `${c.id} names its field`);
    assert.deepEqual(
        [actual.fontSize, actual.fontWeight],
        [`${c.font.pixelHeight}px`, c.font.bold ? '700' : '400'], `${c.id} font`);
    if (c.textColor) assert.equal(actual.color, cssRgb(c.textColor), `${c.id} colour`);
    if (c.background) assert.equal(actual.background, cssRgb(c.background), `${c.id} background`);
  }
}

describe('the windows', () => {
  test(
      'the main window\'s controls have the design\'s texts, places, sizes, fonts and colours',
      async () => {
        const {page, errors} = await freshPage();
        assert.equal(await page.title(), FORM1.caption);
        // The starting texts, before the program's focus and selection touch anything.
        assertShownAsDesigned(FORM1, await shownControls(page, FORM1, '.client'));
        const menu = await page.$$eval(
            `#${FORM1.menu.id} button`,
            (items) => items.map((item) => [item.id, item.textContent, item.ariaKeyShortcuts]));
        assert.deepEqual(menu, FORM1.menu.items.map(({id, caption}) => {
          const key = caption[caption.indexOf('&') + 1];
          return [id, caption.replace('&', ''), `Alt+${key.toUpperCase()}`];
        }));
        assert.deepEqual(errors, []);
        await page.close();
      });

  // The text is narrower than the heading's box, whose silver background shows the box.
  test('the heading\'s box is exactly its designed size', async () => {
    const {page, errors} = await freshPage();
    const heading = FORM1.controls.find((c) => c.kind === 'heading');
    const box = await page.$eval(`#${heading.id}`, (h) => {
      const {width, height} = h.getBoundingClientRect();
      return {width, height};
    });
    assert.deepEqual(box, {width: heading.bounds.width, height: heading.bounds.height});
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(
      'the About window and the close confirmation have the design\'s texts, places and sizes',
      async () => {
        const {page, errors} = await freshPage();
        await page.click('#Oprogramu1');
        await waitForDialog(page, 'Form2');
        const about = await page.$eval('#Form2', (d) => {
          const {left, top, width, height} = d.getBoundingClientRect();
          return {left, top, width, height};
        });
        assert.deepEqual(about, FORM2.bounds);
        assert.equal(await page.$eval('#Form2Caption', (c) => c.textContent), FORM2.caption);
        // The client area starts below the caption bar.
        await page.$eval('#Form2 form', (form) => {
          const client = document.createElement('div');
          client.id = 'Form2Client';
          client.style.cssText = 'position: absolute; left: 0; top: var(--caption-height)';
          form.append(client);
        });
        assertShownAsDesigned(FORM2, await shownControls(page, FORM2, '#Form2Client'));
        await page.click('#Form2 .close-box');
        await waitForNoDialog(page);

        await page.click('#Button3');
        await waitForDialog(page, 'ConfirmBox');
        assert.deepEqual(
            await page.$eval(
                '#ConfirmBox', (box) => ({
                                 caption: box.querySelector('#ConfirmBoxCaption').textContent,
                                 text: box.querySelector('#ConfirmBoxText').textContent,
                               })),
            DESIGN.closeConfirmation);
        await page.keyboard.press('Escape');
        await waitForNoDialog(page);
        assert.deepEqual(errors, []);
        await page.close();
      });
});

describe('the picture', () => {
  test(
      'Draw with the starting fields is the renderer\'s picture, pixel for pixel, also in a ' +
          'browser that decodes the core\'s hexadecimal digits the long way',
      async () => {
        for (const longWay of [false, true]) {
          const {page, errors} = await openPage(browser);
          if (longWay) await page.evaluateOnNewDocument(() => delete Uint8Array.fromHex);
          await loadPage(page, site.url);
          assert.deepEqual(await fieldTexts(page), START);
          await page.click('#Button1');
          assertSamePicture(
              await canvasPicture(page), renderedPicture(renderer, [Object.values(START)]),
              `first graph${longWay ? ', hexadecimal decoded the long way' : ''}`);
          assert.equal(await pictureHidden(page), false);
          assert.equal(await openDialogId(page), null);
          assert.deepEqual(errors, []);
          await page.close();
        }
      });

  test('graphs are drawn over one another, each label over the earlier ones', async () => {
    const {page, errors} = await freshPage();
    await page.click('#Button1');
    await setFields(page, {n: '3', a: '0.5'});
    await page.click('#Button1');
    const groups = [Object.values(START), ['3', '0.5', '-3', '3']];
    assertSamePicture(
        await canvasPicture(page), renderedPicture(renderer, groups), 'a second graph');
    // "9" over "13.5", of which no digit stays beside it.
    await setFields(page, {n: '2', a: '-1'});
    await page.click('#Button1');
    groups.push(['2', '-1', '-3', '3']);
    assertSamePicture(
        await canvasPicture(page), renderedPicture(renderer, groups), 'a shorter label');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the range labels use the locale\'s decimal separator', async () => {
    const groups = [['2', '0.5', '-3', '3']];
    for (const [locale, separator] of [['cs-CZ', ','], ['en-US', '.']]) {
      const {page, errors} = await freshPage({locale});
      await setFields(page, {a: '0.5'});
      await page.click('#Button1');
      assertSamePicture(
          await canvasPicture(page), renderedPicture(renderer, groups, {separator}),
          `labels in ${locale}`);
      assert.deepEqual(errors, []);
      await page.close();
    }
  });

  // The browser's languages pick the page's: Czech, the design's, where none has a catalogue.
  // The picture is the renderer's in every language: its labels are numbers.
  test('the page speaks the first of the browser\'s languages it has', async () => {
    const czech = {lang: 'cs', draw: 'Kreslení', menu: 'O programu', about: 'Konec',
      rejection: 'Chybně zadaný údaj a', fault: 'Floating point overflow.',
      description: 'Poslední graf: y = a·x^n, n = 2'};
    const cases = [
      {languages: ['cs'], ...czech},
      {languages: ['en-US', 'cs'], lang: 'en', draw: 'Draw', menu: 'About', about: 'Close',
       rejection: 'Invalid value of a', fault: 'Floating point overflow.',
       description: 'Last graph: y = a·x^n, n = 2'},
      {languages: ['sk-SK', 'en'], lang: 'sk', draw: 'Kreslenie', menu: 'O programe',
       about: 'Zavrieť', rejection: 'Chybne zadaný údaj a',
       fault: 'Pretečenie v pohyblivej rádovej čiarke.',
       description: 'Posledný graf: y = a·x^n, n = 2'},
      {languages: ['uk-UA'], lang: 'uk', draw: 'Креслити', menu: 'Про програму',
       about: 'Закрити', rejection: 'Неправильно введене значення a',
       fault: 'Переповнення під час обчислень з рухомою комою.',
       description: 'Останній графік: y = a·x^n, n = 2'},
      {languages: ['pl-PL'], lang: 'pl', draw: 'Rysuj', menu: 'O programie', about: 'Zamknij',
       rejection: 'Błędnie podana wartość a', fault: 'Przepełnienie zmiennoprzecinkowe.',
       description: 'Ostatni wykres: y = a·x^n, n = 2'},
      {languages: ['hu-HU'], lang: 'hu', draw: 'Rajzolás', menu: 'Névjegy', about: 'Bezárás',
       rejection: 'Hibásan megadott érték: a', fault: 'Lebegőpontos túlcsordulás.',
       description: 'Utolsó grafikon: y = a·x^n, n = 2'},
      {languages: ['de-DE'], lang: 'de', draw: 'Zeichnen', menu: 'Über Grafolin',
       about: 'Schließen', rejection: 'Ungültiger Wert für a', fault: 'Gleitkommaüberlauf.',
       description: 'Letzter Graph: y = a·x^n, n = 2'},
      // No catalogue for French: the design's Czech.
      {languages: ['fr-FR', 'fr'], ...czech},
    ];
    for (const c of cases) {
      const {page, errors} = await freshPage({languages: c.languages});
      const text = (selector) => page.$eval(selector, (element) => element.textContent);
      assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang);
      assert.equal(await text('#Button1'), c.draw, `${c.languages}`);
      assert.equal(await text('#Oprogramu1'), c.menu);
      assert.equal(await text('#Form2Button1'), c.about);
      await setFields(page, {a: '0'});
      await page.click('#Button1');
      await waitForDialog(page, 'MessageBox');
      assert.equal(await text('#MessageBoxText'), c.rejection);
      await page.click('#MessageBox .box-buttons button');
      await setFields(page, {a: '1e5000'});
      await page.click('#Button1');
      await waitForDialog(page, 'MessageBox');
      assert.equal(await text('#MessageBoxText'), c.fault);
      await page.click('#MessageBox .box-buttons button');
      await page.click('#Button4');
      await setFields(page, START);
      await page.click('#Button1');
      assert.ok((await text('#obrazekDescription')).startsWith(c.description));
      assertSamePicture(
          await canvasPicture(page), renderedPicture(renderer, [Object.values(START)]),
          `picture in ${c.languages}`);
      assert.deepEqual(errors, []);
      await page.close();
    }
  });

  test(
      'the first graph\'s labels take the page\'s text colour when it reads well on white',
      async () => {
        const cases = [
          // 7:1 against white: the labels take it.
          {css: 'rgb(0, 0, 192)', labels: [0, 0, 192]},
          // #777 is 4.48:1, just short of 4.5:1: the labels stay black.
          {css: 'rgb(119, 119, 119)', labels: null},
        ];
        for (const c of cases) {
          const {page, errors} = await openPage(browser);
          // The style sheet is changed on its way from the server, not from the page's cache.
          await page.setBypassServiceWorker(true);
          await page.setRequestInterception(true);
          page.on('request', async (request) => {
            if (!request.url().endsWith('/style.css')) return request.continue();
            const response = await fetch(request.url());
            const css = `${await response.text()}\n#Form1 { color: ${c.css}; }\n`;
            return request.respond({status: 200, contentType: 'text/css', body: css});
          });
          await loadPage(page, site.url);
          await page.click('#Button1');
          // The labels in the page's colour exactly where the core put them, and nothing else
          // in that colour.
          const expected = c.labels ?
              colouredLabelsPicture(colouredLabels, c.labels, [Object.values(START)]) :
              renderedPicture(renderer, [Object.values(START)]);
          const actual = await canvasPicture(page);
          assertSamePicture(actual, expected, c.css);
          assert.deepEqual(errors, []);
          await page.close();
        }
      });

  test(
      'at a higher device pixel ratio the raster has that many more pixels and larger labels',
      async () => {
        for (const ratio of [1.5, 2]) {
          const {page, errors} = await openPage(browser);
          await page.setViewport({width: 900, height: 640, deviceScaleFactor: ratio});
          await loadPage(page, site.url);
          await page.click('#Button1');
          const designed = FORM1.controls.find((c) => c.id === 'obrazek').bounds;
          assert.equal(await page.$eval('#obrazek', (c) => c.clientWidth), designed.width);
          assertSamePicture(
              await canvasPicture(page),
              renderedPicture(renderer, [Object.values(START)], {scale: ratio}),
              `picture at ratio ${ratio}`);
          assert.deepEqual(errors, []);
          await page.close({runBeforeUnload: false});
        }
      });
});

describe('saving, copying and printing the picture', () => {
  test(
      'the picture\'s tooltip names its keys; Ctrl+S downloads the renderer\'s PNG as graf.png ' +
          'and Ctrl+C copies it as image/png, neither doing anything with nothing drawn; ' +
          'Ctrl+C in a field with selected text copies the text, and where the browser refuses ' +
          'the clipboard nothing breaks',
      async () => {
        // A context of its own, allowed the clipboard, its downloads in a folder of the test's.
        const {context, downloads, session, completedDownloads} = await openDownloadingContext(
            browser, {
              url: site.url,
              permissions: ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write'],
            });
        const {page, errors} = await openPage(context);
        await loadPage(page, site.url);
        assert.equal(
            await page.$eval('#obrazek', (canvas) => canvas.title),
            'Ctrl+C kopíruje graf, Ctrl+S ho uloží, Ctrl+P vytiskne.');
        // The page's copy of the picture lands while the test waits for it, and one that lands
        // between read() and getType() makes getType throw: the clipboard is then read again.
        const clipboard = () => page.evaluate(async () => {
          let item;
          let blob;
          while (!blob) {
            [item] = await navigator.clipboard.read();
            if (!item) return {types: []};
            const type = item.types.includes('image/png') ? 'image/png' : 'text/plain';
            blob = await item.getType(type).catch((error) => {
              if (error.name !== 'InvalidStateError') throw error;
            });
          }
          const bytes = new Uint8Array(await blob.arrayBuffer());
          let binary = '';
          for (let i = 0; i < bytes.length; i += 0x8000) {
            binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
          }
          return {types: item.types, base64: btoa(binary)};
        });
        const clipboardText = async () => {
          const {types, base64} = await clipboard();
          return types.includes('text/plain') ? Buffer.from(base64, 'base64').toString() : null;
        };

        // The n field has the focus with its text selected, so Ctrl+C copies "2".
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyC');
        await page.keyboard.up('Control');
        await waitFor(async () => (await clipboardText()) === START.n, 'the field\'s text copied');
        // With nothing drawn, from "Kreslení", the keys leave the clipboard and downloads alone.
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), 'Button1');
        for (const key of ['KeyC', 'KeyS']) {
          await page.keyboard.down('Control');
          await page.keyboard.press(key);
          await page.keyboard.up('Control');
        }
        assert.equal(await clipboardText(), START.n);

        await page.keyboard.press('Enter');
        await page.waitForFunction(
            () => document.getElementById('obrazekDescription').textContent !== 'Graf je prázdný.');
        const expected = renderedPicture(renderer, [Object.values(START)]);
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyS');
        await page.keyboard.up('Control');
        await waitFor(async () => completedDownloads() === 1, 'the picture downloaded');
        // One file: the Ctrl+S with nothing drawn downloaded nothing.
        assert.deepEqual(readdirSync(downloads), ['graf.png']);
        assertSamePicture(
            decodedPng(readFileSync(join(downloads, 'graf.png'))), expected, 'downloaded PNG');

        await page.keyboard.down('Control');
        await page.keyboard.press('KeyC');
        await page.keyboard.up('Control');
        await waitFor(
            async () => (await clipboard()).types.includes('image/png'), 'the picture copied');
        assertSamePicture(
            decodedPng(Buffer.from((await clipboard()).base64, 'base64')), expected, 'copied PNG');
        assert.deepEqual(errors, []);
        await page.close();
        await context.close();
        rmSync(downloads, {recursive: true, force: true});

        // Without the permission the browser refuses the copy, which the page lets pass
        // without an uncaught rejection; how each write ended is noted for the test to wait on.
        const refusing = await browser.createBrowserContext();
        await session.send('Browser.setPermission', {
          permission: {name: 'clipboard-write'},
          setting: 'denied',
          origin: site.url,
          browserContextId: refusing.id,
        });
        const refused = await openPage(refusing);
        await refused.page.evaluateOnNewDocument(() => {
          window.clipboardWrites = [];
          const write = Clipboard.prototype.write;
          // The page gets the write's outcome, a refusal included, to handle or leave uncaught.
          Clipboard.prototype.write = function(...items) {
            return write.apply(this, items)
                .then(
                    () => {
                      window.clipboardWrites.push('written');
                    },
                    (error) => {
                      window.clipboardWrites.push('refused');
                      throw error;
                    });
          };
        });
        await loadPage(refused.page, site.url);
        await refused.page.click('#Button1');
        await refused.page.keyboard.down('Control');
        await refused.page.keyboard.press('KeyC');
        await refused.page.keyboard.up('Control');
        await refused.page.waitForFunction(() => window.clipboardWrites.length === 1);
        assert.deepEqual(await refused.page.evaluate(() => window.clipboardWrites), ['refused']);
        // The rejection, had it gone uncaught, is reported before the page answers again.
        await refused.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
        assert.deepEqual(refused.errors, []);
        await refusing.close();
        await session.detach();
      });

  test(
      'printed from the window and from a phone, the paper holds only the picture, drawn ' +
          'again at 288 dpi, at its designed size or the paper\'s width, with its caption; ' +
          'the screen\'s picture comes back after',
      async () => {
        const groups = [Object.values(START), ['3', '0.5', '-3', '3']];
        const DPI = 300;
        const MM = DPI / 25.4;
        // The designed 657x441 CSS pixels at 96 to the inch, in printer dots.
        const designedDots = {width: 657 / 96 * DPI, height: 441 / 96 * DPI};
        // A6 with the page's 15 mm margins leaves 75 mm for the picture.
        const narrowDots = {width: 75 * MM, height: 75 * MM * 441 / 657};
        const cases = [
          {layout: 'window', paper: 'A4', size: designedDots},
          {layout: 'phone', paper: 'A4', size: designedDots},
          {layout: 'window', paper: 'A6', size: narrowDots},
        ];
        for (const c of cases) {
          const what = `${c.layout} on ${c.paper}`;
          const {page, errors} = await openPage(browser);
          if (c.layout === 'phone') await onPhone(page, PORTRAIT_PHONE);
          await loadPage(page, site.url);
          await page.click('#Button1');
          await setFields(page, {n: '3', a: '0.5'});
          await page.click('#Button1');
          const screen = await canvasPicture(page);
          const shown = await page.$eval('#obrazek', (canvas) => canvas.style.cssText);

          await page.emulateMediaType('print');
          await page.waitForFunction(() => document.getElementById('obrazek').width === 657 * 3);
          assert.equal(await page.$eval('#obrazek', (canvas) => canvas.height), 441 * 3, what);
          const {page: paper, text} = readPdf(await page.pdf({format: c.paper}), DPI);
          // Narrow paper wraps the caption's lines.
          const words = text.replace(/\s+/g, ' ');
          const caption = 'Graf 1: y = a·x^n, n = 2, a = 1; x od -3 do 3, y od -9 do 9. ' +
              'Graf 2: y = a·x^n, n = 3, a = 0.5; x od -3 do 3, y od -13.5 do 13.5.';
          assert.ok(words.includes(caption), `${what}: the caption in ${words}`);
          // No control, menu or heading on paper: only the picture's labels besides the caption.
          const controlTexts = [
            ...FORM1.controls.map((control) => control.text), 'O programu'
          ].filter((t) => t && !/^-?\d+$/.test(t));
          for (const controlText of controlTexts) {
            assert.ok(!text.includes(controlText.trim()), `${what}: "${controlText}" printed`);
          }
          const axes = printedAxes(paper);
          assert.ok(
              Math.abs(axes.horizontal.length - c.size.width) <= MM,
              `${what}: picture ${axes.horizontal.length} dots wide, expected ${c.size.width}`);
          assert.ok(
              Math.abs(axes.vertical.length - c.size.height) <= MM,
              `${what}: picture ${axes.vertical.length} dots high, expected ${c.size.height}`);
          if (c.paper === 'A4') {
            // Each axis has the design's 1-pixel pen at 96 to the inch, 3.1 dots' worth of ink,
            // spread over five dots at most where the paper's margin falls between dots.
            for (const [name, axis] of Object.entries(axes)) {
              assert.ok(
                  Math.abs(axis.ink - DPI / 96) < DPI / 960 && axis.inked <= 5,
                  `${what}: the ${name} axis is ${axis.inked} dots across with ` +
                      `${axis.ink.toFixed(2)} dots of ink`);
            }
          }

          await page.emulateMediaType(null);
          await page.waitForFunction(
              (width) => document.getElementById('obrazek').width === width, {}, screen.width);
          assertSamePicture(await canvasPicture(page), screen, `${what}: back on the screen`);
          assert.equal(await page.$eval('#obrazek', (canvas) => canvas.style.cssText), shown, what);
          assert.deepEqual(errors, []);
          await page.close();
        }
      });

  test(
      'printed from the picture\'s menu in a browser that sends no afterprint (headless ' +
          'Chromium), the screen\'s picture comes back and follows the screen again',
      async () => {
        const {page, errors} = await openPage(browser);
        await onPhone(page, [640, 360, 3]);
        await loadPage(page, site.url);
        await page.click('#Button1');
        const shown = await page.$eval('#obrazek', (canvas) => canvas.style.cssText);
        const size = await shownPictureSize(page, 3);
        await chooseFromPictureMenu(page, 'Tisk…');
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
        assert.equal(await page.$eval('#obrazek', (canvas) => canvas.style.cssText), shown);
        const groups = [Object.values(START)];
        assertSamePicture(
            await canvasPicture(page), renderedPicture(renderer, groups, {scale: 3, size}),
            'after the print');
        await onPhone(page, PORTRAIT_PHONE);
        const turned = await shownPictureSize(page, 2, size);
        assertSamePicture(
            await canvasPicture(page),
            renderedPicture(renderer, groups, {scale: 2, size: turned}), 'on another screen');
        assert.deepEqual(errors, []);
        await page.close();
      });
});

describe('the commands', () => {
  test(
      'a rejection moves the focus first, then shows its message; OK, Enter or Esc close it',
      async () => {
        const {page, errors} = await freshPage();
        await page.click('#Button1');
        const drawn = await canvasPicture(page);
        // A bad a sends the focus to n, as the window does.
        const cases = [
          {texts: {n: '-1'}, message: 'Chybně zadaný údaj n', focus: 'Edit1', close: 'Enter'},
          {texts: {a: '0'}, message: 'Chybně zadaný údaj a', focus: 'Edit1', close: 'Escape'},
          {texts: {Xmin: 'x'}, message: 'Chybně zadaný údaj Xmin', focus: 'Edit4', close: 'OK'},
          {texts: {Xmax: '4'}, message: 'Chybně zadaný údaj Xmax', focus: 'Edit5', close: 'Enter'},
        ];
        await page.evaluate(() => {
          window.steps = [];
          for (const field of document.querySelectorAll('input')) {
            field.addEventListener('focus', () => window.steps.push(`focus ${field.id}`));
          }
          new MutationObserver(() => window.steps.push('box'))
              .observe(
                  document.getElementById('MessageBox'),
                  {attributes: true, attributeFilter: ['open']});
        });
        for (const c of cases) {
          await setFields(page, {...START, ...c.texts});
          await page.evaluate(() => {
            window.steps = [];
          });
          await page.click('#Button1');
          await waitForDialog(page, 'MessageBox');
          assert.deepEqual(
              await page.evaluate(() => window.steps.slice(0, 2)), [`focus ${c.focus}`, 'box'],
              c.message);
          assert.equal(await page.$eval('#MessageBoxText', (p) => p.textContent), c.message);
          assert.equal(await page.$eval('#MessageBoxCaption', (p) => p.textContent), 'Grafolin');
          assert.equal(
              await page.$eval('#MessageBox', (d) => d.classList.contains('error')), false);
          if (c.close === 'OK')
            await page.click('#MessageBox .box-buttons button');
          else
            await page.keyboard.press(c.close);
          await waitForNoDialog(page);
          assert.equal(await focusedId(page), c.focus, c.message);
          const selection = await page.evaluate(() => {
            const field = document.activeElement;
            return [field.selectionStart, field.selectionEnd, field.value.length];
          });
          assert.deepEqual(
              selection, [0, selection[2], selection[2]], `${c.message}: all selected`);
          assertSamePicture(await canvasPicture(page), drawn, `${c.message}: picture unchanged`);
        }
        assert.deepEqual(errors, []);
        await page.close();
      });

  test('a fault shows its message as an error and keeps what was drawn before it', async () => {
    const cases = [
      // The curve's rows leave the 64-bit range partway through the second graph.
      {a: '1e5120', message: 'Invalid floating point operation.', partOfSecond: true},
      // Reading a beyond the extended range faults before anything is drawn.
      {a: '1e5000', message: 'Floating point overflow.', partOfSecond: false},
    ];
    for (const c of cases) {
      const {page, errors} = await freshPage();
      await page.click('#Button1');
      const first = await canvasPicture(page);
      await setFields(page, {a: c.a});
      await page.click('#Button1');
      await waitForDialog(page, 'MessageBox');
      assert.equal(await page.$eval('#MessageBoxText', (p) => p.textContent), c.message);
      assert.equal(await page.$eval('#MessageBox', (d) => d.classList.contains('error')), true);
      const expected = renderedPicture(renderer, [Object.values(START), ['2', c.a, '-3', '3']]);
      const actual = await canvasPicture(page);
      assertSamePicture(actual, expected, `${c.message} picture`);
      assert.equal(firstDifference(actual, first) !== null, c.partOfSecond);
      await page.keyboard.press('Enter');
      await waitForNoDialog(page);
      assert.deepEqual(await fieldTexts(page), {...START, a: c.a});
      assert.deepEqual(errors, []);
      await page.close();
    }
  });

  test(
      'Clear whitens and hides the picture, empties the fields, and the next Draw starts afresh',
      async () => {
        const {page, errors} = await freshPage();
        await page.click('#Button1');
        await page.click('#Button4');
        assert.deepEqual(await fieldTexts(page), {n: '', a: '', Xmin: '', Xmax: ''});
        assert.equal(await focusedId(page), 'Edit1');
        assert.equal(await pictureHidden(page), true);
        const cleared = await canvasPicture(page);
        assert.ok(cleared.data.every((byte) => byte === 255), 'the raster is all white');

        await page.click('#Button1');
        await waitForDialog(page, 'MessageBox');
        assert.equal(
            await page.$eval('#MessageBoxText', (p) => p.textContent), 'Chybně zadaný údaj n');
        await page.keyboard.press('Enter');
        await waitForNoDialog(page);
        assert.equal(await pictureHidden(page), true);

        await page.keyboard.type('3');
        for (const [id, text] of [['Edit2', '1'], ['Edit4', '-2'], ['Edit5', '2']]) {
          await page.click(`#${id}`);
          await page.keyboard.type(text);
        }
        await page.click('#Button1');
        assert.equal(await pictureHidden(page), false);
        assertSamePicture(
            await canvasPicture(page), renderedPicture(renderer, [['3', '1', '-2', '2']]),
            'a new graph on white');
        assert.deepEqual(errors, []);
        await page.close();
      });

  test('Clear before any Draw makes the white raster and hides the picture', async () => {
    const {page, errors} = await freshPage();
    assert.equal(await pictureHidden(page), false);
    const blank = await canvasPicture(page);
    assert.ok(blank.data.every((byte) => byte === 0), 'nothing shows before the first command');
    await page.click('#Button4');
    assert.equal(await pictureHidden(page), true);
    assert.ok((await canvasPicture(page)).data.every((byte) => byte === 255));
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(
      'Tab goes through the fields and buttons in the design\'s order, selecting the whole text ' +
          'of each field it comes to',
      async () => {
        const {page, errors} = await freshPage();
        const order = [await focusedId(page)];
        for (let i = 1; i < FORM1.tabOrder.length; ++i) {
          // The caret left inside the text, so that a selection can only come from the Tab.
          await page.evaluate(() => document.activeElement.setSelectionRange?.(1, 1));
          await page.keyboard.press('Tab');
          order.push(await focusedId(page));
          const [start, end, length] = await fieldSelection(page);
          if (length !== null) assert.deepEqual([start, end], [0, length], `${order.at(-1)}`);
        }
        assert.deepEqual(order, FORM1.tabOrder);
        await page.keyboard.type('5');
        assert.equal(
            await page.evaluate(() => document.activeElement.value), '5',
            'typing replaces the selected text');
        assert.deepEqual(errors, []);
        await page.close();
      });

  test(
      'a click into a field places the caret where it is clicked and selects nothing', async () => {
        const {page, errors} = await freshPage();
        // Into a field without the focus, then into the one that has it.
        for (const id of ['Edit4', 'Edit4', 'Edit1']) {
          const length = (await page.$eval(`#${id}`, (f) => f.value.length));
          for (const [where, caret] of [['after the text', length], ['before it', 0]]) {
            await clickInField(page, id, where === 'before it' ? 'start' : 'end');
            assert.equal(await focusedId(page), id);
            assert.deepEqual(await fieldSelection(page), [caret, caret, length], `${id} ${where}`);
          }
        }
        assert.deepEqual(errors, []);
        await page.close();
      });

  test(
      'leaving the tab or opening a box and coming back leaves the field\'s caret and selection',
      async () => {
        const {page, errors} = await freshPage();
        const waysIn = {
          'Shift+Tab, then the caret moved': async () => {
            await page.focus('#Button1');
            await page.keyboard.down('Shift');
            await page.keyboard.press('Tab');
            await page.keyboard.up('Shift');
            await page.keyboard.press('End');
            await page.keyboard.press('ArrowLeft');
          },
          'a click before the text': () => clickInField(page, 'Edit1', 'start'),
          'a part selected': async () => {
            await page.focus('#Edit1');
            await page.$eval('#Edit1', (f) => f.setSelectionRange(1, 3));
          },
        };
        const waysOut = {
          'another tab in front': async () => {
            const other = await browser.newPage();
            await other.bringToFront();
            await page.waitForFunction(() => !document.hasFocus());
            await page.bringToFront();
            await page.waitForFunction(() => document.hasFocus());
            await other.close();
          },
          'the About window opened and closed': async () => {
            await page.click('#Oprogramu1');
            await waitForDialog(page, 'Form2');
            await page.click('#Form2 .close-box');
            await waitForNoDialog(page);
          },
        };
        await page.$eval('#Edit1', (f) => {
          f.value = '12345';
        });
        for (const [wayIn, enter] of Object.entries(waysIn)) {
          for (const [wayOut, leaveAndComeBack] of Object.entries(waysOut)) {
            await page.focus('#Edit2');
            await enter();
            assert.equal(await focusedId(page), 'Edit1');
            const before = await fieldSelection(page);
            assert.notDeepEqual(before, [0, 5, 5], `${wayIn}: the whole text selected already`);
            await leaveAndComeBack();
            assert.equal(await focusedId(page), 'Edit1', `${wayIn}, ${wayOut}`);
            assert.deepEqual(await fieldSelection(page), before, `${wayIn}, ${wayOut}`);
          }
        }
        assert.deepEqual(errors, []);
        await page.close();
      });
});

describe('the boxes', () => {
  test('"O programu" opens the About window, which keeps the memo\'s edits', async () => {
    const {page, errors} = await freshPage();
    await page.keyboard.down('Alt');
    await page.keyboard.press('o');
    await page.keyboard.up('Alt');
    await waitForDialog(page, 'Form2');
    assert.equal(await page.$eval('#Form2Caption', (c) => c.textContent), FORM2.caption);
    const aboutText = FORM2.controls.find((c) => c.id === 'Memo1').text;
    assert.equal(await page.$eval('#Memo1', (m) => m.value), aboutText);
    assert.equal(await focusedId(page), 'Memo1');
    assert.equal(await page.$eval('#Memo1', (m) => m.selectionStart === m.selectionEnd), true);

    // Esc does nothing here, however often it is pressed; Enter in the memo starts a line.
    for (let i = 0; i < 3; ++i) await page.keyboard.press('Escape');
    assert.equal(await openDialogId(page), 'Form2');
    await page.keyboard.press('Enter');
    await page.keyboard.type('Poznámka');
    const edited = await page.$eval('#Memo1', (m) => m.value);
    assert.notEqual(edited, aboutText);
    await page.click('#Form2Button1');
    await waitForNoDialog(page);
    assert.equal(await focusedId(page), 'Edit1');

    await page.click('#Oprogramu1');
    await waitForDialog(page, 'Form2');
    assert.equal(await page.$eval('#Memo1', (m) => m.value), edited);
    await page.click('#Form2 .close-box');
    await waitForNoDialog(page);
    assert.equal(await page.evaluate(() => document.getElementById('Form1').isConnected), true);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('Konec asks first, and every way of saying no leaves everything as it was', async () => {
    const {page, errors} = await freshPage();
    await page.click('#Button1');
    const drawn = await canvasPicture(page);
    const ways = {
      'the N key': () => page.keyboard.press('n'),
      'Esc': () => page.keyboard.press('Escape'),
      'the No button': () => page.click('#ConfirmNo'),
      'the close box': () => page.click('#ConfirmBox .close-box'),
    };
    for (const [way, sayNo] of Object.entries(ways)) {
      await page.click('#Button3');
      await waitForDialog(page, 'ConfirmBox');
      assert.equal(
          await page.$eval('#ConfirmBoxText', (p) => p.textContent), DESIGN.closeConfirmation.text);
      assert.equal(
          await page.$eval('#ConfirmBoxCaption', (p) => p.textContent),
          DESIGN.closeConfirmation.caption);
      assert.equal(await focusedId(page), 'ConfirmYes', 'Yes has the focus at first');
      await sayNo();
      await waitForNoDialog(page);
      assert.deepEqual(await fieldTexts(page), START, way);
      assert.equal(await pictureHidden(page), false, way);
      assertSamePicture(await canvasPicture(page), drawn, way);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(
      'Konec answered Yes closes a tab the page may close and otherwise says it has ended',
      async () => {
        const {page, errors} = await freshPage();
        const popupOpened = new Promise((resolve) => browser.once('targetcreated', resolve));
        await page.evaluate((url) => window.open(url, '_blank', 'popup'), site.url);
        const popup = await (await popupOpened).page();
        await popup.waitForFunction(() => document.activeElement?.id === 'Edit1');
        await popup.click('#Button1');
        await popup.click('#Button3');
        await waitForDialog(popup, 'ConfirmBox');
        const closed = new Promise((resolve) => popup.once('close', resolve));
        // The key's release would go to a tab that is no longer there.
        await popup.keyboard.down('y');
        await closed;

        await page.click('#Button1');
        await page.click('#Button3');
        await waitForDialog(page, 'ConfirmBox');
        await page.keyboard.press('Enter');
        await page.waitForSelector('.ended');
        assert.equal(
            await page.$eval('.ended', (p) => p.textContent),
            'Program byl ukončen. Stránku můžete zavřít.');
        // Turning the screen after the end leaves no picture to fit, and no error.
        await page.setViewport({width: 375, height: 667, deviceScaleFactor: 2, hasTouch: true});
        // The resize is handled in the frame after the one that reports it.
        await page.evaluate(
            () => new Promise(
                (resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        assert.deepEqual(errors, []);
        assert.deepEqual(await leavePage(page), [], 'an ended page is left without a question');
      });

  test(
      'leaving the page asks nothing while its address keeps the picture, and asks the ' +
          'browser\'s question once it shows more graphs than a link draws',
      async () => {
        const kept = await freshPage();
        await kept.page.click('#Button1');
        assert.deepEqual(await leavePage(kept.page), [], 'the address keeps one graph');
        assert.deepEqual(kept.errors, []);

        const {page, errors} = await openPage(browser);
        await openLink(page, Array(LINK_GRAPH_LIMIT).fill(Object.values(START)));
        await page.waitForFunction(() => document.activeElement?.id === 'Edit1');
        await page.click('#Button1');
        const asked = new Promise((resolve) => page.once('dialog', async (dialog) => {
          await dialog.dismiss();
          resolve(dialog.type());
        }));
        await page.close({runBeforeUnload: true});
        assert.equal(await asked, 'beforeunload');
        assert.equal(page.isClosed(), false, 'staying keeps the page');

        await page.click('#Button4');
        assert.deepEqual(await leavePage(page), [], 'a cleared picture lets the page go');
        assert.deepEqual(errors, []);
      });

  test('a browser that cannot run the core says so once, and the commands do nothing', async () => {
    const {page, errors} = await openPage(browser);
    await page.evaluateOnNewDocument(() => delete window.WebAssembly);
    await page.goto(site.url);
    await waitForDialog(page, 'MessageBox');
    assert.match(
        await page.$eval('#MessageBoxText', (p) => p.textContent),
        /^Program v tomto prohlížeči nelze spustit: /);
    await page.keyboard.press('Enter');
    await waitForNoDialog(page);
    await page.click('#Button1');
    await page.click('#Button4');
    assert.equal(await openDialogId(page), null);
    assert.deepEqual(await fieldTexts(page), START);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the link', () => {
  test(
      'after each Draw and Clear the address holds the graphs since the last Clear, and a ' +
          'reload, the back button and the link opened elsewhere show the same picture',
      async () => {
        const {page, errors} = await freshPage();
        const second = {n: ' $3', a: '0.5'};
        const groups = [Object.values(START), Object.values({...START, ...second})];
        await page.click('#Button1');
        await setFields(page, second);
        await page.click('#Button1');
        const link = `${site.url}#2,1,-3,3;%20%243,0.5,-3,3`;
        await waitFor(async () => page.url() === link, 'the address to hold both graphs');
        const drawn = await canvasPicture(page);
        assertSamePicture(drawn, renderedPicture(renderer, groups), 'drawn');

        let elsewhere = null;
        const ways = {
          'a reload': async () => {
            await page.reload({waitUntil: 'load'});
            return page;
          },
          'the back button': async () => {
            await page.goto('about:blank');
            await page.goBack({waitUntil: 'load'});
            return page;
          },
          'the link in another tab': async () => {
            elsewhere = await openPage(browser);
            await elsewhere.page.goto(link, {waitUntil: 'load'});
            return elsewhere.page;
          },
        };
        for (const [way, open] of Object.entries(ways)) {
          const shown = await open();
          await waitFor(
              async () => firstDifference(await canvasPicture(shown), drawn) === null,
              `the same picture after ${way}`);
          assert.deepEqual(await fieldTexts(shown), {...START, ...second}, way);
          assert.equal(await openDialogId(shown), null, way);
          assert.equal(shown.url(), link, way);
        }
        assert.deepEqual(elsewhere.errors, []);
        await elsewhere.page.close();

        await page.bringToFront();
        await page.click('#Button4');
        await waitFor(async () => page.url() === site.url, 'the address to lose its graphs');
        assert.deepEqual(errors, []);
        await page.close();
      });

  test(
      'a link is drawn in order until a group is rejected or faults, which is reported as ' +
          'Draw reports it, and keeps every group in the address until the user draws',
      async () => {
        const cases = [
          {
            bad: ['2', '0', '-3', '3'],
            message: 'Chybně zadaný údaj a',
            error: false,
            focus: 'Edit1'
          },
          {
            bad: ['2', '1e5120', '-3', '3'],
            message: 'Invalid floating point operation.',
            error: true,
            focus: 'Edit1'
          },
        ];
        const reported = async (page) => {
          await waitForDialog(page, 'MessageBox');
          const text = await page.$eval('#MessageBoxText', (p) => p.textContent);
          const error = await page.$eval('#MessageBox', (d) => d.classList.contains('error'));
          await page.keyboard.press('Enter');
          await waitForNoDialog(page);
          return {text, error};
        };
        for (const c of cases) {
          const {page, errors} = await openPage(browser);
          const link = [Object.values(START), c.bad, ['3', '0.5', '-3', '3']];
          await openLink(page, link);
          assert.deepEqual(await reported(page), {text: c.message, error: c.error});
          assert.equal(await focusedId(page), c.focus, c.message);
          assert.deepEqual(Object.values(await fieldTexts(page)), c.bad, c.message);
          // A rejected group draws nothing; a fault keeps what it drew before it.
          const drawn = c.error ? [Object.values(START), c.bad] : [Object.values(START)];
          assertSamePicture(await canvasPicture(page), renderedPicture(renderer, drawn), c.message);
          // Leaving writes any change of the address still due, so a reload opens what the
          // address holds: the whole link, reported again.
          await page.reload({waitUntil: 'load'});
          assert.equal(page.url(), linkTo(link), c.message);
          assert.deepEqual(await reported(page), {text: c.message, error: c.error});
          // The user's Draw of the same texts reports the same, and writes what is drawn: a
          // fault's graph again.
          await page.click('#Button1');
          assert.deepEqual(await reported(page), {text: c.message, error: c.error});
          const written = c.error ? [...drawn, c.bad] : drawn;
          await waitFor(
              async () => page.url() === linkTo(written), `${c.message}: the address of the drawn`);
          assert.deepEqual(errors, []);
          await page.close();
        }
      });

  test(
      'a hostile link is read only as field texts, and the page shows its message and goes ' +
          'on answering',
      async () => {
        const markup = '<img src=x onerror="document.title=1">';
        const cases = [
          {
            what: 'escapes that make no text',
            fragment: '2,%E2%82%zz,-3,3',
            fields: ['2', '%E2%82%zz', '-3', '3'],
            message: 'Chybně zadaný údaj a'
          },
          {
            what: 'a megabyte field',
            fragment: `${'1'.repeat(1 << 20)},1,-3,3`,
            fields: null,
            message: 'Chybně zadaný údaj n'
          },
          {
            what: '10 000 groups',
            fragment: Array(10000).fill('2,1,-3,3').join(';'),
            fields: Object.values(START),
            message: 'Odkaz obsahuje více než 100 grafů, nakresleno je prvních 100.'
          },
          {
            what: 'markup in a field',
            fragment: `${encodeURIComponent(markup)},1,-3,3`,
            fields: [markup, '1', '-3', '3'],
            message: 'Chybně zadaný údaj n'
          },
          {
            what: 'markup written raw',
            fragment: `${markup},1,-3,3`,
            fields: [markup, '1', '-3', '3'],
            message: 'Chybně zadaný údaj n'
          },
          {
            what: 'too few and too many texts',
            fragment: '2,1;2,1,-3,3,4',
            fields: ['2', '1', '', ''],
            message: 'Chybně zadaný údaj Xmin'
          },
        ];
        for (const c of cases) {
          const {page, errors} = await openPage(browser);
          await page.goto(`${site.url}#${c.fragment}`, {waitUntil: 'load'});
          await waitForDialog(page, 'MessageBox');
          assert.equal(
              await page.$eval('#MessageBoxText', (p) => p.textContent), c.message, c.what);
          if (c.fields) assert.deepEqual(Object.values(await fieldTexts(page)), c.fields, c.what);
          const shown = await page.evaluate(() => ({
                                              title: document.title,
                                              images: document.querySelectorAll('img').length,
                                            }));
          assert.deepEqual(shown, {title: FORM1.caption, images: 0}, c.what);
          // Still answering: the box closes, and a Draw draws.
          await page.keyboard.press('Escape');
          await waitForNoDialog(page);
          await page.click('#Button4');
          await setFields(page, START);
          await page.click('#Button1');
          assertSamePicture(
              await canvasPicture(page), renderedPicture(renderer, [Object.values(START)]),
              `${c.what}: a Draw after it`);
          assert.deepEqual(errors, [], c.what);
          await page.close();
        }
      });
});

describe('bad input and privacy', () => {
  test('any text in any field gets its rejection, its fault or its picture', async () => {
    const {page, errors} = await freshPage();
    const megabyte = 1 << 20;
    // [before, repeated, times, after]: the long texts are made in the page.
    const texts = [
      ['', '', 0, ''],
      [' ', '', 0, ''],
      ['\u0000', '', 0, ''],
      ['\uD800', '', 0, ''],
      ['💥', '', 0, ''],
      ['-', '', 0, ''],
      ['1e', '', 0, ''],
      ['$', '', 0, ''],
      ['0x', '', 0, ''],
      ['', '1', megabyte, ''],
      ['', '9', megabyte, ''],
      ['0.', '0', megabyte, '1'],
      ['1e', '9', megabyte, ''],
      ['', ' ', megabyte, '1'],
      ['', 'x', megabyte, ''],
    ];
    for (const [name, id] of Object.entries(FIELD_IDS)) {
      for (const [before, repeated, times, after] of texts) {
        await setFields(page, START);
        await page.$eval(`#${id}`, (field, parts) => {
          field.value = parts[0] + parts[1].repeat(parts[2]) + parts[3];
        }, [before, repeated, times, after]);
        await clickAndAnswered(page, '#Button1');
        if (await openDialogId(page)) {
          await page.keyboard.press('Escape');
          await waitForNoDialog(page);
        }
      }
      assert.deepEqual(errors, [], name);
    }
    await page.close();
  });

  test(
      'the page asks the server for its own files only, and keeps no cookies or storage',
      async () => {
        const {page, errors} = await openPage(browser);
        const requested = [];
        page.on('request', (request) => requested.push(new URL(request.url()).pathname));
        await loadPage(page, site.url);
        await page.click('#Button1');
        await page.click('#Oprogramu1');
        await page.click('#Form2Button1');
        await page.click('#Button4');
        await page.evaluate(() => navigator.serviceWorker.ready);
        for (const path of [...requested, ...site.requests]) {
          assert.ok(PAGE_FILES.includes(path) || CATALOGUE_FILES.includes(path),
                    `${path} is not one of the page's files`);
        }
        for (const path of ['/', '/grafolin.js', '/style.css']) {
          assert.ok(requested.includes(path), `${path} asked for`);
        }
        const kept = await page.evaluate(async () => ({
                                           cookie: document.cookie,
                                           local: localStorage.length,
                                           session: sessionStorage.length,
                                           databases: (await indexedDB.databases()).length,
                                         }));
        assert.deepEqual(kept, {cookie: '', local: 0, session: 0, databases: 0});
        // The service worker's cache holds the page's files and nothing else.
        const cached = await page.evaluate(async () => {
          const paths = [];
          for (const name of await caches.keys()) {
            const keys = await (await caches.open(name)).keys();
            paths.push(...keys.map((request) => new URL(request.url).pathname));
          }
          return paths;
        });
        const pageFiles = [...new Set(PAGE_FILES)].filter((path) => path !== '/sw.js');
        assert.deepEqual(cached.filter((path) => !CATALOGUE_FILES.includes(path)).sort(),
                         pageFiles.sort());
        assert.deepEqual(await page.cookies(), []);
        assert.deepEqual(errors, []);
        await page.close();
      });
});

// Phones as pupils hold them: [width, height, device pixel ratio] of the screen in CSS pixels.
const PORTRAIT_PHONE = [375, 667, 2];
const LANDSCAPE_PHONE = [667, 375, 2];
// A tablet held upright, its pointer a finger, and a laptop's screen, its pointer a mouse.
const PORTRAIT_TABLET = [820, 1180, 2];
const LAPTOP = [1280, 800, 1];

// The picture's two axes on a printed page: the longest horizontal and vertical runs of inked
// dots, their lengths, and across each, away from ticks and curves, how many dots are inked
// and how much ink they hold, in dots of black.
function printedAxes({width, height, data}) {
  const dot = (x, y) => data[(y * width + x) * 4];
  const inked = (value) => value < 192;
  const longestRun = (lines, length, dotAt) => {
    let best = {length: 0, line: 0, start: 0};
    for (let line = 0; line < lines; ++line) {
      let run = 0;
      for (let i = 0; i < length; ++i) {
        run = inked(dotAt(line, i)) ? run + 1 : 0;
        if (run > best.length) best = {length: run, line, start: i - run + 1};
      }
    }
    return best;
  };
  // Across the run at a twelfth of its length: between the first two ticks, where no curve of
  // the test's graphs comes near the axes.
  const across = (run, dotAt) => {
    const values = [];
    for (let i = -6; i <= 6; ++i) values.push(dotAt(run.line + i, run.start + run.length / 12));
    return {
      length: run.length,
      inked: values.filter(inked).length,
      ink: values.reduce((sum, value) => sum + (255 - value) / 255, 0),
    };
  };
  const byRow = (y, x) => dot(x, y);
  const byColumn = (x, y) => dot(x, y);
  return {
    horizontal: across(longestRun(height, width, byRow), (y, x) => byRow(y, Math.round(x))),
    vertical: across(longestRun(width, height, byColumn), (x, y) => byColumn(x, Math.round(y))),
  };
}

async function onPhone(page, [width, height, ratio]) {
  await page.setViewport({width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true});
}

// The picture's size as shown, 'WxH' in CSS pixels, once the page has fitted it to the screen:
// its raster at the ratio, and its size another than `before` when the screen changed.
async function shownPictureSize(page, ratio, before = null) {
  await page.waitForFunction(
      (r, previous) => {
        const c = document.getElementById('obrazek');
        return `${c.clientWidth}x${c.clientHeight}` !== previous &&
            c.width === Math.round(c.clientWidth * r) &&
            c.height === Math.round(c.clientHeight * r);
      },
      {}, ratio, before);
  return page.$eval('#obrazek', (c) => `${c.clientWidth}x${c.clientHeight}`);
}

// What a finger could not use: the shown texts under 12 pixels and the fields and buttons under
// 24x24 CSS pixels, whether the page scrolls sideways, and what lies below the screen.
function fingerLayout(page) {
  return page.evaluate(() => {
    const shown = [...document.querySelectorAll('#Form1 *')].filter(
        (e) => e.checkVisibility() && [...e.childNodes].some(
            (n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== ''));
    const controls = [...document.querySelectorAll('#Form1 input, #Form1 button')];
    const box = (e) => e.getBoundingClientRect();
    return {
      smallTexts: shown.filter((e) => parseFloat(getComputedStyle(e).fontSize) < 12)
                      .map((e) => e.id || e.tagName),
      smallControls:
          controls.filter((e) => box(e).width < 24 || box(e).height < 24).map((e) => e.id),
      sideways: document.documentElement.scrollWidth > window.innerWidth,
      outOfView: [...controls, document.getElementById('obrazek')]
                     .filter((e) => box(e).bottom > window.innerHeight)
                     .map((e) => e.id),
    };
  });
}

describe('phones, offline, accessibility and policy', () => {
  test(
      'on a phone the picture is drawn at the size it is shown, and turning the phone draws ' +
          'its graphs again at the new size',
      async () => {
        const {page, errors} = await openPage(browser);
        await onPhone(page, PORTRAIT_PHONE);
        await loadPage(page, site.url);
        const groups = [Object.values(START), ['3', '0.5', '-3', '3'], ['2', '-1', '-3', '3']];
        await page.click('#Button1');
        await setFields(page, {n: '3', a: '0.5'});
        await page.click('#Button1');
        await setFields(page, {n: '2', a: '-1'});
        await page.click('#Button1');
        let size = null;
        for (const phone of [PORTRAIT_PHONE, LANDSCAPE_PHONE]) {
          await onPhone(page, phone);
          size = await shownPictureSize(page, phone[2], size);
          assert.notEqual(size, '657x441', `${phone}: the picture fits the screen`);
          assertSamePicture(
              await canvasPicture(page), renderedPicture(renderer, groups, {size, scale: phone[2]}),
              `${phone} at ${size}`);
        }
        assert.deepEqual(errors, []);
        await page.close({runBeforeUnload: false});
      });

  test(
      'on a phone every text is readable and every control large enough for a finger, nothing ' +
          'needs scrolling sideways, and turned sideways the picture and buttons show whole',
      async () => {
        const {page, errors} = await openPage(browser);
        await onPhone(page, PORTRAIT_PHONE);
        await loadPage(page, site.url);
        const portrait = await fingerLayout(page);
        assert.deepEqual(
            [portrait.smallTexts, portrait.smallControls, portrait.sideways], [[], [], false]);
        const upright = await shownPictureSize(page, PORTRAIT_PHONE[2]);
        await onPhone(page, LANDSCAPE_PHONE);
        await shownPictureSize(page, LANDSCAPE_PHONE[2], upright);
        const landscape = await fingerLayout(page);
        assert.deepEqual(
            landscape, {smallTexts: [], smallControls: [], sideways: false, outOfView: []});
        assert.deepEqual(errors, []);
        await page.close();
      });

  test(
      'on a tablet, as on any touch screen, every text is readable, every control large enough ' +
          'for a finger and the picture drawn at the size it is shown; with a mouse the page is ' +
          'the window',
      async () => {
        const {page, errors} = await openPage(browser);
        const [width, height, ratio] = PORTRAIT_TABLET;
        await page.setViewport({width, height, deviceScaleFactor: ratio, hasTouch: true});
        await loadPage(page, site.url);
        assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
        const {smallTexts, smallControls, sideways} = await fingerLayout(page);
        assert.deepEqual([smallTexts, smallControls, sideways], [[], [], false]);
        const groups = [Object.values(START)];
        await page.click('#Button1');
        const size = await shownPictureSize(page, ratio);
        assert.notEqual(size, '657x441', 'the picture fills its place');
        assertSamePicture(
            await canvasPicture(page), renderedPicture(renderer, groups, {size, scale: ratio}),
            `tablet at ${size}`);
        // The same screen once a mouse is its pointer, which resizes nothing, then a laptop's.
        const session = await page.createCDPSession();
        const screens = [
          [
            PORTRAIT_TABLET, size,
            () => session.send('Emulation.setTouchEmulationEnabled', {enabled: false})
          ],
          [
            LAPTOP, null,
            ([w, h, r]) => page.setViewport({width: w, height: h, deviceScaleFactor: r})
          ],
        ];
        for (const [screen, before, withMouse] of screens) {
          const [w, h, r] = screen;
          await withMouse(screen);
          assert.equal(await shownPictureSize(page, r, before), '657x441', `${w}x${h}`);
          assertShownAsDesigned(FORM1, await shownControls(page, FORM1, '.client'));
          assertSamePicture(
              await canvasPicture(page), renderedPicture(renderer, groups, {scale: r}),
              `${w}x${h} with a mouse`);
        }
        assert.deepEqual(errors, []);
        await page.close({runBeforeUnload: false});
      });

  test('at 300 % zoom the About window shows and closes with its button or close box', async () => {
    const {page, errors} = await openPage(browser);
    // A 900x640 window zoomed to 300 %.
    await page.setViewport({width: 300, height: 213, deviceScaleFactor: 3});
    await loadPage(page, site.url);
    for (const closer of ['#Form2Button1', '#Form2 .close-box']) {
      await page.click('#Oprogramu1');
      await waitForDialog(page, 'Form2');
      const box = await page.$eval('#Form2', (d) => {
        const {left, top, right, bottom} = d.getBoundingClientRect();
        return {left, top, right, bottom};
      });
      const inside = box.left >= 0 && box.top >= 0 && box.right <= 300 && box.bottom <= 213;
      assert.ok(inside, JSON.stringify(box));
      await page.click(closer);
      await waitForNoDialog(page);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('after one visit the page opens and draws with no network', async () => {
    const {page, errors} = await freshPage();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => document.activeElement?.id === 'Edit1');
    await page.click('#Button1');
    assertSamePicture(
        await canvasPicture(page), renderedPicture(renderer, [Object.values(START)]), 'offline');
    // Chromium routes the page's files to the cache itself, without the worker's JavaScript;
    // the page itself the worker answers (no route matched), having checked the cache first.
    const sources = await page.evaluate(
        () => [...performance.getEntriesByType('navigation'),
               ...performance.getEntriesByType('resource')]
                  .map((entry) => [new URL(entry.name).pathname, entry.workerMatchedSourceType]));
    for (const [path, source] of sources) {
      assert.equal(source, path === '/' ? '' : 'cache', `${path} routed`);
    }
    assert.deepEqual(errors, []);
    await page.close({runBeforeUnload: false});
  });

  test('the browser finds nothing that keeps the page from being installed', async () => {
    const {page, errors} = await freshPage();
    const session = await page.createCDPSession();
    const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(
      'the picture\'s description says what the last Draw drew, in the window\'s words, until ' +
          'Clear',
      async () => {
        const {page, errors} = await freshPage({locale: 'cs-CZ'});
        const description = () => page.evaluate(() => {
          const picture = document.getElementById('obrazek');
          return document.getElementById(picture.getAttribute('aria-describedby')).textContent;
        });
        assert.equal(await description(), 'Graf je prázdný.');
        await setFields(page, {n: '3', a: '0.5', Xmin: '-2', Xmax: '2'});
        await page.click('#Button1');
        assert.equal(
            await description(),
            'Poslední graf: y = a·x^n, n = 3, a = 0,5; x od -2 do 2, y od -4 do 4.');
        await page.click('#Button4');
        assert.equal(await description(), 'Graf je prázdný.');
        assert.deepEqual(errors, []);
        await page.close();
      });

  // The heading's red on silver is the design's colour and stays, below the contrast axe asks.
  const heading = FORM1.controls.find((c) => c.kind === 'heading');
  const DESIGNED_CONTRAST = `color-contrast: #${heading.id}`;

  test('axe finds nothing wrong at the start, after Draw, and in every box', async () => {
    for (const screen of [null, PORTRAIT_PHONE]) {
      const {page, errors} = await openPage(browser);
      if (screen) await onPhone(page, screen);
      await loadPage(page, site.url);
      const states = {
        'at the start': async () => {},
        'after Draw': () => page.click('#Button1'),
        'with a message box': async () => {
          await setFields(page, {n: 'x'});
          await page.click('#Button1');
          await waitForDialog(page, 'MessageBox');
        },
        'with the close confirmation': async () => {
          await page.keyboard.press('Enter');
          await waitForNoDialog(page);
          await page.click('#Button3');
          await waitForDialog(page, 'ConfirmBox');
        },
        'with the About window': async () => {
          await page.keyboard.press('Escape');
          await waitForNoDialog(page);
          await page.click('#Oprogramu1');
          await waitForDialog(page, 'Form2');
        },
      };
      for (const [state, reach] of Object.entries(states)) {
        await reach();
        const problems = (await accessibilityProblems(page)).filter((p) => p !== DESIGNED_CONTRAST);
        assert.deepEqual(problems, [], `${screen ?? 'desktop'} ${state}`);
      }
      assert.deepEqual(errors, []);
      await page.close({runBeforeUnload: false});
    }
  });

  test('anything the page\'s policy forbids is caught as an error', async () => {
    const {page, errors} = await freshPage();
    await page.evaluate(() => {
      const image = document.createElement('img');
      image.src = 'data:image/gif;base64,R0lGODlhAQABAAAAACw=';
      document.body.append(image);
    });
    const breaches = () => errors.filter((e) => e.startsWith('CSP: img-src')).length;
    await waitFor(() => breaches() > 0, 'the breach to be reported');
    assert.equal(breaches(), 1, errors.join('\n'));
    await page.close();
  });
});
