// SPDX-License-Identifier: MIT
// The web page under a storm of random input in headless Chromium: keys, clicks on the
// controls and the boxes' buttons, long pastes, narrow and wide viewports at several pixel
// ratios, rotation, reloads in another locale (offline too, once a service worker controls the
// page), "Konec" answered Yes, after which the page is loaded again, and explore mode, the
// picture's menu, its sound and the table of values. It stops at the first console error,
// uncaught exception, Content-Security-Policy violation, audio context made outside a user's
// action, canvas that differs from the renderer's picture of the same Draws, field that no
// longer takes a key, or event not answered within 5 seconds, and prints the seed and the last
// 50 events.
//   node soak.mjs SITE_DIR RENDERER [--seconds N] [--seed S]

import {execFileSync} from 'node:child_process';
import {parseArgs} from 'node:util';

import {canvasPicture, firstDifference, launchChromium, openPage, renderedPicture, serveSite} from './harness.mjs';

// A seeded stream of numbers (mulberry32), so that a seed replays the same events.
class RandomStream {
  constructor(seed) { this.state = seed >>> 0; }

  next() {
    this.state = (this.state + 0x6d2b79f5) >>> 0;
    let t = this.state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }

  below(n) { return Math.floor(this.next() * n); }

  pick(list) { return list[this.below(list.length)]; }
}

const {values: options, positionals} = parseArgs({
  allowPositionals: true,
  options: {seconds: {type: 'string', default: '600'}, seed: {type: 'string'}},
});
const [siteDir, renderer] = positionals;
if (!siteDir || !renderer) {
  console.error('usage: node soak.mjs SITE_DIR RENDERER [--seconds N] [--seed S]');
  process.exit(2);
}
const seconds = Number(options.seconds);
const seed = options.seed === undefined ? Math.floor(Date.now() / 1000) : Number(options.seed);
const random = new RandomStream(seed);

const ANSWER_LIMIT_MS = 5000;
const CHECK_EVERY_MS = 2000;
const PICTURE_EVERY_MS = 3000;
// Each comparison runs the renderer on every graph since the last Clear (and once per graph to
// learn its outcome at a new size), so a long picture slows the whole soak, and fewer events
// mean fewer reloads to end it: past this many graphs the user starts a new picture.
const MOST_GRAPHS_KEPT = 30;
// The renderer takes each field text as one argument, which Linux caps at 128 KiB.
const LONGEST_ARGUMENT = 100000;
const FIELD_IDS = ['Edit1', 'Edit2', 'Edit4', 'Edit5'];
const LOCALES = [['en-US', '.'], ['cs-CZ', ',']];
const RATIOS = [1, 1.25, 1.5, 2, 3];
const VIEWPORTS = [[360, 640], [412, 915], [768, 1024], [900, 640], [1280, 800], [1920, 1080]];
const TYPED = '0123456789012345678901234567890+-.,$xXeE aAbBfFnNyYoO*/#';
const NUMBERS = [
  '2',       '1',         '-3',   '3',    '0',     '-1',         '0.5',
  '-0.5',    '10',        '100',  '1e10', '1e-10', '1e4000',     '-1e4000',
  '1e-4940', '$7FFFFFFF', '0x1F', 'x1F',  '$',     '2147483647', '2147483648',
  '-0',      '.5',        '5.',   '  7',  '7  ',   '1,5',        '1.18973149535723176502e+4932',
  '1E2',
];
const KEYS = [
  'Tab',       'Shift+Tab', 'Enter',     'Space',  'Escape', 'Alt+O', 'Control+C', 'Control+V',
  'Control+A', 'Control+Z', 'Backspace', 'Delete', 'Home',   'End',   'ArrowLeft', 'ArrowRight',
  'ArrowUp',   'ArrowDown', 'y',         'n',      'Alt+Y',  'Alt+N', 'F1',
];

