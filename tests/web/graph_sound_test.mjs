// SPDX-License-Identifier: MIT
// The page's core in WebAssembly gives the same sound as grafolin-render's WAV, sample for sample:
// the software engine compiled to WebAssembly against the renderer's build on this machine.
//   node graph_sound_test.mjs SITE_DIR RENDERER

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {test} from 'node:test';

const [siteDir, renderer] = process.argv.slice(2);
if (!siteDir || !renderer || !existsSync(join(siteDir, 'grafolin.js'))) {
  console.error('usage: node graph_sound_test.mjs SITE_DIR RENDERER (build the page: make web)');
  process.exit(2);
}

// The core's module as the page's script carries it, started with the imports the page gives.
function startCore() {
  const script = readFileSync(join(siteDir, 'grafolin.js'), 'utf8');
  const digits = script.match(/GRAFOLIN_CORE_WASM = '([^']*)'/)[1];
  const imports = {
    env: {
      grafolin_browser_decimal_separator: () => '.'.codePointAt(0),
      emscripten_notify_memory_growth: () => {},
    },
    wasi_snapshot_preview1: {
      proc_exit: (code) => {
        throw new Error(`graph core exited with ${code}`);
      },
    },
  };
  const module = new WebAssembly.Module(Buffer.from(digits, 'hex'));
  const {exports} = new WebAssembly.Instance(module, imports);
  exports._initialize();
  exports.grafolin_catalogue_buffer(1);
  exports.grafolin_use_catalogue();
  exports.grafolin_create_picture(657, 441, 1, 0xFF000000);
  return exports;
}

function draw(core, fields) {
  const encoder = new TextEncoder();
  fields.forEach((text, field) => {
    const bytes = encoder.encode(text);
    const address = core.grafolin_field_buffer(field, bytes.length);
    new Uint8Array(core.memory.buffer).set(bytes, address);
  });
  return core.grafolin_draw();
}

// The sound of the graphs drawn as the renderer's WAV holds it, from the page's own export: each
// graph's samples in turn, half a second of silence between them; null on a fault.
const SILENCE_SAMPLES = 2 * 44100 / 2;
function pageSound(core, speed) {
  const graphs = [];
  for (let graph = 0; graph < core.grafolin_explorable_graphs(); ++graph) {
    const count = core.grafolin_graph_sound(graph, -1, speed);
    if (count < 0) return null;
    const address = core.grafolin_sound_samples();
    graphs.push(new Int16Array(core.memory.buffer.slice(address, address + 2 * count)));
  }
  const length = graphs.reduce((sum, samples) => sum + samples.length, 0);
  const all = new Int16Array(length + SILENCE_SAMPLES * Math.max(graphs.length - 1, 0));
  let at = 0;
  for (const samples of graphs) {
    all.set(samples, at);
    at += samples.length + SILENCE_SAMPLES;
  }
  return all;
}

function rendererSound(groups, speed) {
  const wav = execFileSync(
      renderer, ['--speed', speed, '--format', 'wav', '-o', '-', ...groups.flat()],
      {maxBuffer: 1 << 26});
  return new Int16Array(wav.buffer.slice(wav.byteOffset + 44, wav.byteOffset + wav.length));
}

test('the page sounds as the renderer writes, at each speed', () => {
  const groups = [['1', '1', '-3', '3'], ['2', '1', '-3', '3'], ['3', '-0.5', '-2.5', '2.5']];
  const core = startCore();
  for (const fields of groups) assert.equal(draw(core, fields), 0);
  for (const [speed, code] of [['0.5', 0], ['1', 1], ['2', 2]]) {
    const expected = rendererSound(groups, speed);
    const heard = pageSound(core, code);
    assert.equal(heard.length, expected.length);
    assert.ok(heard.every((sample, i) => sample === expected[i]), `speed ${speed}`);
  }
});

test('a fault gives no sound, and says so as the Draw does', () => {
  const core = startCore();
  assert.equal(draw(core, ['2', '1', '-3', '3']), 0);
  assert.equal(draw(core, ['2', '1e5120', '-3', '3']), 2);
  assert.equal(pageSound(core, 1), null);
  const address = core.grafolin_message();
  const bytes = new Uint8Array(core.memory.buffer, address, 64);
  const message = new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
  assert.equal(message, 'Invalid floating point operation.');
});
