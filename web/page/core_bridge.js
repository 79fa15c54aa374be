// SPDX-License-Identifier: MIT
import {GRAFOLIN_CORE_WASM} from './core_module.js';
import {pageCatalogue} from './language.js';
import {DRAW_OUTCOMES, FIELD_CONTROLS} from './page_rules.js';

// The graph core in WebAssembly as the page sees it: one picture for the page's whole life,
// the four field texts in, and the outcome of each Draw out. The fields are in the core's
// order, FIELD_CONTROLS's (n, a, Xmin, Xmax); the outcomes are named by DRAW_OUTCOMES.

// The module's bytes from its lower-case hexadecimal digits; browsers without
// Uint8Array.fromHex decode them the long way, a digit's value from its character code ('0' to
// '9' are 0x30 to 0x39, 'a' to 'f' 0x61 to 0x66).
function coreModuleBytes() {
  if (Uint8Array.fromHex) return Uint8Array.fromHex(GRAFOLIN_CORE_WASM);
  const digit = (at) => {
    const code = GRAFOLIN_CORE_WASM.charCodeAt(at);
    return (code & 0xf) + (code >> 6) * 9;
  };
  const bytes = new Uint8Array(GRAFOLIN_CORE_WASM.length / 2);
  for (let i = 0; i < bytes.length; ++i) bytes[i] = (digit(2 * i) << 4) | digit(2 * i + 1);
  return bytes;
}

// The window plays a graph at normal speed; the core's speeds are 0 half, 1 normal, 2 double.
const NORMAL_SPEED = 1;

// The browser's decimal separator as one code point, "." where its locale has none.
function browserDecimalSeparator() {
  const decimal =
      new Intl.NumberFormat().formatToParts(1.5).find((part) => part.type === 'decimal');
  return (decimal?.value ?? '.').codePointAt(0);
}

// The core instantiated, compiled at once and started. Its imports are what its C library asks of
// the system (an exit, which only a broken core makes, throws) and the decimal separator. Its memory may grow at any call, so views of it are made afresh each time.
function startCoreModule() {
  const exit = (code) => {
    throw new Error(`graph core exited with ${code}`);
  };
  const imports = {
    env: {
      grafolin_browser_decimal_separator: browserDecimalSeparator,
      emscripten_notify_memory_growth: () => {},
    },
    wasi_snapshot_preview1: {
      proc_exit: exit,
    },
  };
  const {exports} = new WebAssembly.Instance(new WebAssembly.Module(coreModuleBytes()), imports);
  exports._initialize();
  return exports;
}

export class GraphCore {
  // width and height in device pixels; textScale is the device pixel ratio; textColor is the
  // page's text colour as 0xFFRRGGBB, which the first graph's labels take where it reads on
  // white. The core starts at once, in this call, so that a Draw pressed as the page loads
  // finds it ready; the promise rejects where the browser cannot run it.
  static async load(width, height, textScale, textColor) {
    return new GraphCore(startCoreModule(), width, height, textScale, textColor);
  }

  constructor(core, width, height, textScale, textColor) {
    this.core = core;
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
    this.useCatalogue(pageCatalogue ?? {});
    core.grafolin_create_picture(width, height, textScale, textColor);
  }

  // The core's texts (rejections, faults, the picture's description) in the page's language.
  useCatalogue(catalogue) {
    const entries = Object.entries(catalogue).flat().map((text) => `${text}\0`).join('') + '\0';
    const bytes = this.encoder.encode(entries);
    const address = this.core.grafolin_catalogue_buffer(bytes.length);
    this.heap.set(bytes, address);
    this.core.grafolin_use_catalogue();
  }

  get heap() { return new Uint8Array(this.core.memory.buffer); }

  // The NUL-terminated UTF-8 text at address.
  textAt(address) {
    const heap = this.heap;
    return this.decoder.decode(heap.subarray(address, heap.indexOf(0, address)));
  }

  // The browser's language changed: the next label with a decimal separator asks for it.
  forgetDecimalSeparator() { this.core.grafolin_forget_decimal_separator(); }


  // texts: the four field texts in the core's order. Returns {outcome: 'drawn'}, {outcome:
  // 'rejected', message, focus} with focus the index of a field, or {outcome: 'fault', message}
  // with the message as the error box shows it.
  draw(texts) {
    texts.forEach((text, index) => {
      const bytes = this.encoder.encode(text);
      const address = this.core.grafolin_field_buffer(index, bytes.length);
      // Fetched after the call: making room may have grown the memory and replaced the view.
      this.heap.set(bytes, address);
    });
    const outcome = DRAW_OUTCOMES[this.core.grafolin_draw()];
    if (outcome === 'drawn') return {outcome};
    const message = this.textAt(this.core.grafolin_message());
    if (outcome === 'fault') return {outcome, message};
    return {outcome, message, focus: this.core.grafolin_focus_field()};
  }

