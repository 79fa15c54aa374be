// SPDX-License-Identifier: MIT
// The web page's table of values, from the picture's menu, in headless Chromium: its tables, its
// copy and its CSV download against grafolin-render --format csv of the same groups, and a fault
// reported as the Draw's, with no table shown.
//   node value_tables_test.mjs SITE_DIR RENDERER
// Exits 77 (a skip for CTest) only when there is no Chromium to run.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {harnessOrExit, skipWithoutChromium} from './page_test_start.mjs';

const [siteDir, renderer] = process.argv.slice(2);
skipWithoutChromium();
if (!siteDir || !renderer || !existsSync(join(siteDir, 'index.html'))) {
  console.error('usage: node value_tables_test.mjs SITE_DIR RENDERER (build the page: make web)');
  process.exit(2);
}
const {
  accessibilityProblems,
  chooseFromPictureMenu,
  closeSiteAndChromium,
  loadPage,
  openDownloadingContext,
  openPage,
  pressDraw,
  serveSiteToChromium,
  waitFor
} = await harnessOrExit();

const START = ['2', '1', '-3', '3'];
// Whole numbers between ends that are not whole, and 41 evenly spaced rows.
const GROUPS = [START, ['3', '-0.5', '-2.5', '2.5'], ['0', '2', '-1', '1']];

let site;
let browser;
before(async () => {
  ({site, browser} = await serveSiteToChromium(siteDir));
});
after(() => closeSiteAndChromium({site, browser}));

function renderedCsv(groups, separator, language) {
  return execFileSync(
      renderer, ['--separator', separator, '--format', 'csv', '-o', '-', '--', ...groups.flat()],
      {env: {...process.env, LANGUAGE: language, LC_ALL: 'C.UTF-8'}});
}

async function openValueTables(page) {
  await chooseFromPictureMenu(
      page, await page.$eval('#ValueTablesCaption', (caption) => caption.textContent));
}

const shownTables = (page) => page.$$eval('#ValueTablesList table', (tables) => tables.map(
    (table) => ({
      caption: table.caption.textContent,
      headers: [...table.querySelectorAll('th')].map((th) => th.textContent),
      rows: [...table.querySelectorAll('tr')].slice(1).map(
          (tr) => [...tr.cells].map((td) => td.textContent)),
    })));

describe('the table of values', () => {
  const cases = [
    {languages: ['cs'], locale: 'en-US', separator: '.', language: 'cs', file: 'hodnoty.csv'},
    {languages: ['en'], locale: 'cs-CZ', separator: ',', language: 'en', file: 'values.csv'},
  ];
  for (const {languages, locale, separator, language, file} of cases) {
    test(
        `in ${languages[0]} under a "${separator}" locale: a table a graph, its copy and ` +
            `its CSV the renderer's, and Esc gives the focus back`,
        async () => {
          const {context, downloads, session} = await openDownloadingContext(browser, {
            url: site.url,
            permissions: ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write'],
          });
          try {
            const {page, errors} = await openPage(context, {locale, languages});
            await loadPage(page, site.url);
            await pressDraw(page, GROUPS);
            await page.waitForFunction(
                (count) => document.getElementById('obrazekCaption').textContent.split('\n')
                               .length === count,
                {}, GROUPS.length);
            await page.focus('#Button1');
            await openValueTables(page);
            await page.waitForSelector('#ValueTables[open]');

            const csv = renderedCsv(GROUPS, separator, language);
            const csvLines = csv.toString('utf8').split('\n').slice(0, -1);
            const field = separator === ',' ? ';' : ',';
            const rowsOf = (number) => csvLines.slice(1)
                .map((line) => line.split(field))
                .filter(([graph]) => graph === String(number))
                .map(([, x, y]) => [x, y]);
            const captions = (await page.$eval('#obrazekCaption', (p) => p.textContent)).split('\n');
            const tables = await shownTables(page);
            assert.deepEqual(tables, GROUPS.map((_, i) => ({
              caption: captions[i],
              headers: ['x', 'y'],
              rows: rowsOf(i + 1),
            })));
            const comma = (text) => (separator === ',' ? text.replace('.', ',') : text);
            assert.deepEqual(tables[0].rows, [
              ['-3', '9'], ['-2', '4'], ['-1', '1'], ['0', '0'], ['1', '1'], ['2', '4'], ['3', '9'],
            ]);
            assert.deepEqual(tables[1].rows.map(([x]) => x),
                             ['-2.5', '-2', '-1', '0', '1', '2', '2.5'].map(comma));
            assert.equal(tables[2].rows.length, 41);
            assert.deepEqual(await accessibilityProblems(page), []);

            const copied = csvLines.map((line) => `${line.split(field).join('\t')}\n`).join('');
            const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
            await page.evaluate(() => navigator.clipboard.writeText(''));
            await page.click('#ValueTablesCopy');
            await waitFor(async () => (await clipboard()) !== '', 'the copy');
            assert.equal(await clipboard(), copied);
            await page.evaluate(() => navigator.clipboard.writeText(''));
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyC');
            await page.keyboard.up('Control');
            await waitFor(async () => (await clipboard()) !== '', 'Ctrl+C');
            assert.equal(await clipboard(), copied);

            await page.click('#ValueTablesSave');
            await waitFor(() => readdirSync(downloads).includes(file), `the download of ${file}`);
            assert.ok(readFileSync(join(downloads, file)).equals(csv), 'the CSV\'s bytes');

            await page.keyboard.press('Escape');
            await page.waitForSelector('#ValueTables:not([open])');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1');
            assert.deepEqual(errors, []);
          } finally {
            await context.close();
            await session.detach();
            rmSync(downloads, {recursive: true, force: true});
          }
        });
  }

  test('a fault is reported as the Draw reported it, and no table is shown', async () => {
    const {page, errors} = await openPage(browser);
    await loadPage(page, site.url);
    await pressDraw(page, [['2', '1e5120', '-3', '3']]);
    await page.waitForSelector('#MessageBox[open].error');
    const drawFault = await page.$eval('#MessageBoxText', (p) => p.textContent);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#MessageBox:not([open])');
    await openValueTables(page);
    await page.waitForSelector('#MessageBox[open].error');
    assert.equal(await page.$eval('#MessageBoxText', (p) => p.textContent), drawFault);
    assert.equal(await page.$eval('#ValueTables', (dialog) => dialog.open), false);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
