// SPDX-License-Identifier: MIT
// The web page playing the graph in headless Chromium: what each AudioBufferSourceNode is given
// to play, caught as it starts, against the renderer's WAV sample for sample; no audio context
// before the user's key or click; H, Space, Esc, the marker's tones and the picture's menu; and a
// browser without Web Audio told so once.
//   node page_sound_test.mjs SITE_DIR RENDERER
// Exits 77 (a skip for CTest) only when there is no Chromium to run.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {harnessOrExit, skipWithoutChromium} from './page_test_start.mjs';

const [siteDir, renderer] = process.argv.slice(2);
skipWithoutChromium();
if (!siteDir || !renderer || !existsSync(join(siteDir, 'index.html'))) {
  console.error('usage: node page_sound_test.mjs SITE_DIR RENDERER (build the page: make web)');
  process.exit(2);
}
const {
  chooseFromPictureMenu,
  closeSiteAndChromium,
  drawGroups,
  loadPage,
  openPage,
  pressDraw,
  serveSiteToChromium,
  waitFor
} = await harnessOrExit();

let site;
let browser;
before(async () => {
  ({site, browser} = await serveSiteToChromium(siteDir));
});
after(() => closeSiteAndChromium({site, browser}));

// Run in the page before its scripts: every audio context made, with the event being handled
// as it was made, and every source started (its buffer kept, and how many others still sounded
// then), stopped or ended.
const CATCH_SOUND = () => {
  window.heard = {contexts: [], sources: [], buffers: []};
  const Made = window.AudioContext;
  window.AudioContext = class extends Made {
    constructor(...options) {
      super(...options);
      window.heard.contexts.push({during: window.event?.type ?? null, context: this});
    }
  };
  const {start, stop} = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function(...args) {
    const {sources} = window.heard;
    const alongside = sources.filter((source) => !source.stopped && !source.ended).length;
    this.heardAs = sources.length;
    sources.push({frames: this.buffer.length, alongside, stopped: false, ended: false});
    this.addEventListener('ended', () => {
      sources[this.heardAs].ended = true;
    });
    window.heard.buffers.push(this.buffer);
    return start.apply(this, args);
  };
  AudioBufferSourceNode.prototype.stop = function(...args) {
    if (this.heardAs !== undefined) window.heard.sources[this.heardAs].stopped = true;
    return stop.apply(this, args);
  };
};

// The same page without Web Audio, or with a context that cannot be made.
const NO_WEB_AUDIO = () => {
  delete window.AudioContext;
};
const CONTEXT_REFUSED = () => {
  window.AudioContext = class {
    constructor() { throw new DOMException('no output', 'NotSupportedError'); }
  };
};

// The sources started so far, and the contexts: how many, made during which events, their state.
const heard = (page) => page.evaluate(
    () => ({
      sources: window.heard.sources,
      contexts: window.heard.contexts.map(({during, context}) => ({during, state: context.state})),
    }));

// Source `index`'s buffer as it plays, left and right in turn; checks its rate and channels on
// the way.
async function playedSamples(page, index) {
  const base64 = await page.evaluate((at) => {
    const buffer = window.heard.buffers[at];
    if (buffer.sampleRate !== 44100 || buffer.numberOfChannels !== 2) return null;
    const [left, right] = [buffer.getChannelData(0), buffer.getChannelData(1)];
    const samples = new Float32Array(2 * buffer.length);
    for (let i = 0; i < buffer.length; ++i) {
      samples[2 * i] = left[i];
      samples[2 * i + 1] = right[i];
    }
    let binary = '';
    const bytes = new Uint8Array(samples.buffer);
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return btoa(binary);
  }, index);
  assert.ok(base64, 'a buffer of 44,100 frames a second in 2 channels');
  const bytes = Buffer.from(base64, 'base64');
  return new Float32Array(bytes.buffer, bytes.byteOffset, bytes.length / 4);
}

// The renderer's WAV of one group, as Web Audio's samples: each 16-bit sample over 32768.
function rendererSound(group) {
  const wav = execFileSync(renderer, ['--format', 'wav', '-o', '-', ...group]);
  const samples =
      new Int16Array(wav.buffer.slice(wav.byteOffset + 44, wav.byteOffset + wav.length));
  return Float32Array.from(samples, (sample) => sample / 32768);
}

function assertSameSamples(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: length`);
  const at = actual.findIndex((sample, i) => sample !== expected[i]);
  assert.equal(at, -1, `${what}: sample ${at} is ${actual[at]}, the WAV's ${expected[at]}`);
}

async function openSoundPage(...scripts) {
  const {page, errors} = await openPage(browser);
  for (const script of scripts) await page.evaluateOnNewDocument(script);
  await loadPage(page, site.url);
  return {page, errors};
}

const readout = (page) => page.$eval('#PictureReadout', (region) => region.textContent);
const boxOpen = (page) => page.evaluate(() => document.querySelector('dialog[open]') !== null);
const messageShown = (page) => page.evaluate(() => {
  const box = document.getElementById('MessageBox');
  return box.open ? document.getElementById('MessageBoxText').textContent : null;
});

