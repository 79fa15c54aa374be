// The web page in headless Chromium, driven with real clicks and keys: its pictures against the
// renderer's, pixel for pixel, and its commands and boxes against the window's behaviour.
//   node web_page_test.mjs SITE_DIR RENDERER
// Exits 77 (a skip for CTest) only when there is no Chromium to run.

import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {CHROMIUM} from './chromium_path.mjs';

const [siteDir, renderer] = process.argv.slice(2);
if (!existsSync(CHROMIUM)) {
  console.log(`SKIPPED: no Chromium at ${CHROMIUM}; install Debian's chromium to run these tests`);
  process.exit(77);
}
if (!siteDir || !renderer) {
  console.error('usage: node web_page_test.mjs SITE_DIR RENDERER');
  process.exit(2);
}
if (!existsSync(join(siteDir, 'index.html'))) {
  console.error(`FAILED: no page in ${siteDir}; build it with make web`);
  process.exit(1);
}
// The harness needs the npm packages, which make test installs.
const {
  canvasPicture,
  firstDifference,
  launchChromium,
  loadPage,
  openPage,
  renderedPicture,
  serveSite
} = await import('./harness.mjs').catch((error) => {
  console.error(`FAILED: ${error.message}\n(make test installs the packages: npm ci in tests/web)`);
  process.exit(1);
});
process.on('exit', (code) => {
  console.log(code === 0 ? 'PASSED: the web page in Chromium' : 'FAILED: the web page in Chromium');
});

const START = {
  n: '2',
  a: '1',
  Xmin: '-3',
  Xmax: '3'
};
const FIELD_IDS = {
  n: 'Edit1',
  a: 'Edit2',
  Xmin: 'Edit4',
  Xmax: 'Edit5'
};
const ABOUT_TEXT = '     Program vykresluje grafy mocninných funkcí pro kladná n. \n' +
    '     Meze na ose x  je nutno volit symetricky, meze na ose y se dopočítávají automaticky. \n' +
    '\n' +
    'Volby:\n' +
    '\n' +
    'Kreslení - po zadání všech údajů se vykreslí graf.\n' +
    'Mazání - možno začít vše od začátku včetně jiných mezí na  ose x, po zadání údajů \n' +
    '               stiskněte tlačítko Kreslení.\n' +
    'Konec - ukončení aplikace.\n' +
    '\n';