// Explore mode's keys, and a few it leaves to the page.
const EXPLORE_KEYS = [
  'ArrowLeft',
  'ArrowRight',
  'Control+ArrowLeft',
  'Control+ArrowRight',
  'PageUp',
  'PageDown',
  'Home',
  'End',
  'ArrowUp',
  'ArrowDown',
  'h',
  'Shift+H',
  'Space',
  'Escape',
  'F2',
  'Tab',
  'Control+C',
  'Shift+F10',
];
// What a pupil does in the table of values' box, besides clicking its buttons.
const TABLE_KEYS = ['Escape', 'Control+C', 'Tab', 'Shift+Tab', 'Enter', 'ArrowDown', 'End'];
// The picture's menu's items by their place: "Kopírovat", "Uložit…", "Tisk…", "Prozkoumat graf",
// "Přehrát graf", "Tabulka hodnot" (and "Sdílet…" where the browser shares).
const MENU_ITEMS = 6;

const events = [];
let eventCount = 0;
let restarts = 0;
let loads = 0;
const states = new Map();
const pictures = {
  compared: 0,
  skipped: 0
};
const started = Date.now();

function log(text) {
  eventCount += 1;
  events.push(`#${eventCount} ${((Date.now() - started) / 1000).toFixed(3)} ${text}`);
  if (events.length > 50) events.shift();
}

// Each state is counted once for each page load that reaches it.
let reachedInThisLoad = new Set();
function reached(state) {
  if (reachedInThisLoad.has(state)) return;
  reachedInThisLoad.add(state);
  states.set(state, (states.get(state) ?? 0) + 1);
}

function summary() {
  const minutes = (Date.now() - started) / 60000;
  console.log(
      `\nsoak-web: seed ${seed}, ${minutes.toFixed(1)} minutes, ${eventCount} events, ` +
      `${loads} page loads (${restarts} after Konec), pictures compared ${pictures.compared}, ` +
      `skipped ${pictures.skipped}`);
  console.log('States reached (in how many page loads):');
  for (const [state, count] of [...states].sort())
    console.log(`  ${String(count).padStart(6)}  ${state}`);
}

class Failure extends Error {}

function fail(why) { throw new Failure(why); }

// Any awaited step that takes longer than the limit is a hang.
async function answered(promise, what) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(
        () => reject(new Failure(`no answer within ${ANSWER_LIMIT_MS / 1000} s: ${what}`)),
        ANSWER_LIMIT_MS);
  });
  try {
    return await Promise.race([promise, limit]);
  } finally {
    clearTimeout(timer);
  }
}

// The page as the soak follows it: the Draws since the last Clear, the decimal separator and
// the pixel ratio its raster was made at.
class Session {
  constructor(browser, site) {
    this.browser = browser;
    this.site = site;
    this.locale = LOCALES[0];
    this.viewport = {width: 900, height: 640, deviceScaleFactor: 1, isLandscape: true};
    this.draws = [];
    this.pictureKnown = true;
    this.rasterRatio = 1;
    this.lastCheck = 0;
    this.lastPicture = 0;
  }

