// SPDX-License-Identifier: MIT
'use strict';

// The graph core in WebAssembly as the page sees it: one picture for the page's whole life,
// the four field texts in, and the outcome of each Draw out. createGrafolinCore is emscripten's
// loader, which comes just before this script in the same file.

const FIELD_ORDER = ['n', 'a', 'Xmin', 'Xmax'];
const DRAW_OUTCOMES = ['drawn', 'rejected', 'fault'];

class GraphCore {
  // width and height in device pixels; textScale is the device pixel ratio; windowTextColor
  // is the first graph's label colour as 0xFFRRGGBB.
  static async load(width, height, textScale, windowTextColor) {
    const module = await createGrafolinCore();
    return new GraphCore(module, width, height, textScale, windowTextColor);
  }

  constructor(module, width, height, textScale, windowTextColor) {
    this.module = module;
    this.encoder = new TextEncoder();
    module._grafolin_create_picture(width, height, textScale, windowTextColor);
  }

  setDecimalSeparator(separator) {
    const bytes = this.encoder.encode(`${separator}\0`);
    const address = this.module._malloc(bytes.length);
    this.module.HEAPU8.set(bytes, address);
    this.module._grafolin_set_decimal_separator(address);
    this.module._free(address);
  }

  // texts: {n, a, Xmin, Xmax}. Returns {outcome: 'drawn'}, {outcome: 'rejected', message,
  // focus} with focus one of the field names, or {outcome: 'fault', message}.
  draw(texts) {
    FIELD_ORDER.forEach((field, index) => {
      const bytes = this.encoder.encode(texts[field]);
      const address = this.module._grafolin_field_buffer(index, bytes.length);
      // Fetched after the call: making room may have grown the memory and replaced the view.
      this.module.HEAPU8.set(bytes, address);
    });
    const outcome = DRAW_OUTCOMES[this.module._grafolin_draw()];
    if (outcome === 'drawn') return {outcome};
    const message = this.module.UTF8ToString(this.module._grafolin_message());
    if (outcome === 'fault') return {outcome, message};
    return {outcome, message, focus: FIELD_ORDER[this.module._grafolin_focus_field()]};
  }

  clear() { this.module._grafolin_clear(); }

  get pictureVisible() { return this.module._grafolin_picture_visible() !== 0; }

  get hasRaster() { return this.module._grafolin_picture_has_raster() !== 0; }

  // Copies the raster into imageData (width x height); false while there is no raster.
  copyRasterInto(imageData) {
    const address = this.module._grafolin_rgba_pixels();
    if (address === 0) return false;
    imageData.data.set(this.module.HEAPU8.subarray(address, address + imageData.data.length));
    return true;
  }
}