  clear() { this.core.grafolin_clear(); }

  // The tables of values of the graphs drawn since the last Clear: {outcome: 'drawn', csv} with
  // the CSV as the renderer writes it, or {outcome: 'fault', message} with the message as the
  // error box shows it.
  valueTables() {
    const outcome = DRAW_OUTCOMES[this.core.grafolin_value_tables()];
    if (outcome === 'fault') return {outcome, message: this.textAt(this.core.grafolin_message())};
    return {outcome, csv: this.textAt(this.core.grafolin_value_tables_csv())};
  }

  // Explore mode's graphs: those drawn since the last Clear, a graph a fault cut short included.
  get explorableGraphs() { return this.core.grafolin_explorable_graphs(); }

  // Graph `graph`'s point (0 the first drawn) at picture column `column`: {readout, row} with the
  // raster row its marker sits at, the readout the window's, or the fault where there is none.
  explorePoint(graph, column) {
    const readout = this.textAt(this.core.grafolin_explore_point(graph, column));
    return {readout, row: this.core.grafolin_explored_row()};
  }

  // The column of graph `graph`'s nearest tick left of `column` (direction -1) or right of it
  // (1), or `column` itself where there is none.
  tickColumn(graph, column, direction) {
    return this.core.grafolin_tick_column(graph, column, direction);
  }

  // Graph `graph`'s sound at normal speed: whole where `column` is null, otherwise from the x the
  // marker's column reads to the right end. {outcome: 'drawn', samples} with the samples (16-bit,
  // left and right in turn, 44,100 frames a second) as a view of the core's memory, to be copied
  // before the core runs again, or {outcome: 'fault', message} as the error box shows it.
  graphSound(graph, column = null) {
    const count = this.core.grafolin_graph_sound(graph, column ?? -1, NORMAL_SPEED);
    if (count < 0) return {outcome: 'fault', message: this.textAt(this.core.grafolin_message())};
    return {outcome: 'drawn', samples: this.soundSamples(count)};
  }

  // The marker's tone at `column` of graph `graph`, as graphSound's samples; empty where the point
  // faults.
  pointTone(graph, column) {
    return this.soundSamples(this.core.grafolin_point_tone(graph, column));
  }

  soundSamples(count) {
    return new Int16Array(this.core.memory.buffer, this.core.grafolin_sound_samples(), count);
  }

  // Whether text in one colour reads on another (both 0xFFRRGGBB): a contrast of 4.5:1.
  readsOn(color, background) { return this.core.grafolin_reads_on(color, background) !== 0; }

  // The field texts of the graphs drawn since the last Clear, each in the fields' order; null when
  // there are more than maxGraphs or their texts are longer than maxBytes in UTF-8, so that a
  // megabyte text is not decoded for nothing.
  graphsWithin(maxGraphs, maxBytes) {
    const count = this.core.grafolin_graph_count();
    if (count > maxGraphs) return null;
    let bytes = 0;
    for (let graph = 0; graph < count; ++graph) {
      for (let field = 0; field < FIELD_CONTROLS.length; ++field) {
        bytes += this.core.grafolin_graph_text_length(graph, field);
      }
    }
    if (bytes > maxBytes) return null;
    return Array.from({length: count}, (_, graph) => FIELD_CONTROLS.map((_, field) => {
      const address = this.core.grafolin_graph_text(graph, field);
      const length = this.core.grafolin_graph_text_length(graph, field);
      return this.decoder.decode(this.heap.subarray(address, address + length));
    }));
  }

  // A new raster of this size and text scale, with the graphs drawn since the last Clear drawn
  // on it again: for the screen, or for paper, where the pens keep the design's physical widths.
  resizePicture(width, height, textScale, {onPaper = false} = {}) {
    this.core.grafolin_resize_picture(width, height, textScale, onPaper ? 1 : 0);
  }

  // What the picture shows, in the window's words, after the last Draw or Clear.
  get pictureDescription() { return this.textAt(this.core.grafolin_picture_description()); }

  // The printed picture's caption: a line a graph drawn since the last Clear, joined by
  // newlines.
  get pictureCaption() { return this.textAt(this.core.grafolin_picture_caption()); }

  get pictureVisible() { return this.core.grafolin_picture_visible() !== 0; }

  get hasRaster() { return this.core.grafolin_picture_has_raster() !== 0; }

  // The raster (width x height) as an ImageData over the core's memory, to be put on a canvas
  // at once, before the core runs again; null while there is no raster.
  rasterImage(width, height) {
    const address = this.core.grafolin_rgba_pixels();
    if (address === 0) return null;
    const bytes = new Uint8ClampedArray(this.core.memory.buffer, address, width * height * 4);
    return new ImageData(bytes, width, height);
  }
}