  async open() {
    const {page, errors} = await openPage(this.browser);
    this.page = page;
    this.errors = errors;
    this.session = await page.createCDPSession();
    // Leaving with a graph on show asks the browser's question; the soak answers "leave".
    page.on('dialog', (dialog) => {
      reached(`browser's ${dialog.type()} question`);
      dialog.accept().catch(() => {});
    });
    // Draw and Clear, as the buttons are clicked (by the mouse or by a key), with the texts the
    // command reads; and any Content-Security-Policy violation as a console error.
    await page.exposeFunction('soakCommand', (id, texts) => this.command(id, texts));
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('click', (event) => {
        const button = event.target.closest?.('#Button1, #Button4');
        if (!button) return;
        const texts =
            ['Edit1', 'Edit2', 'Edit4', 'Edit5'].map((id) => document.getElementById(id).value);
        window.soakCommand(button.id, texts);
      }, true);
      // Browsers let a page sound only after the user's key or tap: an audio context made
      // anywhere but in the handler of one is a fault, as the page would then be silent. (The
      // soak's own evaluations count as the user's gestures, so the browser's sticky activation
      // would not tell.)
      const USER_ACTIONS = [
        'keydown',
        'keyup',
        'mousedown',
        'mouseup',
        'click',
        'pointerdown',
        'pointerup',
        'touchstart',
        'touchend',
      ];
      if (typeof AudioContext === 'function') {
        const PageAudioContext = AudioContext;
        window.AudioContext = class extends PageAudioContext {
          constructor(...options) {
            const event = window.event;
            if (!event?.isTrusted || !USER_ACTIONS.includes(event.type))
              console.error(`an audio context was made outside a user action (${event?.type})`);
            super(...options);
            window.soakAudioContexts = (window.soakAudioContexts ?? 0) + 1;
          }
        };
      }
      document.addEventListener('securitypolicyviolation', (event) => {
        console.error(
            `Content-Security-Policy violation: ${event.violatedDirective} ` +
            `${event.blockedURI} at ${event.sourceFile}:${event.lineNumber}`);
      });
    });
    await this.load(false);
  }

  command(id, texts) {
    if (id === 'Button4') {
      this.draws = [];
      this.outcomes?.clear();
      this.pictureKnown = true;
      return;
    }
    if (texts.some((text) => text.length > LONGEST_ARGUMENT)) {
      // Too long to hand to the renderer: the picture is not followed until the next Clear.
      this.pictureKnown = false;
    }
    this.draws.push(texts);
  }

  // Loads the page afresh in the current locale and waits until its core is ready, so that
  // every Draw clicked from now on reads the texts it was clicked with.
  async load(offline) {
    await this.session.send('Emulation.setLocaleOverride', {});
    await this.session.send('Emulation.setLocaleOverride', {locale: this.locale[0]});
    await this.page.setViewport(this.viewport);
    if (offline) await this.page.setOfflineMode(true);
    try {
      await this.page.goto(this.site.url, {waitUntil: 'load'});
      await this.page.waitForFunction(() => document.activeElement?.id === 'Edit1');
      await this.page.waitForNetworkIdle({idleTime: 300});
    } finally {
      if (offline) await this.page.setOfflineMode(false);
    }
    this.draws = [];
    this.outcomes?.clear();
    this.pictureKnown = true;
    reachedInThisLoad = new Set();
    this.rasterRatio = this.viewport.deviceScaleFactor;
    this.rasterWidth = await this.page.$eval('#obrazek', (canvas) => canvas.width);
    loads += 1;
  }

  async openDialog() {
    return this.page.evaluate(() => {
      const dialog = document.querySelector('dialog[open]');
      if (!dialog) return null;
      return dialog.id === 'MessageBox' && dialog.classList.contains('error') ? 'ErrorBox' :
                                                                                dialog.id;
    });
  }

  async noteStates() {
    const state = await this.page.evaluate(
        () => ({
          dialog: document.querySelector('dialog[open]')?.id ?? null,
          error: document.getElementById('MessageBox').classList.contains('error'),
          message: document.getElementById('MessageBoxText').textContent,
          ended: Boolean(document.querySelector('.ended')),
          exploring: document.activeElement?.classList.contains('exploring') ?? false,
          menu: document.getElementById('PictureMenu')?.hidden === false,
          audioContexts: window.soakAudioContexts ?? 0,
          worker: Boolean(navigator.serviceWorker?.controller),
          width: innerWidth,
          height: innerHeight,
        }));
    if (state.dialog === 'MessageBox') {
      reached(`${state.error ? 'error box' : 'message'}: ${state.message.slice(0, 60)}`);
    } else if (state.dialog && state.dialog !== 'ValueTables') {
      reached(state.dialog === 'Form2' ? 'About' : 'close confirmation');
    }
    if (state.ended) reached('program ended');
    if (state.exploring) reached('explore mode');
    if (state.menu) reached('picture menu');
    if (state.dialog === 'ValueTables') reached('table of values');
    if (state.audioContexts > 0) reached('audio context made');
    if (state.worker) reached('service worker in control');
    reached(`${state.width < 600 ? 'narrow' : 'wide'} ${
        state.width > state.height ? 'landscape' :
                                     'portrait'} at ratio ${this.viewport.deviceScaleFactor}`);
    reached(`decimal separator ${this.locale[1]}`);
    return state;
  }

  async step() {
    const state = await this.noteStates();
    if (state.ended) {
      restarts += 1;
      log('the program has ended: the page is loaded again');
      return this.load(false);
    }
    const now = Date.now();
    if (now - this.lastCheck >= CHECK_EVERY_MS) {
      this.lastCheck = now;
      return this.checkAnswers();
    }
    if (now - this.lastPicture >= PICTURE_EVERY_MS && !state.dialog) {
      this.lastPicture = now;
      return this.checkPicture();
    }
    if (this.draws.length > MOST_GRAPHS_KEPT && !state.dialog) {
      log(`click Button4 after ${this.draws.length} graphs`);
      return this.page.click('#Button4');
    }
    return this.act(state);
  }

  async act(state) {
    const choice = random.below(1150);
    if (choice >= 1000) return this.usePicture(state);
    if (choice < 280) return this.typeKeys();
    if (choice < 520) return this.pressKey();
    if (choice < 600) return this.typeNumber();
    if (choice < 800) return this.clickControl(state);
    if (choice < 840) return this.clickAnywhere();
    if (choice < 860) return this.paste();
    if (choice < 920) return this.changeViewport();
    if (choice < 925) return this.reload(state);
    return this.drawGraph();
  }

  // A share of the events for the picture's features, which a pupil reaches only through F2,
  // the picture's menu and the keys they open up, rarely by chance.
  async usePicture(state) {
    if (state.menu) return this.chooseMenuItem();
    if (state.dialog === 'ValueTables') return this.useValueTables();
    if (state.dialog) return this.pressKey();
    if (state.exploring) return this.explore();
    const kind = random.below(10);
    if (kind < 3) return this.drawGraph();
    if (kind < 6) {
      log('key F2');
      return this.page.keyboard.press('F2');
    }
    if (kind < 8) return this.openMenuAtPicture();
    const key = random.pick(['Shift+F10', 'ContextMenu']);
    return this.pressKeys(key);
  }

  // A right click, or a long press of a finger, on the picture.
  async openMenuAtPicture() {
    const point = await this.pointOnPicture();
    if (!point) return log('the picture is not on the screen');
    if (random.below(3) > 0) {
      log(`right-click the picture at ${point.x.toFixed(0)},${point.y.toFixed(0)}`);
      return this.page.mouse.click(point.x, point.y, {button: 'right'});
    }
    log(`long press on the picture at ${point.x.toFixed(0)},${point.y.toFixed(0)}`);
    await this.page.touchscreen.touchStart(point.x, point.y);
    await new Promise((resolve) => setTimeout(resolve, 600));
    await this.page.touchscreen.touchEnd();
  }

  async chooseMenuItem() {
    // The menu closes at a resize, which the browser may report only now, after a new viewport.
    const item = await this.page.evaluate((index) => {
      const menu = document.getElementById('PictureMenu');
      const item = menu.children[index];
      if (menu.hidden || !item) return null;
      const {x, y, width, height} = item.getBoundingClientRect();
      return {name: item.textContent, x: x + width / 2, y: y + height / 2};
    }, random.below(MENU_ITEMS));
    if (!item) return this.pressKey();
    log(`choose "${item.name}" from the picture's menu at ${item.x.toFixed(0)},${
        item.y.toFixed(0)}`);
    await this.page.mouse.click(item.x, item.y);
  }

  // In explore mode: the marker's keys, H and Space, and a tap, click or drag on the picture.
  async explore() {
    if (random.below(5) > 0) return this.pressKeys(random.pick(EXPLORE_KEYS), 'explore: ');
    const from = await this.pointOnPicture();
    const to = await this.pointOnPicture();
    if (!from || !to) return log('explore: the picture is not on the screen');
    const kind = random.below(3);
    if (kind === 0) {
      log(`explore: click the picture at ${from.x.toFixed(0)},${from.y.toFixed(0)}`);
      return this.page.mouse.click(from.x, from.y);
    }
    if (kind === 1) {
      log(`explore: tap the picture at ${from.x.toFixed(0)},${from.y.toFixed(0)}`);
      return this.page.touchscreen.tap(from.x, from.y);
    }
    log(`explore: drag on the picture from ${from.x.toFixed(0)},${from.y.toFixed(0)} to ${
        to.x.toFixed(0)},${to.y.toFixed(0)}`);
    await this.page.mouse.move(from.x, from.y);
    await this.page.mouse.down();
    await this.page.mouse.move(to.x, to.y, {steps: 3});
    await this.page.mouse.up();
  }

  // The table of values' box: its keys, and its buttons Copy, Download CSV and OK.
  async useValueTables() {
    if (random.below(2) === 0) return this.pressKeys(random.pick(TABLE_KEYS), 'table: ');
    const id = random.pick(['ValueTablesCopy', 'ValueTablesSave', 'ValueTablesClose']);
    log(`table: click ${id}`);
    await this.clickCentre(id);
  }

  // A point of the picture on the screen, or null when the picture is not on it.
  async pointOnPicture() {
    const box = await this.page.evaluate(() => {
      const canvas = document.getElementById('obrazek');
      if (!canvas || canvas.getClientRects().length === 0) return null;
      const {x, y, width, height} = canvas.getBoundingClientRect();
      return {x, y, width, height, innerWidth, innerHeight};
    });
    if (!box) return null;
    const point = {x: box.x + random.next() * box.width, y: box.y + random.next() * box.height};
    const onScreen =
        point.x >= 0 && point.y >= 0 && point.x < box.innerWidth && point.y < box.innerHeight;
    return onScreen ? point : null;
  }

  // A key with its modifiers, such as 'Control+ArrowLeft'.
  async pressKeys(key, context = '') {
    log(`${context}key ${key}`);
    const parts = key.split('+');
    const main = parts.pop();
    for (const modifier of parts) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(main === 'Space' ? ' ' : main);
    for (const modifier of parts.reverse()) await this.page.keyboard.up(modifier);
  }

  // A graph typed in whole, field by field, and drawn, as a pupil who knows what to type does.
  async drawGraph() {
    const Xmax = random.pick(['1', '3', '2.5', '10', '0.1', '7']);
    const texts = [
      random.pick(['0', '1', '2', '3', '4', '5', '10']),
      random.pick(['1', '-1', '0.5', '2', '-0.25', '100']),
      `-${Xmax}`,
      Xmax,
    ];
    log(`draw ${texts.join(' ')}`);
    for (const [index, id] of FIELD_IDS.entries()) {
      if (!(await this.clickCentre(id))) return;
      await this.page.keyboard.down('Control');
      await this.page.keyboard.press('a');
      await this.page.keyboard.up('Control');
      await this.page.keyboard.type(texts[index]);
    }
    await this.clickCentre('Button1');
  }

  // Clicks the middle of the control when it is on the page and on the screen; a key typed
  // just before may have ended the program, which takes the window's controls away.
  async clickCentre(id) {
    const centre = await this.page.evaluate((id) => {
      const control = document.getElementById(id);
      if (!control || control.getClientRects().length === 0) return null;
      control.scrollIntoView({block: 'nearest', inline: 'nearest'});
      const {x, y, width, height} = control.getBoundingClientRect();
      const point = {x: x + width / 2, y: y + height / 2};
      const onScreen =
          point.x >= 0 && point.y >= 0 && point.x < innerWidth && point.y < innerHeight;
      return onScreen ? point : null;
    }, id);
    if (!centre) {
      log(`${id} is not on the screen`);
      return false;
    }
    await this.page.mouse.click(centre.x, centre.y);
    return true;
  }

  async typeKeys() {
    let text = '';
    for (let count = 1 + random.below(6); count > 0; count -= 1) text += random.pick([...TYPED]);
    log(`type "${text}"`);
    await this.page.keyboard.type(text);
  }

  async pressKey() { return this.pressKeys(random.pick(KEYS)); }

  async typeNumber() {
    const number = random.pick(NUMBERS);
    log(`select all and type "${number}"`);
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('a');
    await this.page.keyboard.up('Control');
    await this.page.keyboard.type(number);
  }

  // A long text inserted where the focus is, as a paste inserts it.
  async paste() {
    const length = 2 ** (4 + random.below(17));
    const kind = random.below(3);
    const text = kind === 0 ? `1${'0'.repeat(length)}` :
        kind === 1 ? `0.${'0'.repeat(length)}1` :
                     Array.from({length}, () => random.pick([...TYPED])).join('');
    log(`paste ${text.length} characters "${text.slice(0, 40)}"`);
    await this.page.keyboard.sendCharacter(text);
  }

  // A click on one of the controls that can be seen: the window's while no box is open, the
  // box's otherwise (and now and then the window's all the same, which the box blocks).
  async clickControl(state) {
    const targets = await this.page.evaluate((inBox) => {
      const open = document.querySelector('dialog[open]');
      const scope = open && inBox ? open : document;
      const selector = 'button, input, textarea, canvas, label, #Oprogramu1';
      return [...scope.querySelectorAll(selector)]
          .filter((element) => element.getClientRects().length > 0)
          .map((element) => {
            const box = element.getBoundingClientRect();
            return {
              name: element.id || element.className || element.tagName.toLowerCase(),
              x: box.x,
              y: box.y,
              width: box.width,
              height: box.height,
            };
          })
          .filter(
              (box) => box.width > 0 && box.height > 0 && box.x >= 0 && box.y >= 0 &&
                  box.x < innerWidth && box.y < innerHeight);
    }, !state.dialog || random.below(5) > 0);
    if (targets.length === 0) return this.clickAnywhere();
    const target = random.pick(targets);
    const x = target.x + random.below(Math.max(1, Math.floor(target.width)));
    const y = target.y + random.below(Math.max(1, Math.floor(target.height)));
    const twice = random.below(10) === 0;
    log(`${twice ? 'double-click' : 'click'} ${target.name} at ${x.toFixed(0)},${y.toFixed(0)}`);
    await this.page.mouse.click(x, y, {count: twice ? 2 : 1});
  }

  async clickAnywhere() {
    const x = random.below(this.viewport.width);
    const y = random.below(this.viewport.height);
    log(`click at ${x},${y}`);
    await this.page.mouse.click(x, y);
  }

  // Another screen: narrow or wide, turned or not, at another pixel ratio.
  async changeViewport() {
    let [width, height] = random.pick(VIEWPORTS);
    if (random.below(2) === 0) [width, height] = [height, width];
    const ratio = random.pick(RATIOS);
    this.viewport = {width, height, deviceScaleFactor: ratio, isLandscape: width > height};
    log(`viewport ${width}x${height} at ratio ${ratio}`);
    await this.page.setViewport(this.viewport);
    // A page that fits its picture to the screen draws it again at the new size and ratio.
    // The program may have ended with the last key, taking the picture away.
    const rasterWidth =
        await this.page.evaluate(() => document.getElementById('obrazek')?.width ?? null);
    if (rasterWidth === null) return;
    if (rasterWidth !== this.rasterWidth) this.rasterRatio = ratio;
    this.rasterWidth = rasterWidth;
  }

  // A reload in either locale; offline as well when a service worker would serve the page.
  async reload(state) {
    this.locale = random.pick(LOCALES);
    const offline = state.worker && random.below(2) === 0;
    log(`reload${offline ? ' offline' : ''} in ${this.locale[0]}`);
    if (offline) reached('offline reload');
    await this.load(offline);
  }

  // The picture's CSS size and ratio once the page has fitted its raster to the screen the
  // browser has laid it out for ({gone: true} once the program has ended), or null when it has
  // not within 2 seconds.
  pictureFitted() {
    return this.page
        .waitForFunction(
            () => {
              const canvas = document.getElementById('obrazek');
              if (!canvas) return {gone: true};
              const ratio = window.devicePixelRatio || 1;
              return canvas.width === Math.round(canvas.clientWidth * ratio) &&
                  {width: canvas.clientWidth, height: canvas.clientHeight, ratio};
            },
            {timeout: 2000})
        .then((handle) => handle.jsonValue())
        .catch(() => null);
  }

  // The window in front still answers: a key typed into one of its fields shows there.
  async checkAnswers() {
    // What the last events left queued runs first (a closed box hands the focus back to its
    // owner in a task of its own), as it has long before a person's next click.
    await this.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 20)));
    const state =
        await this.page.evaluate(() => ({
                                   dialog: document.querySelector('dialog[open]')?.id ?? null,
                                   ended: Boolean(document.querySelector('.ended')),
                                 }));
    if (state.ended) return;
    if (state.dialog && state.dialog !== 'Form2') {
      log(`check: the ${state.dialog} box is in front`);
      return;
    }
    // A new screen moves the fields once the page has fitted its picture to it.
    await this.pictureFitted();
    const id = state.dialog === 'Form2' ? 'Memo1' : random.pick(FIELD_IDS);
    // A field the screen cannot show whole (the About window is wider than a phone) is
    // reached as Tab would reach it; any other is clicked.
    const box = await this.page.$eval(`#${id}`, (field) => {
      field.scrollIntoView({block: 'nearest', inline: 'nearest'});
      const {x, y, width, height} = field.getBoundingClientRect();
      const centre = {x: x + width / 2, y: y + height / 2};
      const inView = centre.x >= 0 && centre.y >= 0 && centre.x < innerWidth &&
          centre.y < innerHeight && document.elementFromPoint(centre.x, centre.y) === field;
      if (!inView) field.focus();
      return {...centre, inView};
    });
    if (box.inView) await this.page.mouse.click(box.x, box.y);
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('End');
    await this.page.keyboard.up('Control');
    const value = () => this.page.$eval(`#${id}`, (field) => field.value);
    const before = await value();
    await this.page.keyboard.type('7');
    const after = await value();
    await this.page.keyboard.press('Backspace');
    const restored = await value();
    if (after !== `${before}7` || restored !== before) {
      const {focus, dialog} =
          await this.page.evaluate(() => ({
                                     focus: document.activeElement?.id ?? null,
                                     dialog: document.querySelector('dialog[open]')?.id ?? null,
                                   }));
      // A box the last event opened, whose answer was still on its way, takes the keys.
      if (dialog && dialog !== state.dialog) {
        log(`check: the ${dialog} box has opened`);
        return;
      }
      fail(
          `${id} did not take a typed key: ${before.length} characters before, ` +
          `${after.length} after "7", ${restored.length} after Backspace; the focus in ${
              focus}, the box open ${dialog}, ${box.inView ? 'clicked' : 'focused'} at ${
              JSON.stringify(box)}`);
    }
    log(`check: ${id} takes a key${box.inView ? '' : ' (out of view: focused, not clicked)'}`);
  }

  // The canvas against the renderer's picture of the Draws since the last Clear, with rejected
  // ones left out: each group is tried alone first, as the renderer stops at a rejection. An
  // arithmetic fault ends the renderer's drawing, so a fault followed by more Draws, like a
  // text too long for the command line, leaves the picture unfollowed until the next Clear.
  async checkPicture() {
    if (!this.pictureKnown) {
      pictures.skipped += 1;
      return;
    }
    // "Konec" answered by the last key takes the window away once its box has closed.
    // The page fits its raster to a new screen once the browser has laid it out again: the
    // check waits for that and takes the ratio the raster was drawn at from the page.
    const fitted = await this.pictureFitted();
    if (!fitted || fitted.gone) return;
    const size = {width: fitted.width, height: fitted.height};
    this.rasterRatio = fitted.ratio;
    const drawn = [];
    for (const [index, texts] of this.draws.entries()) {
      const outcome = this.groupOutcome(texts, size);
      if (outcome === 'rejected') continue;
      if (outcome === 'fault' && index < this.draws.length - 1) {
        pictures.skipped += 1;
        return;
      }
      drawn.push(texts);
    }
    if (drawn.length === 0) return;
    // The renderer's runs above take long enough for a "Konec" answered just before to end
    // the program and take the picture away.
    if (!(await this.page.$('#obrazek'))) return;
    const actual = await canvasPicture(this.page);
    const expected = renderedPicture(
        renderer, drawn,
        {separator: this.locale[1], scale: this.rasterRatio, size: `${size.width}x${size.height}`});
    const difference = firstDifference(actual, expected);
    if (difference) {
      fail(
          `the canvas is not the renderer's picture of ${drawn.length} Draws at ` +
          `ratio ${this.rasterRatio}, ${size.width}x${size.height}: ${difference}; the Draws: ` +
          JSON.stringify(drawn.map((texts) => texts.map((t) => t.slice(0, 40)))));
    }
    pictures.compared += 1;
    log(`check: the picture of ${drawn.length} Draws is the renderer's`);
  }

  // What the renderer makes of one group at the picture's size: 'drawn', 'rejected' or
  // 'fault'.
  groupOutcome(texts, size) {
    this.outcomes ??= new Map();
    const key = JSON.stringify([texts, size, this.rasterRatio]);
    if (!this.outcomes.has(key)) {
      let outcome = 'drawn';
      try {
        execFileSync(
            renderer,
            [
              '--size',
              `${size.width}x${size.height}`,
              '--scale',
              String(this.rasterRatio),
              '--format',
              'ppm',
              '-o',
              '-',
              '--',
              ...texts,
            ],
            {stdio: 'ignore', maxBuffer: 1 << 30});
      } catch (error) {
        if (error.status !== 2 && error.status !== 3) throw error;
        outcome = error.status === 2 ? 'rejected' : 'fault';
      }
      this.outcomes.set(key, outcome);
    }
    return this.outcomes.get(key);
  }
}