describe('the page plays the graph', () => {
  test(
      'no context at load; the menu plays the last graph and H the explored one from the ' +
          'marker, the renderer\'s WAV sample for sample; every step a tone in place of the ' +
          'last; Space and Esc silence, Esc outside explore mode too',
      async () => {
        const {page, errors} = await openSoundPage(CATCH_SOUND);
        const cubic = ['1', '1', '-3', '3'];
        const square = ['2', '1', '-3', '3'];
        await drawGroups(page, [square, cubic]);
        assert.deepEqual(await heard(page), {sources: [], contexts: []}, 'no sound before asked');

        await chooseFromPictureMenu(page, 'Přehrát graf');
        await waitFor(async () => (await heard(page)).sources.length === 1, 'the menu\'s sound');
        const {contexts} = await heard(page);
        assert.equal(contexts.length, 1);
        assert.equal(contexts[0].during, 'click', 'the context made by the user\'s click');
        assertSameSamples(await playedSamples(page, 0), rendererSound(cubic), cubic.join(' '));
        await waitFor(
            async () => (await heard(page)).contexts[0].state === 'running', 'the context running');

        // F2 starts on the last graph's right end; Down goes to the first, Home to its left end,
        // from where H plays it whole.
        await page.keyboard.press('F2');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Home');
        assert.equal(await readout(page), 'x = -3; y = 9', 'the readout stays');
        await page.keyboard.press('h');
        let {sources} = await heard(page);
        assert.deepEqual(
            sources.map(({frames}) => frames), [132300, 4410, 4410, 132300],
            'a 100 ms tone a step, then the graph');
        assert.ok(sources[0].stopped, 'the step\'s tone in place of the graph');
        assertSameSamples(await playedSamples(page, 3), rendererSound(square), square.join(' '));

        await page.keyboard.press('Space');
        assert.ok((await heard(page)).sources[3].stopped, 'Space silences');
        assert.equal(await readout(page), 'x = -3; y = 9');

        // From the marker, halfway, half the graph (faded in there); Esc silences it and leaves
        // explore mode.
        await page.keyboard.press('End');
        await page.keyboard.down('Control');
        for (let tick = 0; tick < 3; ++tick) await page.keyboard.press('ArrowLeft');
        await page.keyboard.up('Control');
        assert.equal(await readout(page), 'x = 0; y = 0');
        await page.keyboard.press('H');
        sources = (await heard(page)).sources;
        assert.equal(sources.at(-1).frames, 132300 / 2);
        await page.keyboard.press('Escape');
        sources = (await heard(page)).sources;
        assert.ok(sources.at(-1).stopped, 'Esc silences');
        assert.deepEqual(
            sources.map(({alongside}) => alongside), sources.map(() => 0),
            'each sound in place of the one before');
        assert.equal(await readout(page), '', 'Esc leaves explore mode');
        // Played from the menu, outside explore mode, Esc silences it too.
        await chooseFromPictureMenu(page, 'Přehrát graf');
        await waitFor(
            async () => (await heard(page)).sources.length === sources.length + 1, 'the sound');
        await page.keyboard.press('Escape');
        assert.ok((await heard(page)).sources.at(-1).stopped, 'Esc silences the menu\'s sound');
        assert.equal((await heard(page)).contexts.length, 1, 'one context for the page');
        assert.deepEqual(errors, []);
        await page.close();
      });

  for (const [what, script, message] of [
           [
             'without Web Audio', NO_WEB_AUDIO,
             'Zvuk nelze přehrát: není k dispozici žádné zvukové zařízení.'
           ],
           [
             'with a context the browser cannot make', CONTEXT_REFUSED,
             'Zvuk nelze přehrát: zvukové zařízení se nepodařilo otevřít.'
           ],
  ]) {
    test(`${what}: one box, once, and explore mode works on`, async () => {
      const {page, errors} = await openSoundPage(script);
      await drawGroups(page, [['2', '1', '-3', '3']]);
      await page.keyboard.press('F2');
      await page.keyboard.press('Home');
      assert.equal(await messageShown(page), null, 'a step opens no box');
      await page.keyboard.press('h');
      await waitFor(async () => (await messageShown(page)) === message, 'the box');
      await page.keyboard.press('Enter');
      await waitFor(async () => !(await boxOpen(page)), 'the box closed');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'obrazek');
      await page.keyboard.press('h');
      await page.keyboard.press('End');
      assert.equal(await messageShown(page), null, 'told once');
      assert.equal(await readout(page), 'x = 3; y = 9');
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('a graph whose curve faults is reported as the Draw reports it', async () => {
    const {page, errors} = await openSoundPage(CATCH_SOUND);
    await pressDraw(page, [['2', '1e5120', '-3', '3']]);
    await waitFor(async () => (await messageShown(page)) !== null, 'the Draw\'s fault');
    const drawn = await messageShown(page);
    await page.keyboard.press('Enter');
    await waitFor(async () => !(await boxOpen(page)), 'the box closed');
    await chooseFromPictureMenu(page, 'Přehrát graf');
    await waitFor(async () => (await messageShown(page)) !== null, 'the sound\'s fault');
    assert.equal(await messageShown(page), drawn);
    assert.deepEqual((await heard(page)).sources, []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