let site;
let browser;
before(async () => {
  site = await serveSite(siteDir);
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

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

describe('the window', () => {
  test('the controls have the window\'s texts, places and sizes', async () => {
    const {page, errors} = await freshPage();
    // [id, left, top, width, height, text], in the client area's CSS pixels; labels size
    // themselves to their text.
    const controls = [
      ['Label1', 8, 58, null, null, 'Zadejte n'],
      ['Label4', 248, 8, null, 20, 'Graf mocninné funkce y=a*x^n, kde n je přirozené číslo.'],
      ['obrazek', 120, 72, 657, 441, ''],
      ['Label5', 8, 122, null, null, 'Xmin'],
      ['Label6', 8, 153, null, null, 'Xmax'],
      [
        'Label7', 160, 40, null, null,
        'Pro správné zobrazení os je třeba dvojice mezí Xmin, Xmax  zadávat symetricky ' +
            'vzhledem k počátku soustavy souřadnic 0. '
      ],
      ['Label2', 8, 90, null, null, 'Zadejte a'],
      ['Edit1', 64, 56, 41, 21, ''],
      ['Button1', 8, 360, 81, 33, 'Kreslení'],
      ['Button3', 8, 472, 65, 33, 'Konec'],
      ['Edit4', 64, 120, 41, 21, ''],
      ['Edit5', 64, 152, 41, 21, ''],
      ['Button4', 8, 416, 73, 33, 'Mazání'],
      ['Edit2', 64, 88, 41, 21, ''],
    ];
    const placed = await page.evaluate((ids) => {
      const client = document.querySelector('.client').getBoundingClientRect();
      return ids.map((id) => {
        const control = document.getElementById(id);
        const box = control.getBoundingClientRect();
        return [
          id, box.left - client.left, box.top - client.top, box.width, box.height,
          control.textContent
        ];
      });
    }, controls.map(([id]) => id));
    for (const [i, [id, left, top, width, height, text]] of controls.entries()) {
      const [, actualLeft, actualTop, actualWidth, actualHeight, actualText] = placed[i];
      assert.deepEqual([actualLeft, actualTop, actualText], [left, top, text], id);
      if (width !== null) assert.equal(actualWidth, width, `${id} width`);
      if (height !== null) assert.equal(actualHeight, height, `${id} height`);
    }
    const title = await page.$eval('#Label4', (label) => {
      const style = getComputedStyle(label);
      return [style.color, style.backgroundColor];
    });
    assert.deepEqual(title, ['rgb(255, 0, 0)', 'rgb(192, 192, 192)']);
    assert.equal(await page.$eval('#Oprogramu1', (item) => item.textContent), 'O programu');
    assert.equal(await page.title(), 'Grafolin');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the picture', () => {
  test('Draw with the starting fields is the renderer\'s picture, pixel for pixel', async () => {
    const {page, errors} = await freshPage();
    assert.deepEqual(await fieldTexts(page), START);
    await page.click('#Button1');
    assertSamePicture(
        await canvasPicture(page), renderedPicture(renderer, [Object.values(START)]),
        'first graph');
    assert.equal(await pictureHidden(page), false);
    assert.equal(await openDialogId(page), null);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('graphs are drawn over one another', async () => {
    const {page, errors} = await freshPage();
    await page.click('#Button1');
    await setFields(page, {n: '3', a: '0.5'});
    await page.click('#Button1');
    const expected = renderedPicture(renderer, [Object.values(START), ['3', '0.5', '-3', '3']]);
    assertSamePicture(await canvasPicture(page), expected, 'second graph over the first');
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
          await page.setRequestInterception(true);
          page.on('request', async (request) => {
            if (!request.url().endsWith('/style.css')) return request.continue();
            const response = await fetch(request.url());
            const css = `${await response.text()}\n#Form1 { color: ${c.css}; }\n`;
            return request.respond({status: 200, contentType: 'text/css', body: css});
          });
          await loadPage(page, site.url);
          await page.click('#Button1');
          const actual = await canvasPicture(page);
          const expected = renderedPicture(renderer, [Object.values(START)]);
          if (c.labels) {
            const coloured = [];
            for (let i = 0; i < actual.data.length; i += 4) {
              const [r, g, b] = actual.data.subarray(i, i + 3);
              if (r === c.labels[0] && g === c.labels[1] && b === c.labels[2]) coloured.push(i);
            }
            assert.ok(coloured.length > 0, `${c.css}: labels in the page's colour`);
            for (const i of coloured) expected.data.set([...c.labels, 255], i);
          }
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
          assert.equal(await page.$eval('#obrazek', (c) => c.clientWidth), 657);
          assertSamePicture(
              await canvasPicture(page),
              renderedPicture(renderer, [Object.values(START)], {scale: ratio}),
              `picture at ratio ${ratio}`);
          assert.deepEqual(errors, []);
          await page.close({runBeforeUnload: false});
        }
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
      'Tab goes through the fields and buttons in the window\'s order; a field takes the focus ' +
          'with its text selected',
      async () => {
        const {page, errors} = await freshPage();
        const order = [await focusedId(page)];
        for (let i = 0; i < 6; ++i) {
          await page.keyboard.press('Tab');
          order.push(await focusedId(page));
        }
        assert.deepEqual(
            order, ['Edit1', 'Button1', 'Button3', 'Edit4', 'Edit5', 'Button4', 'Edit2']);
        for (const id of ['Edit5', 'Edit1']) {
          await page.click(`#${id}`);
          const [start, end, length] =
              await page.$eval(`#${id}`, (f) => [f.selectionStart, f.selectionEnd, f.value.length]);
          assert.deepEqual([start, end], [0, length], `${id}: the whole text selected`);
        }
        await page.keyboard.type('5');
        assert.equal((await fieldTexts(page)).n, '5', 'typing replaces the selected text');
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
    assert.equal(await page.$eval('#Form2Caption', (c) => c.textContent), 'O programu');
    assert.equal(await page.$eval('#Memo1', (m) => m.value), ABOUT_TEXT);
    assert.equal(await focusedId(page), 'Memo1');
    assert.equal(await page.$eval('#Memo1', (m) => m.selectionStart === m.selectionEnd), true);

    // Esc does nothing here, however often it is pressed; Enter in the memo starts a line.
    for (let i = 0; i < 3; ++i) await page.keyboard.press('Escape');
    assert.equal(await openDialogId(page), 'Form2');
    await page.keyboard.press('Enter');
    await page.keyboard.type('Poznámka');
    const edited = await page.$eval('#Memo1', (m) => m.value);
    assert.notEqual(edited, ABOUT_TEXT);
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
          await page.$eval('#ConfirmBoxText', (p) => p.textContent), 'Opravdu chcete skončit?');
      assert.equal(await page.$eval('#ConfirmBoxCaption', (p) => p.textContent), 'Confirm');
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
        assert.deepEqual(errors, []);
        assert.deepEqual(await leavePage(page), [], 'an ended page is left without a question');
      });

  test('leaving the page with a graph on show asks the browser\'s question', async () => {
    const {page, errors} = await freshPage();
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
      'the page asks the server for its four files only, and keeps no cookies or storage',
      async () => {
        const {page, errors} = await openPage(browser);
        const requested = [];
        page.on('request', (request) => requested.push(new URL(request.url()).pathname));
        await loadPage(page, site.url);
        await page.click('#Button1');
        await page.click('#Oprogramu1');
        await page.click('#Form2Button1');
        await page.click('#Button4');
        assert.deepEqual(requested.sort(), ['/', '/grafolin.js', '/grafolin.wasm', '/style.css']);
        const kept = await page.evaluate(async () => ({
                                           cookie: document.cookie,
                                           local: localStorage.length,
                                           session: sessionStorage.length,
                                           databases: (await indexedDB.databases()).length,
                                         }));
        assert.deepEqual(kept, {cookie: '', local: 0, session: 0, databases: 0});
        assert.deepEqual(await page.cookies(), []);
        assert.deepEqual(errors, []);
        await page.close();
      });
});