const site = await serveSite(siteDir);
const browser = await launchChromium();
// The picture's and the table's downloads are refused, so that none lands in a developer's
// folder; the page is told nothing either way.
await (await browser.target().createCDPSession()).send('Browser.setDownloadBehavior', {
  behavior: 'deny'
});
console.log(`soak-web: seed ${seed}, ${seconds} seconds`);
const soak = new Session(browser, site);
// The failure is told last, after the summary, so that a log cut to its end still shows it.
let failure = null;
try {
  await answered(soak.open(), 'loading the page');
  while (Date.now() - started < seconds * 1000) {
    await answered(soak.step(), events.at(-1) ?? 'the first event');
    if (soak.errors.length > 0) fail(soak.errors.join('\n'));
  }
} catch (error) {
  failure = error;
} finally {
  summary();
  await browser.close().catch(() => {});
  await site.close();
}
if (failure) {
  console.error('The last 50 events:');
  for (const event of events) console.error(`  ${event}`);
  console.error(`\nsoak-web: FAILED (seed ${seed}): ${
      failure instanceof Failure ? failure.message : failure.stack}`);
  console.error(`Replay: make soak-web SOAK_SEED=${seed} SOAK_SECONDS=${seconds}`);
}
process.exit(failure ? 1 : 0);
